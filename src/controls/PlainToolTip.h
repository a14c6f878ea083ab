#pragma once

class QAbstractItemView;
class QHelpEvent;
class QModelIndex;
class QRect;

// Shows an item's tooltip as the text it is: never read as markup, its blanks
// kept and its lines never wrapped. False when the event asks for no tooltip
// or the item has none, so that the delegate's own handling runs.
bool showPlainToolTip(QHelpEvent *event, QAbstractItemView *view, const QRect &itemRect,
                      const QModelIndex &index);

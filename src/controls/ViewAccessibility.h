#pragma once

#include <QPoint>
#include <QtGlobal>
#include <functional>
#include <optional>

class ListControl;
class QAction;
class QAbstractItemView;
class QKeyEvent;
class QAccessibleEvent;
class QObject;
class QString;
class QToolButton;
class QWidget;
class TreeControl;

// What assistive tools read of the tree and the list. Qt's own interfaces for
// item views count every header a view has, shown or not, and every column of
// the model, so the tree would read a header and the list its hidden padded-code
// column. These give the tree its items only, each with its own items while it
// is expanded, and the list its shown columns only, with their header cells.
namespace accessibility {

// Called once, as the control makes its view.
void expose(TreeControl *tree);
void expose(ListControl *list);
// A splitter's bar reads as a separator that the user moves.
void exposeBar(QWidget *bar);
// A window made of a plain widget reads as a window, by its title.
void exposeWindow(QWidget *window);
// A button with a drop-down: its default action presses it.
void exposeMenuButton(QToolButton *button);

// For the Menu key and Shift+F10: where a view's context menu opens, at its
// current item, in global coordinates; nullopt for any other key.
std::optional<QPoint> keyboardContextMenu(const QAbstractItemView *view, const QKeyEvent *key);

// A menu entry read by this name instead of by its text.
void nameAction(QAction *action, const QString &name);

// Every event the program itself sends tools goes through here, to Qt's bridge
// while a tool listens and to the listener while one is set: a listener that
// is no platform's, such as a test's, hears them on any platform.
using Listener = std::function<void(QAccessibleEvent *event)>;
void setListener(Listener listener);
void send(QAccessibleEvent *event);
// Tells tools that an object's name changed, such as a window's title.
void nameChanged(QObject *object);

// The views announce a new current item through these, since their own
// announcements number the children as Qt's interfaces do.
// Each takes the control's view: asking the tree control for it would end a
// pending reset of the view in the middle of a bulk change.
void treeCurrentChanged(QWidget *treeView);
void listCurrentChanged(QWidget *listView);
// A view took the focus: its current item is the one a tool is to read.
void focusEntered(QWidget *view);
// What a tool reads of a node or a row changed without a reported change of its text.
void itemChanged(QWidget *treeView, const QString &key);
void rowChanged(QWidget *listView, quint64 row);
// The list's rows came, went or changed their order, all at once.
void rowsChanged(QWidget *listView);
// The tree's view is told of a bulk change as a reset: every item stands anew.
void treeReset(QWidget *treeView);

} // namespace accessibility

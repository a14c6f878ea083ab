#pragma once

class QAbstractItemView;

// Ends the edit open on the view's current item as Enter does, but at once: the
// delegate's own Enter commits only when the event loop comes back, after the
// command that ends the edit has run.
void finishItemEdit(QAbstractItemView *view);

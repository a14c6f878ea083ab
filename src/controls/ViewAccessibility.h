#pragma once

class ListControl;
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

// The views announce a new current item through these, since their own
// announcements number the children as Qt's interfaces do.
void currentChanged(TreeControl *tree);
void currentChanged(ListControl *list);

} // namespace accessibility

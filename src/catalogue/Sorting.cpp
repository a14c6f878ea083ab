#include "controls/ToolbarControl.h"
#include "controls/WorkProgress.h"
#include "core/frmMain.h"

namespace {
const QString sortButton = QStringLiteral("Sort Command List");
} // namespace

bool frmMain::SortButtonPressed() const
{
    return Toolbar1->isPressed(sortButton);
}

void frmMain::SetSortButtonPressed(bool pressed)
{
    Toolbar1->setPressed(sortButton, pressed);
}

void frmMain::mnuViewSortList_Click()
{
    // The button, not the check mark, decides: a menu click has already
    // flipped the check mark by the time it arrives here.
    const bool sorted = !SortButtonPressed();
    mnuViewSortList->setChecked(sorted);
    SetSortButtonPressed(sorted);
    ApplySortMode();
}

void frmMain::ApplySortMode()
{
    if (SortButtonPressed()) {
        // So that the click on "Command" below flips it back to ascending. The
        // order is set first: a sorted list re-sorts on every change.
        ListView1->setSortOrder(1);
        ListView1->setSorted(true);
    } else {
        // Only a fresh read gives back the file's order.
        ListView1->setSorted(false);
        reloadCommandList();
    }
    ListView1_ColumnClick(2);
}

void frmMain::ListView1_ColumnClick(int column)
{
    // The fourth column holds the padded codes and is never offered to the user.
    if (column < 1 || column > 3)
        return;
    // A click on the header is a command of its own.
    const BusyCursor busy;
    for (int c = 1; c <= 3; ++c)
        ListView1->setColumnIcon(c, NoPicture);
    // Codes sort by the padded copy, so that 90 comes before 100.
    ListView1->setSortKey(column == 3 ? 3 : column - 1);
    if (ListView1->sorted()) {
        if (column == SortState.column) {
            const bool ascending = ListView1->sortOrder() == 0;
            ListView1->setSortOrder(ascending ? 1 : 0);
            ListView1->setColumnIcon(column, ascending ? SortedDownPicture : SortedUpPicture);
        } else {
            ListView1->setSortOrder(SortState.order);
            ListView1->setColumnIcon(column,
                                     SortState.order == 1 ? SortedDownPicture : SortedUpPicture);
        }
    }
    SortState.order = qint16(ListView1->sortOrder());
    SortState.column = qint16(column);
}

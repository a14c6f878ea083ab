/*
 * Measures where the filter box and the menu list are drawn. The fixture turns rectangles from
 * different widgets into the window's coordinates, so they can be compared directly. One test
 * compares the list before, during and after filtering; the other rearranges the panes with the
 * box showing and measures again after each change.
 */
#include "FilterFixture.h"

#include <QHeaderView>

namespace {
// Where the first row and the headers are drawn, in the window's own coordinates.
struct ListLook
{
    QRect list;
    QRect header;
    QRect firstRow;
    bool operator==(const ListLook &) const = default;
};
} // namespace

class FilterLayoutTest : public FilterTest
{
protected:
    // visualRect() answers in the viewport's coordinates, so the row is shifted by the viewport's
    // own origin.
    ListLook look() const
    {
        QHeaderView *header = view()->horizontalHeader();
        const QRect row = view()->visualRect(view()->model()->index(0, 0));
        return {QRect(view()->mapTo(w.get(), QPoint()), view()->size()),
                QRect(header->viewport()->mapTo(w.get(), QPoint()), header->viewport()->size()),
                row.translated(view()->viewport()->mapTo(w.get(), QPoint()))};
    }

    QRect boxRect() const
    {
        return QRect(w->txtFilter->mapTo(w.get(), QPoint()), w->txtFilter->size());
    }
};

TEST_F(FilterLayoutTest, AHiddenBoxLeavesTheListAsItWas)
{
    const ListLook before = look();
    filter("pack");
    const ListLook shown = look();
    EXPECT_EQ(shown.list, before.list) << "the pane keeps its size";
    EXPECT_GT(shown.header.top(), before.header.top());
    EXPECT_GT(shown.firstRow.top(), before.firstRow.top());
    filter(QString());
    // The focus moves to the tree as well: the box is expected to be hidden after both steps, not
    // after the empty text alone.
    w->TreeView1->setFocus();
    ASSERT_TRUE(w->txtFilter->isHidden());
    EXPECT_EQ(look(), before);
}

TEST_F(FilterLayoutTest, TheBoxMovesWithTheListWhenThePanesChange)
{
    filter("files");
    // The steps build on each other: the last one clicks the swap again with the vertical panels
    // click still in effect.
    const std::function<void()> arrangements[] = {
        [] {},
        [&] { w->mnuViewSwapPanels_Click(); },
        [&] { w->mnuViewVerticalPanels_Click(); },
        [&] { w->mnuViewSwapPanels_Click(); },
    };
    int step = 0;
    for (const auto &arrange : arrangements) {
        SCOPED_TRACE(step++);
        arrange();
        const ListLook now = look();
        const QRect box = boxRect();
        EXPECT_TRUE(now.list.contains(box)) << "inside the list's pane";
        EXPECT_LE(box.bottom(), now.header.top());
        EXPECT_LT(box.top() - now.list.top(), 4) << "at the top of the pane";
        EXPECT_NEAR(box.width(), now.list.width(), 6);
        EXPECT_FALSE(w->txtFilter->isHidden());
        EXPECT_EQ(shownNames().size(), 3);
    }
}

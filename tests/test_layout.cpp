/*
 * Checks where the main window puts its pane area Picture1 and, inside that, the tree, the bar
 * Frame1 and the list. The fixture shows a real window at a fixed size; the tests then resize it,
 * drag the bar or run the View menu's commands, and compare the widgets' geometry with figures
 * given in twips or pixels. The commands leave their state in the menu's check marks, in SwapFlag
 * and in the splitter's Split_Direction, so the tests read these beside the geometry.
 */
#include "MainWindowFixture.h"
#include "controls/MySplitter.h"
#include "controls/ToolbarControl.h"
#include "controls/Twips.h"

#include <QAction>
#include <QFrame>
#include <QMouseEvent>
#include <QTest>

// The main window shown at a known size, so that its parts have real geometry.
class Layout : public MainWindowTest
{
protected:
    void SetUp() override
    {
        // start() has to come first, since the lines after it use the window w. Waiting for
        // exposure and then fixing the size gives every test the same settled geometry to begin
        // with.
        start();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        resizeTo(QSize(770, 492));
        // Only a window with a frame tells its outer width from its inner one.
        ASSERT_GT(outerWidth(), w->width()) << "the platform draws no window frame";
    }

    void resizeTo(QSize size)
    {
        w->resize(size);
        // A window system may carry out a resize late, so this waits until the window reports the
        // requested size and fails if the wait runs out.
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->size() == size; }));
    }

    QWidget *tree() const { return w->TreeView1->widget(); }
    QWidget *list() const { return w->ListView1->widget(); }
    // The height that the toolbar and the pane area have to share.
    int innerHeight() const { return w->centralWidget()->height(); }
    // frameGeometry() includes the window frame and width() does not; the expected width of the
    // pane area is worked out from the outer figure.
    int outerWidth() const { return w->frameGeometry().width(); }

    // Drags the bar with the left button by dx pixels.
    void dragBar(int dx)
    {
        // One pixel in from the left edge, because the upright bar is only 4 pixels wide.
        const QPoint grip(1, 50);
        QTest::mousePress(w->Frame1, Qt::LeftButton, {}, grip);
        const QPoint to = grip + QPoint(dx, 0);
        // The move is built by hand so that it names no button of its own but reports the left one
        // as held down, which is how Qt describes a move during a drag.
        QMouseEvent move(QEvent::MouseMove, to, w->Frame1->mapToGlobal(to), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w->Frame1, &move);
        QTest::mouseRelease(w->Frame1, Qt::LeftButton, {}, to);
    }
};

TEST_F(Layout, PaneAreaFollowsTheWindowWithTheToolbarShownOrHidden)
{
    for (const QSize size : {QSize(770, 492), QSize(640, 400), QSize(1000, 700)}) {
        SCOPED_TRACE(size.width());
        resizeTo(size);
        for (bool shown : {true, false}) {
            SCOPED_TRACE(shown ? "toolbar shown" : "toolbar hidden");
            // The command flips the state, so it runs only when the state differs. The first size
            // starts with the toolbar shown and needs no call; each later size starts with it
            // hidden, as the round before ended.
            if (w->mnuViewToolbar->isChecked() != shown)
                w->mnuViewToolbar_Click();
            const double toolbar = shown ? twips::fromPixels(w->Toolbar1->height()) : 0;
            const QRect area = w->Picture1->geometry();
            EXPECT_EQ(area.left(), 4); // 60 twips
            EXPECT_EQ(area.top(), twips::toPixels(toolbar + 90));
            // The toolbar's height is added to the top and taken off the height, so it cancels out
            // at the lower edge: 120 - 90 = 30 twips stay free there, with or without it.
            EXPECT_EQ(area.height(),
                      twips::toPixels(twips::fromPixels(innerHeight()) - 120 - toolbar));
            // The width allowance differs: 240 twips with the toolbar, 250 without.
            EXPECT_EQ(area.width(),
                      twips::toPixels(twips::fromPixels(outerWidth()) - (shown ? 240 : 250)));
            // Top and height are rounded to whole pixels separately, so the gap of 2 pixels may
            // come out one pixel off.
            EXPECT_NEAR(innerHeight() - (area.top() + area.height()), 2, 1)
                << "a 30-twip gap below";
        }
    }
}

TEST_F(Layout, TheCheckMarkDecidesTheLayoutNotTheToolbarsVisibility)
{
    const QRect shown = w->Picture1->geometry();
    // Hides the toolbar without touching the check mark, so the two disagree when Form_Resize()
    // runs; the unchanged area shows that the space for the toolbar is still kept.
    w->Toolbar1->setVisible(false);
    w->Form_Resize();
    EXPECT_EQ(w->Picture1->geometry(), shown);
}

TEST_F(Layout, ViewToolbarTwiceReturnsToTheFirstState)
{
    const QRect area = w->Picture1->geometry();
    const QRect treeRect = tree()->geometry();
    ASSERT_TRUE(w->mnuViewToolbar->isChecked());
    w->mnuViewToolbar_Click();
    EXPECT_FALSE(w->mnuViewToolbar->isChecked());
    EXPECT_TRUE(w->Toolbar1->isHidden());
    // Without the toolbar only the 90 twips of top margin remain: 90 / 15 = 6 pixels.
    EXPECT_EQ(w->Picture1->y(), 6);
    EXPECT_GT(w->Picture1->height(), area.height());
    w->mnuViewToolbar_Click();
    EXPECT_TRUE(w->mnuViewToolbar->isChecked());
    EXPECT_FALSE(w->Toolbar1->isHidden());
    EXPECT_EQ(w->Picture1->geometry(), area);
    EXPECT_EQ(tree()->geometry(), treeRect);
}

TEST_F(Layout, StartsSideBySideWithTheTreeLeftAndTheBarAt4600)
{
    // Direction 1 stands for panes side by side, and SwapFlag 1 for the tree coming first.
    EXPECT_EQ(w->PaneSplitter().Split_Direction, 1);
    EXPECT_EQ(w->SwapFlag, 1);
    EXPECT_TRUE(w->mnuViewVerticalPanels->isChecked());
    EXPECT_FALSE(w->mnuViewSwapPanels->isCheckable());
    EXPECT_EQ(tree()->x(), 0);
    EXPECT_EQ(w->Frame1->x(), twips::toPixels(4600));
    EXPECT_EQ(list()->x(), w->Frame1->x() + w->Frame1->width());
    EXPECT_EQ(w->Frame1->width(), 4); // 60 twips
    EXPECT_EQ(list()->x() + list()->width(), w->Picture1->width());
}

TEST_F(Layout, SwapPanelsTwiceReturnsToTheTreeFirst)
{
    w->mnuViewSwapPanels_Click();
    EXPECT_EQ(w->SwapFlag, 0);
    EXPECT_EQ(list()->x(), 0);
    // With the list first the bar has a starting place of its own, 6700 twips instead of 4600, so
    // the order of the panes also decides the split.
    EXPECT_EQ(w->Frame1->x(), twips::toPixels(6700));
    EXPECT_EQ(tree()->x(), w->Frame1->x() + w->Frame1->width());
    EXPECT_EQ(tree()->x() + tree()->width(), w->Picture1->width());

    w->mnuViewSwapPanels_Click();
    EXPECT_EQ(w->SwapFlag, 1);
    EXPECT_EQ(tree()->x(), 0);
    EXPECT_EQ(w->Frame1->x(), twips::toPixels(4600));
    EXPECT_EQ(list()->x(), w->Frame1->x() + w->Frame1->width());
    EXPECT_FALSE(w->mnuViewSwapPanels->isChecked());
}

TEST_F(Layout, VerticalPanelsStacksTheTreeOnTopAndBack)
{
    w->mnuViewVerticalPanels_Click();
    EXPECT_FALSE(w->mnuViewVerticalPanels->isChecked());
    EXPECT_NE(w->PaneSplitter().Split_Direction, 1);
    const int height = w->Picture1->height();
    EXPECT_EQ(tree()->y(), 0);
    // Stacked panes start with the bar halfway down; one pixel is allowed for rounding.
    EXPECT_NEAR(w->Frame1->y(), height / 2.0, 1);
    EXPECT_EQ(w->Frame1->width(), w->Picture1->width());
    EXPECT_EQ(w->Frame1->height(), 4);
    EXPECT_EQ(list()->y(), w->Frame1->y() + 4);
    EXPECT_EQ(list()->y() + list()->height(), height);
    for (QWidget *pane : {tree(), list()}) {
        EXPECT_EQ(pane->x(), 0);
        EXPECT_EQ(pane->width(), w->Picture1->width());
    }

    w->mnuViewVerticalPanels_Click();
    EXPECT_TRUE(w->mnuViewVerticalPanels->isChecked());
    EXPECT_EQ(w->PaneSplitter().Split_Direction, 1);
    EXPECT_EQ(tree()->x(), 0);
    EXPECT_EQ(w->Frame1->x(), twips::toPixels(4600));
    EXPECT_EQ(tree()->height(), w->Picture1->height());
}

TEST_F(Layout, VerticalPanelsAfterASwapPutsTheTreeFirstAndTheNextSwapChangesTheOrder)
{
    w->mnuViewSwapPanels_Click();
    ASSERT_EQ(list()->x(), 0);
    w->mnuViewVerticalPanels_Click();
    EXPECT_EQ(tree()->y(), 0);
    // Changing the direction also resets the order. If SwapFlag stayed at 0 here, the next swap
    // would put the tree first again and seem to do nothing.
    EXPECT_EQ(w->SwapFlag, 1);
    w->mnuViewSwapPanels_Click();
    EXPECT_EQ(list()->y(), 0) << "the very next swap puts the list first";
}

TEST_F(Layout, SwapPanelsWhileStackedKeepsThemStacked)
{
    w->mnuViewVerticalPanels_Click();
    w->mnuViewSwapPanels_Click();
    EXPECT_NE(w->PaneSplitter().Split_Direction, 1);
    EXPECT_EQ(list()->y(), 0);
    EXPECT_GT(tree()->y(), list()->y());
    EXPECT_EQ(tree()->width(), w->Picture1->width());
    // The swap keeps the stacked direction and again puts the bar in the middle, not at one of the
    // side-by-side positions.
    EXPECT_NEAR(w->Frame1->y(), w->Picture1->height() / 2.0, 1);

    w->mnuViewSwapPanels_Click();
    EXPECT_NE(w->PaneSplitter().Split_Direction, 1);
    EXPECT_EQ(tree()->y(), 0);
    EXPECT_GT(list()->y(), tree()->y());
}

TEST_F(Layout, ADraggedBarGoesBackToTheStartOnSwap)
{
    const int start = w->Frame1->x();
    dragBar(-60);
    ASSERT_EQ(w->Frame1->x(), start - 60);
    // The tree begins at 0 and ends at the bar, so its width equals the bar's position.
    EXPECT_EQ(tree()->width(), start - 60);
    // Two swaps restore the order of the panes, but each one places the bar afresh, so the dragged
    // position is lost.
    w->mnuViewSwapPanels_Click();
    w->mnuViewSwapPanels_Click();
    EXPECT_EQ(w->Frame1->x(), start);
}

TEST_F(Layout, AWindowResizeKeepsTheBarAndTheSecondPaneTakesTheChange)
{
    // Moves the bar off its starting place first, so that a resize which merely reset it would be
    // noticed.
    dragBar(40);
    const int bar = w->Frame1->x();
    resizeTo(QSize(900, 500));
    EXPECT_EQ(w->Frame1->x(), bar);
    EXPECT_EQ(list()->x() + list()->width(), w->Picture1->width());
}

TEST_F(Layout, AWindowTooLowForThePanesLeavesTheLayoutAsItWas)
{
    const QRect area = w->Picture1->geometry();
    const QRect treeRect = tree()->geometry();
    // The minimum sizes are lifted because Qt would otherwise stop the window before it became
    // this low.
    w->setMinimumSize(1, 1);
    w->centralWidget()->setMinimumSize(0, 0);
    // Taking the inner height off the window's height leaves what surrounds the central widget;
    // adding 2 leaves an inner height of 2 pixels, or 30 twips, and 30 - 120 is negative even
    // before the toolbar is taken off.
    resizeTo(QSize(770, w->height() - innerHeight() + 2));
    ASSERT_LT(twips::fromPixels(innerHeight()) - 120 - twips::fromPixels(w->Toolbar1->height()), 0);
    EXPECT_EQ(w->Picture1->size(), area.size());
    EXPECT_EQ(tree()->geometry(), treeRect);
}

TEST_F(Layout, TheViewMenusItemsRunTheirCommandOncePerChoice)
{
    // A choice from the menu must leave the check mark as the command sets it,
    // not flipped a second time by the menu itself.
    w->mnuViewToolbar->trigger();
    EXPECT_FALSE(w->mnuViewToolbar->isChecked());
    EXPECT_TRUE(w->Toolbar1->isHidden());
    w->mnuViewToolbar->trigger();
    EXPECT_TRUE(w->mnuViewToolbar->isChecked());
    EXPECT_FALSE(w->Toolbar1->isHidden());

    w->mnuViewVerticalPanels->trigger();
    EXPECT_FALSE(w->mnuViewVerticalPanels->isChecked());
    EXPECT_NE(w->PaneSplitter().Split_Direction, 1);
    w->mnuViewVerticalPanels->trigger();
    EXPECT_TRUE(w->mnuViewVerticalPanels->isChecked());
    EXPECT_EQ(w->PaneSplitter().Split_Direction, 1);

    // This item is not checkable, so choosing it must swap the panes and leave no check mark
    // behind.
    w->mnuViewSwapPanels->trigger();
    EXPECT_EQ(list()->x(), 0);
    EXPECT_FALSE(w->mnuViewSwapPanels->isChecked());
}

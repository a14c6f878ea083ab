/*
 * Toggles the two marker items of a menu tree, tagged startmenu and help_break, through the
 * window's own click handlers. Each test starts on a fresh window whose default menu already holds
 * a start marker with its check mark on, so the first click removes the marker and the second adds
 * it again. The tests follow the tree, the check mark and the selection together, since a click
 * may change all three.
 */
#include "MainWindowFixture.h"
#include "rules/NodeKey.h"

namespace {
class Markers : public MainWindowTest
{
protected:
    void SetUp() override { w = std::make_unique<frmMain>(); }
    int countTag(const QString &tag)
    {
        int n = 0;
        // The keys of nested items are walked too, so a marker inside a menu counts as well as a
        // top-level one.
        for (const QString &key : w->TreeView1->keysInOrder())
            n += nodekey::itemTag(key) == tag;
        return n;
    }
};
} // namespace

TEST_F(Markers, RemoveAndAddAgainGoesToTheEndUnderANewKey)
{
    w->mnuEditInsStart_Click();
    EXPECT_FALSE(w->mnuEditInsStart->isChecked());
    EXPECT_EQ(countTag("startmenu"), 0);
    EXPECT_TRUE(w->Modified);
    w->mnuEditInsStart_Click();
    EXPECT_TRUE(w->mnuEditInsStart->isChecked());
    const auto top = w->TreeView1->childKeys(w->RootNode);
    EXPECT_EQ(top.back(), "key_0000000011_startmenu");
    EXPECT_EQ(w->TreeView1->text(top.back()), "STARTMENU");
}

TEST_F(Markers, AddingKeepsTheSelection)
{
    const QString files = w->TreeView1->childKeys(w->RootNode)[0];
    const QString cmd = addNode(files, "cm_Alpha,300", "Alpha", "command");
    // Selecting through the click handler sets SelectedNode and CurrentMenu as well as the tree's
    // own selection.
    w->TreeView1_NodeClick(cmd);
    w->mnuEditInsbreak_Click(); // removes
    w->mnuEditInsbreak_Click(); // adds at the end of the top level
    EXPECT_EQ(w->SelectedNode, cmd);
    EXPECT_EQ(w->CurrentMenu, files);
    EXPECT_EQ(w->InsertRelation, 2);
    EXPECT_EQ(nodekey::itemTag(w->TreeView1->childKeys(w->RootNode).back()), "help_break");
    EXPECT_NE(w->TreeView1->selectedKey(), w->TreeView1->childKeys(w->RootNode).back());
}

TEST_F(Markers, RemovingTheSelectedMarkerSelectsTheRoot)
{
    // Index 6 is the place of the start marker in the default menu; a change to that menu's top
    // level moves it.
    const QString start = w->TreeView1->childKeys(w->RootNode)[6];
    w->TreeView1_NodeClick(start);
    w->mnuEditInsStart_Click();
    EXPECT_FALSE(w->TreeView1->exists(start));
    EXPECT_EQ(w->SelectedNode, w->RootNode);
}

TEST_F(Markers, MarkerInsideAMenuAndTwoMarkers)
{
    const QString files = w->TreeView1->childKeys(w->RootNode)[0];
    // A second start marker, inside a menu, added after the first.
    const QString inner = addNode(files, "startmenu", "STARTMENU", "startmenu");
    w->mnuEditInsStart_Click();
    // The one added first goes; the check mark goes off although one is left.
    EXPECT_TRUE(w->TreeView1->exists(inner));
    EXPECT_EQ(countTag("startmenu"), 1);
    EXPECT_FALSE(w->mnuEditInsStart->isChecked());
    w->mnuEditInsStart_Click();
    EXPECT_EQ(countTag("startmenu"), 2);
}

TEST_F(Markers, CheckMarkOnWithoutAMarkerJustTurnsOff)
{
    const QString start = w->TreeView1->childKeys(w->RootNode)[6];
    // Taking the item straight out of the tree bypasses the handler, so the check mark stays on
    // with no marker behind it.
    w->TreeView1->remove(start);
    const int before = w->TreeView1->count();
    w->mnuEditInsStart_Click();
    EXPECT_FALSE(w->mnuEditInsStart->isChecked());
    EXPECT_EQ(w->TreeView1->count(), before);
}

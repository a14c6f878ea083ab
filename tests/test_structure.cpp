/*
 * Checks what the add commands for menus, submenus and separators do to the tree and to the
 * window's own record of the selection. A test sets the starting point, usually through
 * TreeView1_NodeClick, calls the click handlers directly, then reads the result from TreeView1 and
 * from fields such as SelectedNode, CurrentMenu and InsertRelation. Those fields carry over from
 * one command to the next, so the order of the calls decides where later nodes land. The expected
 * indexes and key serials are literals counted from the fixture's starting tree and have to be
 * recounted if that tree changes.
 */
#include "MainWindowFixture.h"
#include "TestPrinters.h"
#include "rules/NodeKey.h"

#include <QTest>
#include <algorithm>
#include <map>

namespace {
// Compared as a whole with a separator's text in the tree, so the number of dashes counts too.
const QString separatorText(32, '-');

class Structure : public DefaultMenuTest
{
protected:
    // Zero-based position among the direct children. A key that is not a child gives the number of
    // children, not -1, because std::find then returns end(). The list is kept in a local so that
    // both iterators come from the same container.
    int indexIn(const QString &parent, const QString &key)
    {
        const auto children = w->TreeView1->childKeys(parent);
        return int(std::find(children.begin(), children.end(), key) - children.begin());
    }

    // The node added last.
    QString newest() { return w->TreeView1->keysInOrder().back(); }
};

// Selects both the handler a table row runs and the group of expectations checked after it.
enum class Add { Submenu, Separator };
} // namespace

// A selected menu takes the new node as its last child; any other selected node gets it as the
// next sibling. In files the command is at 0 and the separator at 1, so selecting the command
// gives index 1, while selecting files itself gives 2.
TEST_F(Structure, SubmenuAndSeparatorGoWhereTheSelectionSays)
{
    struct Case
    {
        // Must be a name in the nodes map below, as must parent: map::at throws on an unknown one.
        const char *selected;
        Add add;
        const char *parent;
        int index;
    } cases[] = {
        {"root", Add::Submenu, "root", 9},         {"root", Add::Separator, "root", 9},
        {"empty menu", Add::Submenu, "mark", 0},   {"empty menu", Add::Separator, "mark", 0},
        {"full menu", Add::Submenu, "files", 2},   {"full menu", Add::Separator, "files", 2},
        {"command", Add::Submenu, "files", 1},     {"command", Add::Separator, "files", 1},
        {"separator", Add::Submenu, "files", 2},   {"separator", Add::Separator, "files", 2},
        {"start marker", Add::Submenu, "root", 7}, {"start marker", Add::Separator, "root", 7},
        {"help break", Add::Submenu, "root", 8},   {"help break", Add::Separator, "root", 8},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.selected)
                     + (c.add == Add::Submenu ? " / submenu" : " / separator"));
        // The framework has already run SetUp once, so the window is torn down first. Without a
        // rebuild, nodes added by earlier rows would shift the expected indexes.
        TearDown();
        SetUp();
        // Filled after SetUp, so that the keys belong to the window just built.
        const std::map<std::string, QString> nodes{
            {"root", w->RootNode},     {"empty menu", mark},     {"full menu", files},
            {"command", command},      {"separator", separator}, {"start marker", startMarker},
            {"help break", helpBreak}, {"mark", mark},           {"files", files}};
        w->TreeView1_NodeClick(nodes.at(c.selected));
        const int before = w->TreeView1->count();
        if (c.add == Add::Submenu)
            w->mnuEditAddSubMenu_Click();
        else
            w->mnuEditAddseparator_Click();

        // Must hold before newest() is trusted: if nothing was added, it would return a node that
        // was there already.
        ASSERT_EQ(w->TreeView1->count(), before + 1);
        const QString added = newest();
        const QString parent = nodes.at(c.parent);
        EXPECT_EQ(w->TreeView1->parent(added), parent);
        EXPECT_EQ(indexIn(parent, added), c.index);
        EXPECT_TRUE(w->Modified);
        EXPECT_EQ(w->SelectedNode, added);
        EXPECT_EQ(w->TreeView1->selectedKey(), added);
        EXPECT_EQ(w->TreeView1->expanded(added), true);
        if (c.add == Add::Submenu) {
            EXPECT_EQ(nodekey::itemTag(added), "popup");
            EXPECT_EQ(w->TreeView1->text(added), "New submenu");
            EXPECT_EQ(w->TreeView1->image(added), "closedmenu");
            EXPECT_EQ(w->TreeView1->selectedImage(added), "openedmenu");
            // A new submenu becomes the current menu, so the next add goes inside it. After a
            // separator the parent stays current and the next add goes beside it.
            EXPECT_EQ(w->CurrentMenu, added);
            EXPECT_EQ(w->InsertRelation, 4);
            EXPECT_EQ(w->TreeView1->bold(added), true);
        } else {
            EXPECT_EQ(nodekey::itemTag(added), "menuitem separator");
            EXPECT_EQ(w->TreeView1->text(added), separatorText);
            EXPECT_EQ(w->TreeView1->image(added), "separator");
            EXPECT_EQ(w->TreeView1->selectedImage(added), "");
            EXPECT_EQ(w->CurrentMenu, parent);
            EXPECT_EQ(w->InsertRelation, 2);
        }
    }
}

// The selected command lies inside files, which shows that this handler ignores the selection. The
// tree starts with nine top-level nodes, so the new menu is the tenth, at index 9.
TEST_F(Structure, AddMenuAlwaysGoesToTheEndOfTheTopLevel)
{
    w->TreeView1_NodeClick(command);
    w->mnuEditAddMenu_Click();
    const auto top = w->TreeView1->childKeys(w->RootNode);
    // Guards the fixed indexes below as well as the count.
    ASSERT_EQ(top.size(), 10u);
    const QString added = top.back();
    // After the markers and "&Help".
    EXPECT_EQ(top[6], startMarker);
    EXPECT_EQ(top[7], helpBreak);
    EXPECT_EQ(added, "key_0000000013_popup");
    EXPECT_EQ(w->TreeView1->text(added), "New menu");
    EXPECT_EQ(w->TreeView1->image(added), "closedmenu");
    EXPECT_EQ(w->TreeView1->selectedImage(added), "openedmenu");
    EXPECT_EQ(w->SelectedNode, added);
    EXPECT_EQ(w->CurrentMenu, added);
    EXPECT_EQ(w->InsertRelation, 4);
    EXPECT_EQ(w->TreeView1->bold(added), true);
    // Bold goes with the current menu, so files, the parent of the clicked command, must not have
    // it now.
    EXPECT_EQ(w->TreeView1->bold(files), false);
    EXPECT_TRUE(w->Modified);
}

// Works without any click between the adds, because each add selects its own node: the second
// submenu lands in the first, and both separators land in the second submenu.
TEST_F(Structure, SubmenuTwiceNestsAndSeparatorTwiceFollows)
{
    w->TreeView1_NodeClick(mark);
    w->mnuEditAddSubMenu_Click();
    const QString first = w->SelectedNode;
    w->mnuEditAddSubMenu_Click();
    EXPECT_EQ(w->TreeView1->parent(w->SelectedNode), first);
    EXPECT_EQ(w->TreeView1->parent(first), mark);

    w->mnuEditAddseparator_Click();
    const QString sep1 = w->SelectedNode;
    w->mnuEditAddseparator_Click();
    const QString sep2 = w->SelectedNode;
    // If the second add did nothing, SelectedNode would still be the first separator.
    EXPECT_NE(sep1, sep2);
    EXPECT_EQ(w->TreeView1->next(sep1), sep2);
    EXPECT_EQ(w->TreeView1->next(sep2), std::nullopt);
}

// Both menus have the same text, so the key is what tells them apart. The serial is padded to ten
// digits and followed by the item tag.
TEST_F(Structure, EveryAddMakesADistinctKeyFromTheNextSerial)
{
    w->mnuEditAddMenu_Click();
    w->mnuEditAddMenu_Click();
    const auto top = w->TreeView1->childKeys(w->RootNode);
    const QString a = top[top.size() - 2], b = top.back();
    EXPECT_EQ(a, "key_0000000013_popup");
    EXPECT_EQ(b, "key_0000000014_popup");
    EXPECT_EQ(w->TreeView1->text(a), w->TreeView1->text(b));
    // The counter holds the last serial used, not the next one: after 13 and 14 it reads 14.
    EXPECT_EQ(w->KeyCounter, 14);
}

TEST_F(Structure, NothingIsAddedNextToAnItemThatIsGone)
{
    // A well-formed key whose serial no node in the tree has.
    w->SelectedNode = "key_0000000099_menuitem separator";
    w->InsertRelation = TreeControl::Next;
    const auto before = w->TreeView1->keysInOrder();
    w->mnuEditAddseparator_Click();
    w->mnuEditAddSubMenu_Click();
    // Comparing the whole key order also catches a node that was moved or replaced, which a count
    // would miss.
    EXPECT_EQ(w->TreeView1->keysInOrder(), before);
    EXPECT_TRUE(w->Modified);
}

TEST_F(Structure, TheTreeHasTheFocusAfterAnAdd)
{
    // Qt gives a widget the focus only in an active window, so the checks below need the window
    // shown and activated first.
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    for (auto add : {&frmMain::mnuEditAddMenu_Click, &frmMain::mnuEditAddSubMenu_Click,
                     &frmMain::mnuEditAddseparator_Click}) {
        // Focus is moved away before every add, so a handler cannot pass on the focus left by the
        // one before it.
        w->ListView1->setFocus();
        ASSERT_FALSE(w->TreeView1->widget()->hasFocus());
        ((*w).*add)();
        EXPECT_TRUE(w->TreeView1->widget()->hasFocus());
    }
}

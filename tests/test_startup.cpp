/*
 * Builds the main window afresh for each test and checks what it holds before the user has done
 * anything: document state, the default menu tree with its generated keys, the list's columns, and
 * all menus with their shortcuts. The window comes from the fixture below, and one helper turns a
 * QMenu into caption and shortcut pairs to compare. Two more tests go a step further, closing the
 * untouched window and driving the key counter to its limit.
 */
#include "MainWindowFixture.h"

#include <QMenu>
#include <QMenuBar>

namespace {
// Replaces the base fixture's SetUp without calling it, so the tests see the window just as its
// constructor leaves it.
class StartUp : public MainWindowTest
{
protected:
    void SetUp() override { w = std::make_unique<frmMain>(); }
};

// A separator is written as "-" with an empty shortcut, so its place in the menu is checked along
// with the other entries.
struct MenuEntry
{
    std::string caption;
    std::string shortcut;
};

// Compares a menu entry by entry, in order. An entry that opens a submenu counts as one line with
// its caption; the submenu's own entries need a call of their own.
void expectMenu(QMenu *menu, const std::vector<MenuEntry> &expected)
{
    std::vector<MenuEntry> actual;
    for (QAction *a : menu->actions()) {
        if (a->isSeparator())
            actual.push_back({"-", ""});
        else
            actual.push_back({a->text().toStdString(), a->shortcut().toString().toStdString()});
    }
    // The sizes must agree before both lists are indexed together. A failure here leaves just this
    // helper, so the calling test goes on to its next menu.
    ASSERT_EQ(actual.size(), expected.size()) << menu->title().toStdString();
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].caption, expected[i].caption);
        EXPECT_EQ(actual[i].shortcut, expected[i].shortcut) << expected[i].caption;
    }
}
} // namespace

TEST_F(StartUp, StateAfterStartUp)
{
    EXPECT_EQ(w->windowTitle(), "Menuvell 1.0   -    Untitiled.mnu");
    // Built with the platform's own separator, so the comparison holds for either kind of slash.
    EXPECT_EQ(w->strMenuFile, QString("Language") + QDir::separator() + "Untitiled.mnu");
    EXPECT_EQ(w->strDestinationMenu, "Cancel");
    // One number for the root and nine for its children, so the next key made will be number 11.
    EXPECT_EQ(w->KeyCounter, 10);
    EXPECT_EQ(w->InsertRelation, 4);
    EXPECT_FALSE(w->Modified);
    EXPECT_FALSE(w->SaveOK);
    EXPECT_EQ(w->SaveFormat, 1);
    EXPECT_EQ(w->IndentLevel, 0);
    EXPECT_EQ(w->SwapFlag, 1);
    EXPECT_EQ(w->SortState.order, 0);
    EXPECT_EQ(w->SortState.column, 2);
    EXPECT_FALSE(w->ListActive);
    EXPECT_TRUE(w->strTCFolder.isEmpty());
    EXPECT_EQ(w->RootNode, "key_0000000001_rootnode");
    EXPECT_EQ(w->SelectedNode, "key_0000000002_popup");
    EXPECT_EQ(w->CurrentMenu, w->SelectedNode);
    EXPECT_EQ(w->ListView1->count(), 0);
    EXPECT_FALSE(w->CurrentItem.has_value());
}

TEST_F(StartUp, DefaultMenuWithItsKeys)
{
    EXPECT_EQ(w->TreeView1->text(w->RootNode), "Total Commander Main Menu");
    EXPECT_EQ(childTexts(w->RootNode),
              (QStringList{"&Files", "&Mark", "&Commands", "&Net", "Sho&w", "C&onfiguration",
                           "STARTMENU", "HELP_BREAK", "&Help"}));
    // The children's keys run from 2 to 10 in the order of the captions above, as the root took 1.
    // The number is padded to ten digits and followed by the kind of entry.
    const auto keys = w->TreeView1->childKeys(w->RootNode);
    const char *expected[]
        = {"key_0000000002_popup",     "key_0000000003_popup",      "key_0000000004_popup",
           "key_0000000005_popup",     "key_0000000006_popup",      "key_0000000007_popup",
           "key_0000000008_startmenu", "key_0000000009_help_break", "key_0000000010_popup"};
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(keys[i], expected[i]);
    // The root is counted too: nine children plus one.
    EXPECT_EQ(w->TreeView1->count(), 10);
    EXPECT_EQ(w->TreeView1->expanded(w->RootNode), true);
    EXPECT_EQ(w->TreeView1->bold(keys[0]), true);
    EXPECT_EQ(w->TreeView1->bold(w->RootNode), false);
    // The first popup is the current menu from the start, which is why it is the one that is bold,
    // coloured and selected.
    EXPECT_EQ(w->TreeView1->colours(keys[0]), TreeControl::Colours::CurrentMenu);
    EXPECT_EQ(w->TreeView1->selectedKey(), keys[0]);
    EXPECT_EQ(w->TreeView1->image(keys[0]), "closedmenu");
    EXPECT_EQ(w->TreeView1->selectedImage(keys[0]), "openedmenu");
    EXPECT_EQ(w->TreeView1->image(keys[6]), "startmenu");
    EXPECT_EQ(w->TreeView1->image(keys[7]), "helpbreak");
    // The default tree holds one entry of each of these two kinds, and the matching menu items are
    // ticked.
    EXPECT_TRUE(w->mnuEditInsStart->isChecked());
    EXPECT_TRUE(w->mnuEditInsbreak->isChecked());
}

TEST_F(StartUp, ListColumns)
{
    ASSERT_EQ(w->ListView1->columnCount(), 4);
    const char *captions[] = {"Description", "Command", "Code", ""};
    const double widths[] = {3000, 2000, 1400, 0};
    // The list numbers its columns from 1, the arrays from 0.
    for (int c = 1; c <= 4; ++c) {
        EXPECT_EQ(w->ListView1->columnCaption(c), captions[c - 1]);
        EXPECT_EQ(w->ListView1->columnWidth(c), widths[c - 1]);
    }
    // The Qt widget underneath counts from 0, so 3 is the fourth column, the one with no caption
    // and zero width.
    EXPECT_TRUE(w->ListView1->widget()->isColumnHidden(3));
    EXPECT_TRUE(w->ListView1->gridLines());
    EXPECT_EQ(w->ListView1->font().pointSizeF(), 10);
    EXPECT_EQ(w->TreeView1->font().pointSizeF(), 10);
    EXPECT_TRUE(w->ListView1->sorted());
    EXPECT_TRUE(w->mnuViewSortList->isChecked());
}

TEST_F(StartUp, MenuBar)
{
    const auto menus = w->menuBar()->actions();
    ASSERT_EQ(menus.size(), 4);
    EXPECT_EQ(menus[0]->text(), "&File");
    EXPECT_EQ(menus[1]->text(), "&Edit");
    EXPECT_EQ(menus[2]->text(), "&View");
    EXPECT_EQ(menus[3]->text(), "&Help");
    expectMenu(w->mnuFile,
               {{"&New", "Ctrl+N"},
                {"&Open...", "Ctrl+O"},
                {"&Save", "Ctrl+S"},
                {"Save &As...", "Ctrl+Shift+S"},
                {"Save &Format", ""},
                {"&Recent Files", ""},
                {"&Code Page", ""},
                {"-", ""},
                {"S&tatistics", ""},
                {"C&heck Menu...", ""},
                {"&Load User Commands...", ""},
                {"-", ""},
                {"E&xit", "Ctrl+Q"}});
    // A fresh start has no recent files, so the command to clear them stands alone.
    expectMenu(w->mnuFileRecent, {{"&Clear List", ""}});
    expectMenu(w->mnuedit,
               {{"Undo", "Ctrl+Z"},
                {"Redo", "Ctrl+Shift+Z"},
                {"-", ""},
                {"Add &Menu", "Ctrl+F"},
                {"Add &Submenu", "Ctrl+G"},
                {"Add Se&parator", "Ctrl+H"},
                {"R&epeat", "Ctrl+C"},
                {"-", ""},
                {"S&tart menu", "Ctrl+J"},
                {"&Help Break", "Ctrl+K"},
                {"-", ""},
                {"&Cut", "Ctrl+X"},
                {"Cop&y", "Ctrl+Shift+C"},
                {"P&aste", "Ctrl+V"},
                {"&Delete", "Del"},
                {"&Rename", "Ctrl+R"},
                {"-", ""},
                {"Move &Up", "Ctrl+U"},
                {"Move Dow&n", "Ctrl+Y"},
                {"Move T&o...", "Ctrl+T"},
                {"-", ""},
                {"De&finition", "Ctrl+D"},
                {"F&ind in Menu...", "Ctrl+Shift+E"}});
    expectMenu(w->mnuView,
               {{"&Toolbar", ""},
                {"-", ""},
                {"&Vertical Panels", ""},
                {"&Swap Panels", ""},
                {"-", ""},
                {"&Expand All Menus", ""},
                {"Sorted &List", ""},
                {"Sort &By", ""},
                {"Lan&guage", ""},
                {"&Filter Commands", "Ctrl+E"},
                {"&Preview Menu", "F9"},
                {"-", ""},
                {"&Options...", ""}});
    expectMenu(w->mnuHelp, {{"Help &Topics", "F1"}, {"-", ""}, {"&About", ""}});
    expectMenu(w->mnulvcontext, {{"Definition", ""}});
    // The helper reads just an action's first shortcut, Ctrl+E here, so the second one needs its
    // own check.
    EXPECT_EQ(w->mnuViewFilterCommands->shortcuts(),
              QList<QKeySequence>({QKeySequence("Ctrl+E"), QKeySequence("Ctrl+Shift+F")}));
    // These two actions don't appear in the Edit menu's list above, so their shortcuts are checked
    // directly.
    EXPECT_EQ(w->mnuEditFindNext->shortcut(), QKeySequence("F3"));
    EXPECT_EQ(w->mnuEditFindPrevious->shortcut(), QKeySequence("Shift+F3"));
    // Check marks aren't part of what the helper compares.
    EXPECT_TRUE(w->mnuViewToolbar->isChecked());
    EXPECT_TRUE(w->mnuViewVerticalPanels->isChecked());
    EXPECT_FALSE(w->mnuViewSwapPanels->isChecked());
}

TEST_F(StartUp, ClosingAnUnchangedDocumentAsksNothing)
{
    // close() returns true when the window accepted the request. The fixture's record of prompts
    // must stay empty too, since a question answered in passing would give the same result.
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(prompts->shown.empty());
}

TEST_F(StartUp, KeyCounterStopsAtItsLimit)
{
    // One below the limit, so the first call yields the last possible number, 2147483647, which
    // just fills the ten digits. The second call returns no key and leaves the counter alone;
    // counting on would overflow a signed integer.
    w->KeyCounter = std::numeric_limits<qint32>::max() - 1;
    EXPECT_EQ(w->MakeNodeKey("popup"), QString("key_2147483647_popup"));
    EXPECT_EQ(w->MakeNodeKey("popup"), std::nullopt);
    EXPECT_EQ(w->KeyCounter, std::numeric_limits<qint32>::max());
}

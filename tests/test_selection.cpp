/*
 * Checks what a click on a tree node does to the window's state and to the tree's look. A click
 * sets SelectedNode, CurrentMenu and InsertRelation, then bold type and colours are moved to
 * match. When strDestinationMenu holds a node's key, the click on that node instead finishes a
 * pending move of the item selected before it. Later tests cover renaming in place, the context
 * menu and Expand All, with prompts->beeps counting the refusals.
 */
#include "MainWindowFixture.h"

#include <QLineEdit>
#include <QMenu>
#include <QTest>

namespace {
class Selection : public DefaultMenuTest
{
protected:
    // The result is dereferenced unchecked, here and in bold(), so the key must belong to a node
    // that is in the tree.
    TreeControl::Colours colours(const QString &key) { return *w->TreeView1->colours(key); }
    bool bold(const QString &key) { return *w->TreeView1->bold(key); }

    // Shows the window and clicks the node itself; tests that need no real mouse event call
    // TreeView1_NodeClick directly.
    void clickOn(const QString &key)
    {
        w->show();
        clickNode(w->TreeView1, key);
    }
};
} // namespace

TEST_F(Selection, ClickingAMenuMakesItSelectedAndCurrent)
{
    // Set beforehand so that the false expected below can come only from the click.
    w->ListActive = true;
    clickOn(mark);
    EXPECT_EQ(w->SelectedNode, mark);
    EXPECT_EQ(w->CurrentMenu, mark);
    EXPECT_EQ(w->InsertRelation, 4);
    EXPECT_FALSE(w->ListActive);
    EXPECT_TRUE(bold(mark));
    EXPECT_FALSE(bold(files));
    // A clicked menu is both selected and current, and the current menu's colour wins.
    EXPECT_EQ(colours(mark), TreeControl::Colours::CurrentMenu);
    EXPECT_EQ(colours(files), TreeControl::Colours::Plain);
}

TEST_F(Selection, ClickingACommandMakesItsMenuCurrent)
{
    // Makes another menu current first, so the click on the command has to take bold and colour
    // away from it.
    clickOn(mark);
    clickOn(command);
    EXPECT_EQ(w->SelectedNode, command);
    EXPECT_EQ(w->CurrentMenu, files);
    EXPECT_EQ(w->InsertRelation, 2);
    EXPECT_TRUE(bold(files));
    EXPECT_FALSE(bold(mark));
    EXPECT_EQ(colours(command), TreeControl::Colours::Selected);
    EXPECT_EQ(colours(files), TreeControl::Colours::CurrentMenu);
    EXPECT_EQ(colours(mark), TreeControl::Colours::Plain);

    w->TreeView1_NodeClick(separator);
    EXPECT_EQ(w->SelectedNode, separator);
    EXPECT_EQ(w->CurrentMenu, files);
    EXPECT_EQ(w->InsertRelation, 2);
}

TEST_F(Selection, ClickingTheRoot)
{
    w->TreeView1_NodeClick(w->RootNode);
    EXPECT_EQ(w->SelectedNode, w->RootNode);
    EXPECT_EQ(w->CurrentMenu, w->RootNode);
    EXPECT_EQ(w->InsertRelation, 4);
    // The root is marked as current by its colour alone, unlike other menus, which also turn bold.
    EXPECT_FALSE(bold(w->RootNode));
    EXPECT_EQ(colours(w->RootNode), TreeControl::Colours::CurrentMenu);
}

TEST_F(Selection, ClickingAMarkerHighlightsNothing)
{
    // Selecting the command first makes "&Files" current and bold, so the marker click has
    // something to undo.
    w->TreeView1_NodeClick(command);
    w->TreeView1_NodeClick(startMarker);
    EXPECT_EQ(w->SelectedNode, startMarker);
    EXPECT_EQ(w->InsertRelation, 2);
    // The menu stays current but loses its bold; nothing is highlighted.
    EXPECT_EQ(w->CurrentMenu, files);
    EXPECT_FALSE(bold(files));
    for (const QString &key : w->TreeView1->keysInOrder())
        EXPECT_EQ(colours(key), TreeControl::Colours::Plain) << key.toStdString();
}

TEST_F(Selection, KeyboardNavigationRunsTheNodeClick)
{
    clickOn(files);
    QTest::keyClick(w->TreeView1->widget(), Qt::Key_Down);
    // "&Files" is collapsed, so Down goes to the next menu.
    EXPECT_EQ(w->SelectedNode, mark);
    // The control's own selection and the window's SelectedNode must name the same node after a
    // key press.
    EXPECT_EQ(w->TreeView1->selectedKey(), mark);
}

TEST_F(Selection, MoveToModeMovesTheSelectionIntoTheDestination)
{
    w->TreeView1_NodeClick(command);
    // Setting the destination's key arms the move; the click on that node then moves the selected
    // command and resets the field to "Cancel".
    w->strDestinationMenu = mark;
    w->TreeView1_NodeClick(mark);
    EXPECT_EQ(w->strDestinationMenu, "Cancel");
    EXPECT_EQ(w->TreeView1->childKeys(mark), (std::vector<QString>{command}));
    EXPECT_EQ(w->TreeView1->selectedKey(), command);
    EXPECT_EQ(w->SelectedNode, command);
    // CurrentMenu still names the old menu, although the command is now a child of the
    // destination.
    EXPECT_EQ(w->CurrentMenu, files);
    EXPECT_TRUE(w->Modified);
}

TEST_F(Selection, MoveToModeRefusesTheMovedMenusOwnSubtree)
{
    // The destination lies inside the menu to be moved, so carrying out the move would make a menu
    // its own descendant. Both parents must therefore stay as they were.
    const QString inner = addNode(files, "popup", "Inner", "closedmenu", "openedmenu");
    w->TreeView1_NodeClick(files);
    w->strDestinationMenu = inner;
    w->TreeView1_NodeClick(inner);
    EXPECT_EQ(w->TreeView1->parent(inner), files);
    EXPECT_EQ(w->TreeView1->parent(files), w->RootNode);
    // The first item of the moved item's own menu becomes the control's selection.
    EXPECT_EQ(w->TreeView1->selectedKey(), files);
    EXPECT_TRUE(w->Modified);
}

TEST_F(Selection, MoveToModeBeepsForAHelpBreak)
{
    // A help break stays under the root. The refused move still ends the mode, and the click goes
    // on to select the destination as an ordinary click would.
    w->TreeView1_NodeClick(helpBreak);
    w->strDestinationMenu = mark;
    w->TreeView1_NodeClick(mark);
    EXPECT_EQ(prompts->beeps, 1);
    EXPECT_EQ(w->TreeView1->parent(helpBreak), w->RootNode);
    EXPECT_EQ(w->SelectedNode, mark);
    EXPECT_EQ(w->strDestinationMenu, "Cancel");
}

TEST_F(Selection, LabelEditRefusals)
{
    struct Case
    {
        QString text;
        bool refused;
    } cases[] = {
        {"Total Commander Main Menu", true},
        {"STARTMENU", true},
        {"help_break", true},
        {QString(32, '-'), true},
        {"&Files", false},
        {"Alpha", false},
    };
    for (const Case &c : cases) {
        // The same node is given each caption in turn, so a refusal depends on the text alone.
        w->TreeView1->setText(w->SelectedNode, c.text);
        bool cancel = false;
        w->TreeView1_BeforeLabelEdit(cancel);
        EXPECT_EQ(cancel, c.refused) << c.text.toStdString();
    }
    // Four of the six captions are refused, with one beep for each.
    EXPECT_EQ(prompts->beeps, 4);
}

TEST_F(Selection, RenameEditsTheCaptionAndItsListRow)
{
    const auto row = w->ListView1->addRow("Alpha description", 1);
    // The key ties the list row to the tree node, which is how a rename in the tree reaches the
    // row's text.
    w->ListView1->setKey(row, command);
    w->TreeView1_NodeClick(command);
    w->show();
    ASSERT_TRUE(renameTo("Renamed"));
    EXPECT_EQ(w->TreeView1->text(command), "Renamed");
    EXPECT_EQ(w->ListView1->text(row), "Renamed");
    EXPECT_TRUE(w->Modified);
}

TEST_F(Selection, AbandonedOrQuotedEditsChangeNothing)
{
    w->TreeView1_NodeClick(mark);
    w->show();
    ASSERT_TRUE(renameTo("Changed", Qt::Key_Escape));
    EXPECT_EQ(w->TreeView1->text(mark), "&Mark");
    EXPECT_FALSE(w->Modified);

    ASSERT_TRUE(renameTo("Say \"hi\""));
    EXPECT_EQ(w->TreeView1->text(mark), "&Mark");
    EXPECT_FALSE(w->Modified);
    // One beep after both edits: Escape abandons silently, while a caption with a quotation mark
    // is refused aloud.
    EXPECT_EQ(prompts->beeps, 1);
}

TEST_F(Selection, RenameOfTheRootIsRefused)
{
    w->TreeView1_NodeClick(w->RootNode);
    w->show();
    w->mnuEditRename_Click();
    EXPECT_FALSE(w->TreeView1->isEditing());
    EXPECT_EQ(prompts->beeps, 1);
}

TEST_F(Selection, RightClickPopsUpTheEditMenu)
{
    w->show();
    w->TreeView1_MouseUp(Qt::RightButton, w->mapToGlobal(QPoint(50, 50)));
    EXPECT_TRUE(w->mnuedit->isVisible());
    // Hidden again so that the left-button check below cannot pass or fail on the menu left open
    // by the right button.
    w->mnuedit->hide();
    w->TreeView1_MouseUp(Qt::LeftButton, w->mapToGlobal(QPoint(50, 50)));
    EXPECT_FALSE(w->mnuedit->isVisible());
}

TEST_F(Selection, ExpandAllMenus)
{
    // Starts away from the root, so that the selection's return to it after expanding can be seen.
    w->TreeView1_NodeClick(command);
    w->mnuViewExpandAll_Click();
    for (const QString &key : w->TreeView1->keysInOrder())
        EXPECT_EQ(w->TreeView1->expanded(key), true) << key.toStdString();
    EXPECT_EQ(w->SelectedNode, w->RootNode);
    EXPECT_EQ(w->CurrentMenu, w->RootNode);
}

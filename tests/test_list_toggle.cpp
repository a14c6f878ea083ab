/*
 * Checks how the command list and the menu tree work together when a row is toggled by
 * double-click or space bar, and when its text is edited in place. A toggle takes its row from the
 * highlight or last click and its place from SelectedNode; it then adds or removes a tree item and
 * updates the row's icon, colour and key. The row's key is the link to its item, and the icon
 * shows whether the command is in the menu. Each successful change sets Modified, while a toggle
 * with nothing to act on beeps.
 */
#include "ListWindowFixture.h"

#include <QLineEdit>
#include <functional>
#include <utility>
#include <vector>

namespace {
using ListToggle = ListWindowTest;

// The text colour of a row whose command is in the menu; black is for the others.
const QColor blue(0, 0, 224);
const QColor black(Qt::black);
} // namespace

TEST_F(ListToggle, DoubleClickingARowTwiceAddsItsCommandThenTakesItOut)
{
    // The menu in files is the selected node at the start, so the new item goes there without a
    // click in the tree.
    doubleClickRow("cm_Alpha");
    ASSERT_EQ(childTexts(files), QStringList{"Alpha command"});
    const QString item = w->TreeView1->childKeys(files)[0];
    // The number in the key is the raised KeyCounter, padded to ten digits. The counter stands at
    // 10 after the start, so the first new item gets 11; the command's name and number follow.
    EXPECT_EQ(item, "key_0000000011_cm_Alpha,300");
    EXPECT_EQ(w->TreeView1->image(item), "command");
    EXPECT_EQ(w->SelectedNode, item);
    EXPECT_EQ(w->TreeView1->selectedKey(), item);
    EXPECT_EQ(w->CurrentMenu, files);
    EXPECT_EQ(w->InsertRelation, 2);
    EXPECT_FALSE(w->ListActive);
    EXPECT_TRUE(w->Modified);
    EXPECT_EQ(icon("cm_Alpha"), 1);
    EXPECT_EQ(colour("cm_Alpha"), blue);
    EXPECT_EQ(rowKey("cm_Alpha"), item);
    EXPECT_EQ(rowText("cm_Alpha"), "Alpha command");

    // Cleared so that the check below shows the removal setting it again.
    w->Modified = false;
    doubleClickRow("cm_Alpha");
    EXPECT_TRUE(childTexts(files).isEmpty());
    EXPECT_FALSE(w->TreeView1->exists(item));
    // The item had no neighbour left in its menu, so the selection falls back to the menu itself.
    EXPECT_EQ(w->SelectedNode, files);
    EXPECT_TRUE(w->Modified);
    EXPECT_EQ(icon("cm_Alpha"), 2);
    EXPECT_EQ(colour("cm_Alpha"), black);
    // The row keeps the key of the item that was removed. Only its icon and colour say that it is
    // no longer in the menu, so a key alone does not prove that an item exists.
    EXPECT_EQ(rowKey("cm_Alpha"), item);
    EXPECT_EQ(prompts->beeps, 0);
}

TEST_F(ListToggle, DoubleClickActsOnTheRowLastClickedWhereverItLands)
{
    clickRow("cm_Gamma");
    // The double-click lands on the empty space under the last row, so it chooses no row of its
    // own and the earlier click still counts.
    doubleClickAt(belowRows());
    EXPECT_EQ(childTexts(files), QStringList{"Gamma command"});
    EXPECT_EQ(icon("cm_Gamma"), 1);
}

TEST_F(ListToggle, DoubleClickBeforeAnyRowClickActsOnTheFirstRow)
{
    // No row has been clicked yet; the first one serves as the current row from the start.
    doubleClickAt(belowRows());
    EXPECT_EQ(childTexts(files), QStringList{"Alpha command"});
}

// A row reached with the keys is the row the space bar then adds and takes out.
TEST_F(ListToggle, KeysThatMoveTheHighlightChooseTheRowTheSpaceBarActsOn)
{
    struct Case
    {
        const char *name;
        const char *from;
        // Sends the keys that should move the highlight from one row to the other.
        std::function<void(QWidget *)> keys;
        const char *to;
        QString description;
    };
    // Makes a function that presses one key. The inner function holds its own copy of the key,
    // since it is called long after press has returned.
    const auto press
        = [](Qt::Key key) { return [key](QWidget *view) { QTest::keyClick(view, key); }; };
    const std::vector<Case> cases{
        {"Down", "cm_Alpha", press(Qt::Key_Down), "cm_Beta", "Beta; with a semicolon"},
        {"Up", "cm_Delta", press(Qt::Key_Up), "cm_Beta", "Beta; with a semicolon"},
        {"End", "cm_Alpha", press(Qt::Key_End), "cm_Gamma", "Gamma command"},
        {"Home", "cm_Gamma", press(Qt::Key_Home), "cm_Alpha", "Alpha command"},
        {"Page Down", "cm_Alpha", press(Qt::Key_PageDown), "cm_Gamma", "Gamma command"},
        {"Page Up", "cm_Gamma", press(Qt::Key_PageUp), "cm_Alpha", "Alpha command"},
        {"type-ahead", "cm_Alpha", [](QWidget *view) { QTest::keyClicks(view, "de"); }, "cm_Delta",
         "Delta command"},
    };
    // The space bar has to work the same with Shift held down.
    for (const Qt::KeyboardModifiers shift :
         {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)})
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            // Each case begins with a fresh list and tree, so that no mark is left from the one
            // before.
            startWith(sampleCommands);
            QWidget *view = w->ListView1->widget();
            clickRow(c.from);
            c.keys(view);
            ASSERT_EQ(w->ListView1->selectedRow(), row(c.to));
            QTest::keyClick(view, Qt::Key_Space, shift);
            EXPECT_EQ(childTexts(files), QStringList{c.description});
            EXPECT_EQ(icon(c.to), 1);
            // The row the highlight left must stay as it was; a toggle that went by the last mouse
            // click would have marked this one.
            EXPECT_EQ(icon(c.from), 2);
            EXPECT_EQ(w->ListView1->selectedRow(), row(c.to));
            // A second press takes it out again.
            QTest::keyClick(view, Qt::Key_Space, shift);
            EXPECT_TRUE(childTexts(files).isEmpty());
            EXPECT_EQ(icon(c.to), 2);
        }
}

TEST_F(ListToggle, TheSpaceBarNeverExtendsATypeAheadSearch)
{
    // Sorted by command: "Goal keeper" comes first, and "go " would find "Go up".
    startWith("cm_A=1;Alpha\r\ncm_B=2;Goal keeper\r\ncm_C=3;Go up\r\n");
    QWidget *view = w->ListView1->widget();
    clickRow("cm_A");
    QTest::keyClicks(view, "go");
    ASSERT_EQ(w->ListView1->selectedRow(), row("cm_B"));
    // Pressed straight after the letters, while the search for "go" can still be continued. The
    // space must toggle Goal keeper and not be taken as the search's next letter.
    QTest::keyClick(view, Qt::Key_Space);
    EXPECT_EQ(w->ListView1->selectedRow(), row("cm_B"));
    EXPECT_EQ(childTexts(files), QStringList{"Goal keeper"});
    EXPECT_EQ(icon("cm_C"), 2);
}

TEST_F(ListToggle, AHighlightTheProgramMovesIsTheRowSpaceActsOn)
{
    doubleClickRow("cm_Alpha");
    const QString alpha = rowKey("cm_Alpha");
    // Makes Delta the row last clicked, so that toggling by the click and toggling by the
    // highlight would give different results.
    clickRow("cm_Delta");
    clickNode(alpha);
    activate();
    // Definition from the tree highlights Alpha's row and hands the list the focus.
    QTest::keyClick(w->TreeView1->widget(), Qt::Key_D, Qt::ControlModifier);
    ASSERT_EQ(w->ListView1->selectedRow(), row("cm_Alpha"));
    ASSERT_EQ(w->focusWidget(), w->ListView1->widget());
    // Alpha is in the menu, so this takes it out. Had the space bar gone by the last click, Delta
    // would have been added instead.
    QTest::keyClick(w->ListView1->widget(), Qt::Key_Space);
    EXPECT_EQ(childTexts(files), QStringList());
    EXPECT_EQ(icon("cm_Alpha"), 2);
    EXPECT_EQ(icon("cm_Delta"), 2);
}

TEST_F(ListToggle, OtherKeysDoNothing)
{
    clickRow("cm_Alpha");
    // A also starts a type-ahead search, but the row it finds is Alpha, which is already
    // highlighted.
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_Return, Qt::Key_Delete})
        QTest::keyClick(w->ListView1->widget(), key);
    EXPECT_TRUE(childTexts(files).isEmpty());
    EXPECT_FALSE(w->Modified);
}

// Where a command double-clicked in the list goes, by what is selected in the tree.
TEST_F(ListToggle, NewItemGoesWhereTheSelectionSays)
{
    struct Case
    {
        const char *name;
        // Functions and not plain keys, because startWith() builds a new tree for each case and
        // the keys of the added items exist only after the double-clicks.
        std::function<QString()> select;
        std::function<QString()> menu;
        QStringList expected;
    };
    const QStringList top{"&Files",         "&Mark",     "&Commands",  "&Net", "Sho&w",
                          "C&onfiguration", "STARTMENU", "HELP_BREAK", "&Help"};
    const std::vector<Case> cases{
        {"a menu: as its last item",
         [this] { return files; },
         [this] { return files; },
         {"Alpha command", "Beta; with a semicolon", "Delta command"}},
        {"a command: right after it",
         [this] { return w->TreeView1->childKeys(files)[0]; },
         [this] { return files; },
         {"Alpha command", "Delta command", "Beta; with a semicolon"}},
        {"the last command: right after it",
         [this] { return w->TreeView1->childKeys(files)[1]; },
         [this] { return files; },
         {"Alpha command", "Beta; with a semicolon", "Delta command"}},
        {"the root: at the end of the top level", [this] { return w->RootNode; },
         [this] { return w->RootNode; }, top + QStringList{"Delta command"}},
        {"a marker: right after it", [this] { return startMarker; }, [this] { return w->RootNode; },
         top.mid(0, 7) + QStringList{"Delta command"} + top.mid(7)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        startWith(sampleCommands);
        doubleClickRow("cm_Alpha");
        doubleClickRow("cm_Beta");
        clickNode(c.select());
        doubleClickRow("cm_Delta");
        EXPECT_EQ(childTexts(c.menu()), c.expected);
        // The new item becomes the selected one, which is what makes the next addition land right
        // after it.
        EXPECT_EQ(w->SelectedNode, rowKey("cm_Delta"));
    }
}

TEST_F(ListToggle, SuccessiveDoubleClicksBuildARunInListOrder)
{
    // Only the first addition goes by the menu. Each later one follows the item just added, so the
    // run comes out in the order of the clicks.
    clickNode(mark);
    for (const char *name : {"cm_Alpha", "cm_Beta", "cm_Delta", "cm_Gamma"})
        doubleClickRow(name);
    EXPECT_EQ(
        childTexts(mark),
        (QStringList{"Alpha command", "Beta; with a semicolon", "Delta command", "Gamma command"}));
    EXPECT_EQ(w->CurrentMenu, mark);
    // Four items were added to a counter that began at 10.
    EXPECT_EQ(w->KeyCounter, 14);
    EXPECT_TRUE(childTexts(files).isEmpty());
}

TEST_F(ListToggle, TakingOutSelectsANeighbourAndLeavesOtherRowsAlone)
{
    for (const char *name : {"cm_Alpha", "cm_Beta", "cm_Gamma"})
        doubleClickRow(name);
    const QString gamma = rowKey("cm_Gamma");
    doubleClickRow("cm_Beta");
    EXPECT_EQ(childTexts(files), (QStringList{"Alpha command", "Gamma command"}));
    // The item after the removed one takes over the selection.
    EXPECT_EQ(w->SelectedNode, gamma);
    EXPECT_EQ(icon("cm_Alpha"), 1);
    EXPECT_EQ(icon("cm_Gamma"), 1);
    EXPECT_EQ(colour("cm_Gamma"), blue);
}

// While a copy made by Repeat stays in the menu, the row says so: taking one
// copy out links the row to the other, and only the last one's going unmarks it.
TEST_F(ListToggle, TakingOutOneOfTwoCopiesKeepsTheRowMarkedOnTheOther)
{
    // Both ways to toggle must treat copies alike. The space bar needs a click first to make Alpha
    // the highlighted row.
    const std::vector<std::pair<const char *, std::function<void()>>> gestures{
        {"double-click", [this] { doubleClickRow("cm_Alpha"); }},
        {"space bar",
         [this] {
             clickRow("cm_Alpha");
             QTest::keyClick(w->ListView1->widget(), Qt::Key_Space);
         }},
    };
    for (const auto &[name, toggle] : gestures) {
        SCOPED_TRACE(name);
        // The second round runs in the same window. The row then still holds the key of a removed
        // copy, but it is unmarked, so this adds a new item.
        doubleClickRow("cm_Alpha");
        const QString first = rowKey("cm_Alpha");
        clickNode(first);
        // Repeat copies the selected item and selects the copy, whose key is then read from
        // SelectedNode.
        w->mnueditRepeat->trigger();
        const QString copy = w->SelectedNode;
        ASSERT_NE(copy, first);
        // A caption of its own makes it visible which of the two items the row takes its text
        // from.
        w->TreeView1->setText(copy, "Alpha again");

        toggle();
        EXPECT_FALSE(w->TreeView1->exists(first));
        ASSERT_EQ(childTexts(files), QStringList{"Alpha again"});
        EXPECT_EQ(icon("cm_Alpha"), 1);
        EXPECT_EQ(colour("cm_Alpha"), blue);
        // The row now points to the remaining copy, so the next toggle removes that one.
        EXPECT_EQ(rowKey("cm_Alpha"), copy);
        EXPECT_EQ(rowText("cm_Alpha"), "Alpha again");

        toggle();
        EXPECT_TRUE(childTexts(files).isEmpty());
        EXPECT_EQ(icon("cm_Alpha"), 2);
        EXPECT_EQ(colour("cm_Alpha"), black);
        EXPECT_EQ(rowKey("cm_Alpha"), copy);
    }
    EXPECT_EQ(prompts->beeps, 0);
}

TEST_F(ListToggle, ARowMarkedForAnItemNoLongerInTheTreeIsOnlyPutRight)
{
    doubleClickRow("cm_Alpha");
    doubleClickRow("cm_Beta");
    const QString beta = rowKey("cm_Beta");
    // Removed directly in the tree control, so the list is not told: the row stays marked and its
    // key leads to nothing.
    ASSERT_TRUE(w->TreeView1->remove(rowKey("cm_Alpha")));
    // Selects an item that is really there, to show that the toggle does not take out the
    // selection in place of the lost one.
    clickNode(beta);
    const int nodes = w->TreeView1->count();
    // The toggle finds no item to remove, so it only clears the mark; it neither adds a new item
    // nor touches another.
    doubleClickRow("cm_Alpha");
    EXPECT_EQ(w->TreeView1->count(), nodes);
    EXPECT_TRUE(w->TreeView1->exists(beta));
    EXPECT_EQ(icon("cm_Alpha"), 2);
    EXPECT_EQ(colour("cm_Alpha"), black);
    // Next time the row is in the not-in-the-menu state, so it adds again.
    doubleClickRow("cm_Alpha");
    // Beta is still selected, so the new Alpha item lands after it.
    EXPECT_EQ(childTexts(files), (QStringList{"Beta; with a semicolon", "Alpha command"}));
}

TEST_F(ListToggle, NothingToToggleOrNoPlaceToAddBeeps)
{
    struct Case
    {
        const char *name;
        // Puts the window into a state in which a toggle cannot go through.
        std::function<void()> arrange;
    };
    const std::vector<Case> cases{
        {"no current row", [this] { w->CurrentItem.reset(); }},
        {"a current row that was removed", [this] { w->CurrentItem = 999999; }},
        {"no selected item", [this] { w->SelectedNode.clear(); }},
        {"a selected item no longer in the tree",
         [this] { w->SelectedNode = "key_0000000099_cm_Alpha,300"; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        startWith(sampleCommands);
        c.arrange();
        const int beeps = prompts->beeps;
        const int nodes = w->TreeView1->count();
        // Called directly, because a real click on a row would choose a current row again and undo
        // what arrange() set up.
        w->ListView1_DblClick();
        EXPECT_EQ(prompts->beeps, beeps + 1);
        EXPECT_EQ(w->TreeView1->count(), nodes);
        EXPECT_FALSE(w->Modified);
        EXPECT_EQ(icon("cm_Alpha"), 2);
        // A refused toggle must not use up a key number either.
        EXPECT_EQ(w->KeyCounter, 10);
    }
}

TEST_F(ListToggle, DoubleClickOnAnEmptyListBeeps)
{
    // A line in this form is a heading and makes no row, so the list stays empty.
    startWith("[____ nothing but a heading ____]\r\n");
    ASSERT_EQ(w->ListView1->count(), 0);
    doubleClickAt(QPoint(20, 20));
    QTest::keyClick(w->ListView1->widget(), Qt::Key_Space);
    // One beep for the double-click and one for the space bar.
    EXPECT_EQ(prompts->beeps, 2);
    // The root and its nine top-level entries, with nothing added.
    EXPECT_EQ(w->TreeView1->count(), 10);
    EXPECT_FALSE(w->Modified);
}

TEST_F(ListToggle, DoubleQuotesOfADescriptionBecomeSingleQuotesInTheCaption)
{
    startWith("cm_Quote=5;Say \"hello\" twice\r\n");
    doubleClickRow("cm_Quote");
    // Only the caption in the tree is changed; the row in the list keeps the description as it was
    // loaded.
    EXPECT_EQ(childTexts(files), QStringList{"Say 'hello' twice"});
    EXPECT_EQ(rowText("cm_Quote"), "Say \"hello\" twice");
}

namespace {
// Edits row texts in place. editRow() clicks the row, makes the window active so that it takes
// keys, opens the editor with F2 and commits the new text.
class ListLabelEdit : public ListWindowTest
{
protected:
    // Types into the open in-place editor and commits the edit.
    void type(const QString &text) { ASSERT_TRUE(typeLabel(w->ListView1->widget(), text)); }

    void editRow(const QString &name, const QString &text)
    {
        clickRow(name);
        activate();
        QTest::keyClick(w->ListView1->widget(), Qt::Key_F2);
        type(text);
    }
};
} // namespace

TEST_F(ListLabelEdit, EditingARowInTheMenuRenamesItsItem)
{
    doubleClickRow("cm_Alpha");
    const QString item = rowKey("cm_Alpha");
    w->Modified = false;
    editRow("cm_Alpha", "First letter");
    EXPECT_EQ(rowText("cm_Alpha"), "First letter");
    EXPECT_EQ(w->TreeView1->text(item), "First letter");
    EXPECT_TRUE(w->Modified);
}

TEST_F(ListLabelEdit, EditingARowNotInTheMenuChangesOnlyTheList)
{
    // Adding and then removing leaves the row unmarked but still holding the key of the removed
    // item. The edit must not follow that key into the tree.
    doubleClickRow("cm_Alpha");
    doubleClickRow("cm_Alpha");
    w->Modified = false;
    editRow("cm_Alpha", "First letter");
    EXPECT_EQ(rowText("cm_Alpha"), "First letter");
    for (const QString &key : w->TreeView1->keysInOrder())
        EXPECT_NE(w->TreeView1->text(key), "First letter");
    // A text changed only in the list counts as a modification too.
    EXPECT_TRUE(w->Modified);
}

TEST_F(ListLabelEdit, RenameChangesTheItemOfTheEditedRowNotOfTheRowLastClicked)
{
    doubleClickRow("cm_Alpha");
    doubleClickRow("cm_Beta");
    const QString alpha = rowKey("cm_Alpha");
    const QString beta = rowKey("cm_Beta");
    clickRow("cm_Alpha");
    // Moves the highlight without a click, so the row last clicked and the row to be edited are
    // different.
    QTest::keyClick(w->ListView1->widget(), Qt::Key_Down);
    ASSERT_EQ(w->ListView1->selectedRow(), row("cm_Beta"));
    w->mnuEditRename->trigger();
    type("Second letter");
    EXPECT_EQ(w->TreeView1->text(beta), "Second letter");
    EXPECT_EQ(w->TreeView1->text(alpha), "Alpha command");
    EXPECT_EQ(rowText("cm_Beta"), "Second letter");
}

TEST_F(ListLabelEdit, ANewTextWithADoubleQuoteIsRefused)
{
    doubleClickRow("cm_Alpha");
    const QString item = rowKey("cm_Alpha");
    w->Modified = false;
    // A double quote is accepted in a loaded description but not in an edited text. The refusal
    // beeps once and leaves the row, the item and Modified as they were.
    editRow("cm_Alpha", "Say \"A\"");
    EXPECT_EQ(prompts->beeps, 1);
    EXPECT_EQ(rowText("cm_Alpha"), "Alpha command");
    EXPECT_EQ(w->TreeView1->text(item), "Alpha command");
    EXPECT_FALSE(w->Modified);
}

/*
 * Checks the jump between a command's row in the list and its item in the menu tree, and the
 * message box that counts both. The side clicked last decides the direction: a row click sets
 * ListActive and the jump goes to the tree, a tree click clears it and the jump goes to the list.
 * A jump that fails must leave the selection as it was. The statistics tests share the list window
 * but load a command list of their own.
 */
#include "ListWindowFixture.h"

#include <QMenu>

namespace {
class Definition : public ListWindowTest
{
protected:
    QString alpha;

    void SetUp() override
    {
        ListWindowTest::SetUp();
        // The double click adds Alpha to the menu and keys its row to the new item, so the key can
        // be read only afterwards.
        doubleClickRow("cm_Alpha");
        alpha = rowKey("cm_Alpha");
    }

    // Expects exactly one message since the test began, so it fits one failed jump per test. The
    // caller queues the answer before the jump.
    void expectCannotFind(const QString &name)
    {
        ASSERT_EQ(prompts->messages().size(), 1u);
        const auto shown = prompts->messages().back();
        EXPECT_EQ(shown.text, "Cannot find command \n\n" + name + "      \n");
        EXPECT_EQ(shown.buttons, Prompts::Buttons::Ok);
        EXPECT_EQ(shown.icon, Prompts::Icon::Information);
    }

    // The row the list itself shows as selected, which is kept apart from CurrentItem, the row its
    // commands act on.
    std::optional<ListControl::RowId> highlighted() { return w->ListView1->selectedRow(); }
};
} // namespace

TEST_F(Definition, FromTheListSelectsTheItemOfTheRow)
{
    // Moves the tree's selection away from Alpha first, so that finding it selected later is the
    // work of the command.
    clickNode(mark);
    clickRow("cm_Alpha");
    ASSERT_TRUE(w->ListActive);
    w->mnuEditDefinition->trigger();
    EXPECT_EQ(w->SelectedNode, alpha);
    EXPECT_EQ(w->TreeView1->selectedKey(), alpha);
    EXPECT_EQ(w->CurrentMenu, files);
    EXPECT_FALSE(w->ListActive);
    EXPECT_TRUE(prompts->shown.empty());
}

TEST_F(Definition, FromTheListAfterTheItemIsDeletedCannotFindTheCommand)
{
    clickNode(alpha);
    w->mnuEditDelete_Click();
    ASSERT_FALSE(w->TreeView1->exists(alpha));
    const QString selected = w->SelectedNode;
    clickRow("cm_Alpha");
    prompts->messageAnswers.push_back(Prompts::Ok);
    // The row still holds the key of the deleted item, so the jump has to notice that the item is
    // gone. The list stays the active side.
    w->ShowDefinition();
    expectCannotFind("cm_Alpha");
    EXPECT_EQ(w->SelectedNode, selected);
    EXPECT_TRUE(w->ListActive);
}

TEST_F(Definition, FromTheListOnARowNeverInTheMenuCannotFindTheCommand)
{
    clickRow("cm_Delta");
    prompts->messageAnswers.push_back(Prompts::Ok);
    w->ShowDefinition();
    expectCannotFind("cm_Delta");
}

TEST_F(Definition, FromTheListWithTheRowGoneBeeps)
{
    clickRow("cm_Delta");
    // No row has this id. Without a row there is no command name to put in a message, so a beep is
    // all that is expected.
    w->CurrentItem = 999999;
    w->ShowDefinition();
    EXPECT_EQ(prompts->beeps, 1);
    EXPECT_TRUE(prompts->messages().empty());
}

TEST_F(Definition, FromTheTreeSelectsTheRowOfTheItem)
{
    clickRow("cm_Delta");
    clickNode(alpha);
    w->mnuEditDefinition_Click();
    EXPECT_EQ(highlighted(), row("cm_Alpha"));
    EXPECT_EQ(w->focusWidget(), w->ListView1->widget());
    // The row shown and given the focus is the one the list's commands act on next.
    EXPECT_EQ(w->CurrentItem, row("cm_Alpha"));
    EXPECT_TRUE(w->ListActive);
}

TEST_F(Definition, FromTheTreeOnARepeatedCopyFindsTheCommandsRow)
{
    clickRow("cm_Delta");
    clickNode(alpha);
    w->mnueditRepeat_Click();
    // The copy has a key of its own while the row is keyed to the first Alpha, so the row has to
    // be found by the command and not by the item's key.
    ASSERT_NE(w->SelectedNode, alpha);
    w->ShowDefinition();
    EXPECT_EQ(highlighted(), row("cm_Alpha"));
    EXPECT_EQ(prompts->beeps, 0);
}

TEST_F(Definition, FromTheTreeBeepsWhereNoRowBelongs)
{
    const QString separator = addNode(files, "menuitem separator", QString(32, '-'), "separator");
    // A reference read by its number differs from the row's, so no row carries it.
    const QString byNumber = addItem(mark, "cm_Alpha,&H12C", "Alpha by number");
    // Row keys are compared in their exact letters.
    const QString capitals = addItem(mark, "CM_ALPHA,300", "Alpha in capitals");
    const QString kept = addKeptLine(mark, "MENUITEM \"Mine\", em_mine", "Mine");
    const std::vector<std::pair<const char *, QString>> cases{
        {"a menu", mark},
        {"a separator", separator},
        {"the root", w->RootNode},
        {"a marker", startMarker},
        {"a command of no row", byNumber},
        {"a command in other letters", capitals},
        {"a kept line", kept}};
    for (const auto &[name, item] : cases) {
        SCOPED_TRACE(name);
        // Each case starts from Delta highlighted, so a row selected by mistake would show. Beeps
        // add up over the loop and are therefore compared with the count just before the jump.
        clickRow("cm_Delta");
        w->TreeView1_NodeClick(item);
        const int beeps = prompts->beeps;
        w->ShowDefinition();
        EXPECT_EQ(prompts->beeps, beeps + 1);
        EXPECT_EQ(highlighted(), row("cm_Delta"));
        EXPECT_EQ(w->SelectedNode, item);
    }
    EXPECT_TRUE(prompts->messages().empty());
}

TEST_F(Definition, TheListsRightClickPopsUpItsContextMenu)
{
    EXPECT_FALSE(w->mnulvcontext->isVisible());
    clickRow("cm_Delta");
    EXPECT_FALSE(w->mnulvcontext->isVisible());
    const QPoint at = rowCentre(row("cm_Beta"));
    clickRow("cm_Beta", Qt::RightButton);
    EXPECT_TRUE(w->mnulvcontext->isVisible());
    // The row's centre is in viewport coordinates, while a popup's position is in screen
    // coordinates.
    EXPECT_EQ(w->mnulvcontext->pos(), listViewport()->mapToGlobal(at));
    ASSERT_EQ(w->mnulvcontext->actions().size(), 1);
    EXPECT_EQ(w->mnulvcontext->actions()[0]->text(), "Definition");
    // A right click is no row click.
    EXPECT_EQ(w->CurrentItem, row("cm_Delta"));
    w->mnulvcontext->close();
}

TEST_F(Definition, TheContextMenuAfterATreeClickWorksFromTheTree)
{
    clickRow("cm_Delta");
    clickNode(alpha);
    clickRow("cm_Beta", Qt::RightButton);
    ASSERT_TRUE(w->mnulvcontext->isVisible());
    // The right click on Beta leaves the tree as the active side, so the jump starts from Alpha's
    // item and highlights Alpha's row, not the one under the pointer.
    w->mnulvdefinition->trigger();
    w->mnulvcontext->close();
    EXPECT_EQ(highlighted(), row("cm_Alpha"));
    EXPECT_TRUE(prompts->messages().empty());
}

namespace {
class Statistics : public ListWindowTest
{
protected:
    // Deliberately skips the base setup: each test calls startWith with its own command list.
    void SetUp() override { }

    void expectStatistics(const QString &text)
    {
        prompts->messageAnswers.push_back(Prompts::Ok);
        w->mnuFileStatistics->trigger();
        ASSERT_EQ(prompts->messages().size(), 1u);
        const auto shown = prompts->messages().back();
        EXPECT_EQ(shown.text, text);
        EXPECT_EQ(shown.buttons, Prompts::Buttons::Ok);
        EXPECT_EQ(shown.icon, Prompts::Icon::Information);
    }
};

QByteArray commandLines(int count)
{
    QByteArray lines = "[____ Generated ____]\r\n";
    // The number is padded to three digits in the name and the description but not in the value: 7
    // gives "cm_Command007=7;Command number 007".
    for (int i = 1; i <= count; ++i)
        lines += QStringLiteral("cm_Command%1=%2;Command number %1\r\n")
                     .arg(i, 3, 10, QLatin1Char('0'))
                     .arg(i)
                     .toLatin1();
    return lines;
}
} // namespace

TEST_F(Statistics, CountsTheRowsAndTheCommandItemsWithRepeatedCopies)
{
    startWith(commandLines(500));
    ASSERT_EQ(w->ListView1->count(), 500);
    for (int i = 1; i <= 11; ++i)
        doubleClickRow(QStringLiteral("cm_Command%1").arg(i, 3, 10, QLatin1Char('0')));
    // Eleven double clicks add eleven items and Repeat adds one more copy, which makes the 12
    // expected below.
    w->mnueditRepeat_Click();
    // Neither a kept line nor the menus count.
    addKeptLine(mark, "MENUITEM \"Mine\", em_mine", "Mine");
    expectStatistics("Commands in Totalcmd.inc = 500    \n\nCommands in Main Menu = 12");
}

TEST_F(Statistics, AnEmptyListAndMenuCountNothing)
{
    startWith("[____ nothing but a heading ____]\r\n");
    expectStatistics("Commands in Totalcmd.inc = 0    \n\nCommands in Main Menu = 0");
}

TEST_F(Statistics, CountsBeyondASixteenBitNumberAreTrue)
{
    startWith(sampleCommands);
    // 32768 is one more than a signed 16-bit number can hold. The items all carry the same
    // command, so the count is of items and not of different commands.
    for (int i = 0; i < 32768; ++i)
        addItem(mark, "cm_Alpha,300", "Alpha");
    expectStatistics("Commands in Totalcmd.inc = 4    \n\nCommands in Main Menu = 32768");
}

/*
 * Tests the Repeat command, which copies the selected command or kept line to the place right
 * after it and selects the copy. SetUp puts Alpha and Beta into the Files menu. A test then
 * selects an item, runs Repeat through the menu action or its handler, and finds the result with
 * copyOf(). Items of other kinds must be refused with a message and leave the tree, the key
 * counter and the selection as they were.
 */
#include "ListWindowFixture.h"

namespace {
class Repeat : public ListWindowTest
{
protected:
    // Tree keys of the two items, read again for each test.
    QString alpha, beta;

    void SetUp() override
    {
        // The base class must run first, since the double clicks need its window and list. Their
        // order makes Alpha the first child and Beta the second.
        ListWindowTest::SetUp();
        doubleClickRow("cm_Alpha");
        doubleClickRow("cm_Beta");
        alpha = rowKey("cm_Alpha");
        beta = rowKey("cm_Beta");
        // The two insertions count as edits. Clearing the flag lets a test see that Repeat sets
        // it.
        w->Modified = false;
    }

    // The item that Repeat made: the one right after the repeated item.
    QString copyOf(const QString &item) { return w->TreeView1->next(item).value_or(QString()); }
};
} // namespace

TEST_F(Repeat, CopiesTheEditedCaptionRightAfterTheItem)
{
    // The caption now differs from the command list's text, so the copy shows which of the two was
    // used.
    w->TreeView1->setText(alpha, "My own Alpha");
    clickNode(alpha);
    w->mnueditRepeat->trigger();
    EXPECT_EQ(childTexts(files),
              (QStringList{"My own Alpha", "My own Alpha", "Beta; with a semicolon"}));
    const QString copy = copyOf(alpha);
    // A key holds a ten-digit counter and then the item tag, here name and code. SetUp leaves the
    // counter at 12, so the first copy gets 13.
    EXPECT_EQ(copy, "key_0000000013_cm_Alpha,300");
    EXPECT_EQ(w->TreeView1->image(copy), "command");
    EXPECT_EQ(w->SelectedNode, copy);
    EXPECT_EQ(w->TreeView1->selectedKey(), copy);
    EXPECT_EQ(w->CurrentMenu, files);
    EXPECT_TRUE(w->Modified);
    // The row still points at the first item.
    EXPECT_EQ(rowKey("cm_Alpha"), alpha);
    EXPECT_EQ(icon("cm_Alpha"), 1);
    // The list row keeps its own text; only the tree's caption was edited.
    EXPECT_EQ(rowText("cm_Alpha"), "Alpha command");
}

TEST_F(Repeat, TheCopyOfTheLastItemOfAMenuGoesRightAfterIt)
{
    clickNode(beta);
    // The copy always goes after the item, whatever the next insertion would do.
    w->InsertRelation = TreeControl::Child;
    w->mnueditRepeat_Click();
    EXPECT_EQ(childTexts(files),
              (QStringList{"Alpha command", "Beta; with a semicolon", "Beta; with a semicolon"}));
    // Had Repeat obeyed InsertRelation, the copy would lie under Beta and not beside it.
    EXPECT_TRUE(w->TreeView1->childKeys(beta).empty());
}

TEST_F(Repeat, RepeatingTheCopyMakesAThird)
{
    clickNode(alpha);
    w->mnueditRepeat_Click();
    // The first Repeat selected its copy, so this one repeats the copy. The counter goes from 12
    // to 14.
    w->mnueditRepeat_Click();
    EXPECT_EQ(
        childTexts(files),
        (QStringList{"Alpha command", "Alpha command", "Alpha command", "Beta; with a semicolon"}));
    EXPECT_EQ(w->KeyCounter, 14);
}

TEST_F(Repeat, RefusesEveryItemThatIsNoCommand)
{
    const QString separator = addNode(files, "menuitem separator", QString(32, '-'), "separator");
    const std::vector<std::pair<const char *, QString>> refused{{"a menu", mark},
                                                                {"a separator", separator},
                                                                {"the root", w->RootNode},
                                                                {"the start menu", startMarker},
                                                                {"the help break", helpBreak}};
    for (const auto &[name, item] : refused) {
        SCOPED_TRACE(name);
        w->TreeView1_NodeClick(item);
        prompts->messageAnswers.push_back(Prompts::Ok);
        // Taken after the item is selected and just before Repeat, so that a difference can come
        // only from Repeat. A refusal must not use up a key either.
        const int nodes = w->TreeView1->count();
        const qint32 counter = w->KeyCounter;
        w->Modified = false;
        w->mnueditRepeat_Click();
        ASSERT_EQ(prompts->messages().size(), 1u);
        const auto shown = prompts->messages().back();
        EXPECT_EQ(shown.text, "Sorry you cannot repeat this item");
        EXPECT_EQ(shown.buttons, Prompts::Buttons::Ok);
        EXPECT_EQ(shown.icon, Prompts::Icon::Information);
        EXPECT_EQ(shown.title, "Menuvell");
        EXPECT_EQ(w->TreeView1->count(), nodes);
        EXPECT_EQ(w->KeyCounter, counter);
        EXPECT_FALSE(w->Modified);
        EXPECT_EQ(w->SelectedNode, item);
        EXPECT_EQ(rowKey("cm_Alpha"), alpha);
        EXPECT_EQ(icon("cm_Alpha"), 1);
        // Each pass expects exactly one message, so those already shown are removed.
        prompts->shown.clear();
    }
}

// The copy's item tag: resolved again by name, or kept when the name has left the list.
TEST_F(Repeat, TheCopyCarriesTheCommandResolvedAgainByName)
{
    struct Case
    {
        const char *tag;
        const char *copyTag;
    };
    // The name is looked up without regard to case but copied as the item spells it. The code
    // comes from the list in decimal: &H64 is 6 * 16 + 4 = 100. cm_Gone is not in the list, so its
    // 777 stays.
    const Case cases[] = {
        {"cm_Gamma,100", "cm_Gamma,100"},
        {"CM_GAMMA,100", "CM_GAMMA,100"},
        {"cm_Gamma,&H64", "cm_Gamma,100"},
        {"cm_Gone,777", "cm_Gone,777"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tag);
        const QString item = addItem(mark, c.tag, "read from a file");
        w->TreeView1_NodeClick(item);
        w->mnueditRepeat_Click();
        const QString copy = copyOf(item);
        EXPECT_EQ(nodekey::itemTag(copy), c.copyTag);
        EXPECT_EQ(w->TreeView1->text(copy), "read from a file");
        EXPECT_EQ(w->SelectedNode, copy);
    }
    // Even the name that is not found is copied without a beep.
    EXPECT_EQ(prompts->beeps, 0);
}

TEST_F(Repeat, AKeptLineIsCopiedAsItIs)
{
    // The comma inside the quotes must not split the line when it is copied.
    const QString line = "MENUITEM \"Mine, too\", em_mine";
    const QString kept = addKeptLine(mark, line, "Mine, too");
    w->TreeView1_NodeClick(kept);
    w->mnueditRepeat_Click();
    const QString copy = copyOf(kept);
    ASSERT_FALSE(copy.isEmpty());
    // The keys differ by their counter, while the tags after it must be equal.
    EXPECT_NE(copy, kept);
    EXPECT_EQ(nodekey::itemTag(copy), nodekey::itemTag(kept));
    EXPECT_EQ(w->TreeView1->text(copy), "Mine, too");
    EXPECT_EQ(w->TreeView1->image(copy), "unresolved");
    // The tool tip holds the full line, of which the tree's text shows just the caption.
    EXPECT_EQ(w->TreeView1->toolTip(copy), line);
    EXPECT_EQ(w->SelectedNode, copy);
    EXPECT_TRUE(w->Modified);
    EXPECT_TRUE(prompts->messages().empty());
}

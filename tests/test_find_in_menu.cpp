/*
 * Drives the search in the menu tree by its keys: Ctrl+Shift+E asks for a text, F3 goes to the
 * next match and Shift+F3 to the previous one. The fixture adds known items to the default menu,
 * and the tests queue an answer for the input box before sending the key that opens it. They then
 * check which node is selected and how often the search beeped.
 */
#include "FilterFixture.h"

namespace {
// The default menu with a few items to find: "Find me one" in "&Files", and
// "find ME two" in a submenu of the second top-level menu.
class FindInMenu : public FilterTest
{
protected:
    QString one, deep, two, last;

    void SetUp() override
    {
        FilterTest::SetUp();
        one = addItem(files, "cm_PackFiles,508", "Find me one");
        deep = addNode(mark, "popup", "Deep", "closedmenu", "openedmenu");
        two = addItem(deep, "cm_FtpConnect,&H226", "find ME two");
        last = addItem(help, "cm_Exit,24340", "E&xit");
        // A search goes on from the selected node, so the tests start at the root, above the added
        // items.
        w->TreeView1_NodeClick(w->RootNode);
    }

    void find(const QString &text)
    {
        // The answer must be queued first, because the input box takes it while the key press is
        // being handled.
        prompts->inputAnswers.push_back(text);
        QTest::keyClick(w->TreeView1->widget(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    }
    void press(Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(w->TreeView1->widget(), Qt::Key_F3, modifiers);
    }

    // The window's own record and the tree's selection must name the same node, and the list must
    // not be the active side.
    void expectSelected(const QString &key)
    {
        EXPECT_EQ(w->SelectedNode, key) << w->TreeView1->text(w->SelectedNode)->toStdString();
        EXPECT_EQ(w->TreeView1->selectedKey(), key);
        EXPECT_NE(w->TreeView1->colours(key), TreeControl::Colours::Plain);
        EXPECT_FALSE(w->ListActive);
    }
};
} // namespace

TEST_F(FindInMenu, FindsTheNextMatchInTreeOrderAndWrapsAround)
{
    find("find me");
    ASSERT_EQ(prompts->shown.back().kind, "input");
    EXPECT_EQ(prompts->shown.back().text, "Find in the menu:");
    expectSelected(one);
    press();
    expectSelected(two);
    EXPECT_EQ(w->TreeView1->expanded(deep), true) << "the menus above it open";
    EXPECT_EQ(w->TreeView1->expanded(mark), true);
    EXPECT_EQ(w->CurrentMenu, deep);
    press();
    expectSelected(one);
    press(Qt::ShiftModifier);
    expectSelected(two);
    press(Qt::ShiftModifier);
    expectSelected(one);
    EXPECT_EQ(prompts->beeps, 0);

    // The box offers the last text again.
    find("deep");
    EXPECT_EQ(prompts->shown.back().file.fileName, "find me");
    expectSelected(deep);
}

TEST_F(FindInMenu, UsesTheFiltersRules)
{
    struct Case
    {
        const char *text;
        QString *expected;
    };
    QString exitItem = last;
    // Codes are compared by value: &H226 is 2*256 + 2*16 + 6 = 550, so both $226 and 550 find it,
    // and &H5F14 is 24340. Words match in any order and in either case.
    const Case cases[] = {
        {"ME find two", &two}, {"exit", &exitItem},   {"cm_packfiles", &one}, {"$226", &two},
        {"550", &two},         {"&H5F14", &exitItem}, {"one   find", &one},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // Back to the root, so that no case depends on where the one before it ended.
        w->TreeView1_NodeClick(w->RootNode);
        find(QString::fromUtf8(c.text));
        expectSelected(*c.expected);
    }
    EXPECT_EQ(prompts->beeps, 0);
}

TEST_F(FindInMenu, NoMatchBeepsAndLeavesTheSelection)
{
    clickNode(one);
    find("zebra");
    EXPECT_EQ(prompts->beeps, 1);
    expectSelected(one);
    // The text is kept even though it found nothing, so F3 searches for it again and beeps a
    // second time.
    press();
    EXPECT_EQ(prompts->beeps, 2);

    // The only match is the selection itself: found again after the wrap.
    find("one");
    expectSelected(one);
    press();
    expectSelected(one);
    EXPECT_EQ(prompts->beeps, 2);
}

TEST_F(FindInMenu, F3WithNoTextYetAsksForOne)
{
    prompts->inputAnswers.push_back(QString("two"));
    press();
    ASSERT_EQ(prompts->shown.size(), 1u);
    EXPECT_EQ(prompts->shown[0].kind, "input");
    expectSelected(two);

    // A cancelled or empty box finds nothing and keeps the last text.
    for (const std::optional<QString> &answer :
         {std::optional<QString>(), std::optional<QString>("  ")}) {
        // An empty optional stands for Cancel; the two blanks count as no text.
        prompts->inputAnswers.push_back(answer);
        QTest::keyClick(w->TreeView1->widget(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        expectSelected(two);
    }
    press();
    expectSelected(two);
    EXPECT_EQ(prompts->beeps, 0);
}

TEST_F(FindInMenu, AMatchInMenusPastTheExpansionLimitIsSelectedInsideItsClosedMenu)
{
    QString parent = files;
    std::vector<QString> chain;
    // Five levels more than the limit, so the outermost menu opens while the innermost stays
    // closed.
    for (int depth = 0; depth < TreeControl::maxExpandedDepth + 5; ++depth) {
        parent = addNode(parent, "popup", "Level", "closedmenu", "openedmenu");
        chain.push_back(parent);
    }
    const QString bottom = addItem(parent, "cm_Copy,3101", "At the bottom");
    find("bottom");
    expectSelected(bottom);
    EXPECT_EQ(w->TreeView1->expanded(chain.front()), true);
    EXPECT_EQ(w->TreeView1->expanded(chain.back()), false);
    press(Qt::ShiftModifier);
    expectSelected(bottom);
}

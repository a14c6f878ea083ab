#include "controls/TreeControl.h"

#include "TestPrinters.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {
// root
//   a
//     a1
//     a2
//   b
struct Tree : ::testing::Test
{
    TreeControl tree;
    void SetUp() override
    {
        ASSERT_TRUE(tree.add(std::nullopt, TreeControl::Child, "root", "Root", "root"));
        ASSERT_TRUE(tree.add(QString("root"), TreeControl::Child, "a", "A", "closedmenu"));
        ASSERT_TRUE(tree.add(QString("root"), TreeControl::Child, "b", "B", "closedmenu"));
        ASSERT_TRUE(tree.add(QString("a"), TreeControl::Child, "a1", "A1", "command"));
        ASSERT_TRUE(tree.add(QString("a"), TreeControl::Child, "a2", "A2", "command"));
    }
    std::vector<QString> children(const QString &key) { return tree.childKeys(key); }
};
} // namespace

TEST_F(Tree, RelationshipsPlaceNewNodes)
{
    EXPECT_TRUE(tree.add(QString("a1"), TreeControl::Next, "after", "", ""));
    EXPECT_TRUE(tree.add(QString("a1"), TreeControl::Previous, "before", "", ""));
    EXPECT_EQ(children("a"), (std::vector<QString>{"before", "a1", "after", "a2"}));
    // A key in use or a missing relative is refused.
    EXPECT_FALSE(tree.add(QString("root"), TreeControl::Child, "a1", "", ""));
    EXPECT_FALSE(tree.add(QString("nowhere"), TreeControl::Child, "x", "", ""));
    EXPECT_FALSE(tree.exists("x"));
}

TEST_F(Tree, LinksOfNodes)
{
    EXPECT_EQ(tree.parent("a1"), QString("a"));
    EXPECT_EQ(tree.parent("root"), std::nullopt);
    EXPECT_EQ(tree.child("a"), QString("a1"));
    EXPECT_EQ(tree.child("b"), std::nullopt);
    EXPECT_EQ(tree.children("a"), 2);
    EXPECT_EQ(tree.next("a1"), QString("a2"));
    EXPECT_EQ(tree.next("a2"), std::nullopt);
    EXPECT_EQ(tree.previous("a2"), QString("a1"));
    EXPECT_EQ(tree.previous("a1"), std::nullopt);
    EXPECT_EQ(tree.firstSibling("b"), QString("a"));
    EXPECT_EQ(tree.lastSibling("a"), QString("b"));
    EXPECT_EQ(tree.firstSibling("root"), QString("root"));
    // Any property of no node fails.
    EXPECT_EQ(tree.text("missing"), std::nullopt);
    EXPECT_FALSE(tree.setText("missing", "x"));
    EXPECT_EQ(tree.next("missing"), std::nullopt);
}

TEST_F(Tree, EnumerationFollowsTheOrderOfAdding)
{
    tree.add(QString("a1"), TreeControl::Previous, "first", "", "");
    EXPECT_EQ(tree.keysInOrder(), (std::vector<QString>{"root", "a", "b", "a1", "a2", "first"}));
    tree.remove("a");
    EXPECT_EQ(tree.keysInOrder(), (std::vector<QString>{"root", "b"}));
    EXPECT_EQ(tree.count(), 2);
}

TEST_F(Tree, RemoveTakesTheSubtree)
{
    EXPECT_TRUE(tree.remove("a"));
    EXPECT_FALSE(tree.exists("a1"));
    EXPECT_FALSE(tree.exists("a2"));
    EXPECT_FALSE(tree.remove("a"));
    // The freed keys can be used again.
    EXPECT_TRUE(tree.add(QString("root"), TreeControl::Child, "a1", "", ""));
}

TEST_F(Tree, SetParentMovesSubtreeToTheFront)
{
    EXPECT_TRUE(tree.setParent("a", "b"));
    EXPECT_EQ(children("root"), (std::vector<QString>{"b"}));
    EXPECT_EQ(children("b"), (std::vector<QString>{"a"}));
    EXPECT_EQ(children("a"), (std::vector<QString>{"a1", "a2"}));
    EXPECT_TRUE(tree.setParent("a2", "b"));
    EXPECT_EQ(children("b"), (std::vector<QString>{"a2", "a"}));
}

TEST_F(Tree, SetParentRefusesItsOwnSubtree)
{
    EXPECT_FALSE(tree.setParent("a", "a"));
    EXPECT_FALSE(tree.setParent("a", "a1"));
    EXPECT_FALSE(tree.setParent("root", "a2"));
    EXPECT_EQ(children("a"), (std::vector<QString>{"a1", "a2"}));
}

TEST_F(Tree, ExpansionSurvivesAMove)
{
    tree.setExpanded("a", true);
    tree.setParent("a", "b");
    EXPECT_EQ(tree.expanded("a"), true);
    EXPECT_TRUE(tree.widget()->topLevelItem(0)->child(0)->child(0)->isExpanded());
}

TEST_F(Tree, SelectingRaisesNoNodeClick)
{
    int clicks = 0;
    QObject::connect(&tree, &TreeControl::nodeClick, [&](const QString &) { ++clicks; });
    EXPECT_TRUE(tree.setSelected("a2"));
    EXPECT_EQ(tree.selectedKey(), QString("a2"));
    EXPECT_FALSE(tree.setSelected("missing"));
    EXPECT_EQ(clicks, 0);
}

TEST(TreeControlDepth, DeepChainsAreRemovedWithoutRecursion)
{
    TreeControl tree;
    tree.add(std::nullopt, TreeControl::Child, "k0", "", "");
    for (int i = 1; i < 200000; ++i)
        tree.add(QString("k%1").arg(i - 1), TreeControl::Child, QString("k%1").arg(i), "", "");
    tree.remove("k1");
    EXPECT_EQ(tree.count(), 1);
    for (int i = 1; i < 200000; ++i)
        tree.add(QString("k%1").arg(i - 1), TreeControl::Child, QString("k%1").arg(i), "", "");
    tree.clear();
    EXPECT_EQ(tree.count(), 0);
    for (int i = 0; i < 200000; ++i)
        tree.add(i ? std::optional<QString>(QString("k%1").arg(i - 1)) : std::nullopt,
                 TreeControl::Child, QString("k%1").arg(i), "", "");
    // Destroying the control with the chain in it must not overflow the stack either.
}

TEST_F(Tree, ATooltipShowsItsTextExactlyNeverAsMarkup)
{
    const QString line = "MENUITEM \"<b>Tools</b>\",  cm_Gone & more";
    ASSERT_TRUE(tree.setToolTip("root", line));
    QAbstractItemView *view = tree.widget();
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    const QPoint at = view->visualRect(view->model()->index(0, 0)).center();
    QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &help);
    EXPECT_EQ(QToolTip::text(),
              "<p style='white-space:pre'>MENUITEM &quot;&lt;b&gt;Tools&lt;/b&gt;"
              "&quot;,  cm_Gone &amp; more</p>");
    // The node keeps the line itself, which a move or a repeat copies.
    EXPECT_EQ(tree.toolTip("root"), line);
    QToolTip::hideText();
}

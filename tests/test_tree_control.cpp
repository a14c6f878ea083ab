/*
 * Exercises the tree control through its string keys: adding, linking, moving, removing,
 * selecting, drawing, tooltips, label editing and the changes it reports. A small fixture builds
 * five nodes; a second one on top of it gathers the reported changes in a list. The main test
 * there compares the reports field by field, then plays them backwards and expects a textual
 * snapshot of the tree to match the one taken before. That needs the records in a report to carry
 * both a node's place among its siblings and its place in the order of adding. The remaining tests
 * cover very deep chains and the lookup of nodes among thousands of keys.
 */
#include "controls/TreeControl.h"

#include "ShownToolTip.h"
#include "TestPictures.h"
#include "TestPrinters.h"
#include "WindowHelpers.h"
#include "rules/NodeKey.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QSet>
#include <QTest>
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
        // Nodes are added in the order root, a, b, a1, a2, which differs from the order they are
        // shown in, with b last. Tests on the order of adding rely on that difference.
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
    // With Next and Previous the given node becomes a sibling; with Child it becomes the parent.
    // Both new nodes therefore land under "a", on either side of a1.
    EXPECT_TRUE(tree.add(QString("a1"), TreeControl::Next, "after", "", ""));
    EXPECT_TRUE(tree.add(QString("a1"), TreeControl::Previous, "before", "", ""));
    EXPECT_EQ(children("a"), (std::vector<QString>{"before", "a1", "after", "a2"}));
    // A key in use or a missing relative is refused.
    EXPECT_FALSE(tree.add(QString("root"), TreeControl::Child, "a1", "", ""));
    EXPECT_FALSE(tree.add(QString("nowhere"), TreeControl::Child, "x", "", ""));
    // A refused add must leave nothing behind, not even a node without a place.
    EXPECT_FALSE(tree.exists("x"));
}

TEST_F(Tree, LinksOfNodes)
{
    EXPECT_EQ(tree.parent("a1"), QString("a"));
    EXPECT_EQ(tree.parent("root"), std::nullopt);
    // Asking for a child gives the first one, and nothing for a node without children. The number
    // of children is a separate question.
    EXPECT_EQ(tree.child("a"), QString("a1"));
    EXPECT_EQ(tree.child("b"), std::nullopt);
    EXPECT_EQ(tree.children("a"), 2);
    EXPECT_EQ(tree.next("a1"), QString("a2"));
    EXPECT_EQ(tree.next("a2"), std::nullopt);
    EXPECT_EQ(tree.previous("a2"), QString("a1"));
    EXPECT_EQ(tree.previous("a1"), std::nullopt);
    // Asked of a node at the end, these give the far end of its row of siblings. The root has no
    // siblings and is its own first one.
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
    // Placed in front of a1, yet added last, so it comes last in the enumeration.
    tree.add(QString("a1"), TreeControl::Previous, "first", "", "");
    EXPECT_EQ(tree.keysInOrder(), (std::vector<QString>{"root", "a", "b", "a1", "a2", "first"}));
    tree.remove("a");
    // With "a" go a1, a2 and "first", four of the six nodes. The two that stay keep their order.
    EXPECT_EQ(tree.keysInOrder(), (std::vector<QString>{"root", "b"}));
    EXPECT_EQ(tree.count(), 2);
}

TEST_F(Tree, RemoveTakesTheSubtree)
{
    EXPECT_TRUE(tree.remove("a"));
    EXPECT_FALSE(tree.exists("a1"));
    EXPECT_FALSE(tree.exists("a2"));
    // The second removal finds no such node and has to say so.
    EXPECT_FALSE(tree.remove("a"));
    // The freed keys can be used again.
    EXPECT_TRUE(tree.add(QString("root"), TreeControl::Child, "a1", "", ""));
}

TEST_F(Tree, SetParentMovesSubtreeToTheFront)
{
    // A move takes the whole subtree along: a1 and a2 stay under "a" in their order.
    EXPECT_TRUE(tree.setParent("a", "b"));
    EXPECT_EQ(children("root"), (std::vector<QString>{"b"}));
    EXPECT_EQ(children("b"), (std::vector<QString>{"a"}));
    EXPECT_EQ(children("a"), (std::vector<QString>{"a1", "a2"}));
    EXPECT_TRUE(tree.setParent("a2", "b"));
    // a2 comes in front of "a", which was there before it: setParent puts the moved node first,
    // not last.
    EXPECT_EQ(children("b"), (std::vector<QString>{"a2", "a"}));
}

TEST_F(Tree, SetParentRefusesItsOwnSubtree)
{
    // Putting a node under itself or under one of its descendants would cut that part off from the
    // tree as a ring. The three cases are the node itself, its child, and the root under a
    // grandchild.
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
    // The control's own answer and the view's state are checked apart, since the view could have
    // folded the node while the control still calls it expanded.
    EXPECT_TRUE(tree.widget()->isExpanded(tree.modelIndex("a")));
}

TEST_F(Tree, SelectingRaisesNoNodeClick)
{
    int clicks = 0;
    // Selecting from code must stay silent, or a program that sets the selection would set off its
    // own click handling. The refused selection of a missing key must be silent too.
    QObject::connect(&tree, &TreeControl::nodeClick, [&](const QString &) { ++clicks; });
    EXPECT_TRUE(tree.setSelected("a2"));
    EXPECT_EQ(tree.selectedKey(), QString("a2"));
    EXPECT_FALSE(tree.setSelected("missing"));
    EXPECT_EQ(clicks, 0);
}

TEST(TreeControlPictures, TheCurrentNodeShowsItsSelectedPictureAndAWarningShowsBeforeEither)
{
    const QStringList keys{"closed", "open", "warning", "command"};
    ImageList images = plainPictures(int(keys.size()));
    // Pictures in the list are counted from 1, while the key names are counted from 0.
    for (int i = 0; i < keys.size(); ++i)
        ASSERT_TRUE(images.setKey(i + 1, keys[i]));
    // Gives the flat colour the picture for a key is expected to have. With four keys the hues are
    // 0, 90, 180 and 270, so no two pictures share a colour.
    const auto colourOf = [&](const QString &key) {
        return QColor::fromHsv(int(keys.indexOf(key)) * 360 / int(keys.size()), 200, 200).rgb();
    };
    TreeControl tree;
    tree.setImageList(&images);
    // A menu, an item without a selected picture, a warned menu, and a menu
    // whose selected picture is not in the list.
    const QStringList nodes{"menu", "item", "warned", "lost"};
    ASSERT_TRUE(tree.add(std::nullopt, TreeControl::Child, "menu", "Menu", "closed", "open"));
    ASSERT_TRUE(tree.add(std::nullopt, TreeControl::Child, "item", "Item", "command"));
    ASSERT_TRUE(tree.add(std::nullopt, TreeControl::Child, "warned", "Warned", "closed", "open"));
    // "gone" is not among the keys of the list. While this node is current it must show no
    // picture, instead of falling back to its ordinary one.
    ASSERT_TRUE(tree.add(std::nullopt, TreeControl::Child, "lost", "Lost", "closed", "gone"));
    ASSERT_TRUE(tree.setWarning("warned", "No such command"));
    tree.widget()->resize(300, 200);

    // The pictures shown on the rows of nodes, in order, while each is current;
    // an empty name for no picture.
    const std::vector<std::pair<QString, QStringList>> cases{
        {"menu", {"open", "command", "warning", "closed"}},
        {"item", {"closed", "command", "warning", "closed"}},
        {"warned", {"closed", "command", "warning", "closed"}},
        {"lost", {"closed", "command", "warning", ""}},
    };
    for (const auto &[current, shown] : cases) {
        SCOPED_TRACE(current.toStdString());
        ASSERT_TRUE(tree.setSelected(current));
        // Draws the rows into an image, so the test sees what is painted and not just what the
        // model hands out.
        const QImage drawn = tree.widget()->viewport()->grab().toImage();
        for (int i = 0; i < nodes.size(); ++i) {
            SCOPED_TRACE(nodes[i].toStdString());
            // The row is cut to the image, since pixels outside it cannot be read. An empty result
            // would mean the row is out of sight, and the checks below would look at nothing.
            const QRect row
                = tree.widget()->visualRect(tree.modelIndex(nodes[i])).intersected(drawn.rect());
            ASSERT_FALSE(row.isEmpty());
            // Gathers the colours found on the row. Finding a picture's exact colour among them
            // means that it was drawn.
            QSet<QRgb> colours;
            for (int y = row.top(); y <= row.bottom(); ++y)
                for (int x = row.left(); x <= row.right(); ++x)
                    colours.insert(drawn.pixel(x, y));
            // Goes through the four pictures, so a wrong one drawn beside the right one fails as
            // well. An empty expected name equals none of them, which demands a row without
            // pictures.
            for (const QString &picture : keys)
                EXPECT_EQ(colours.contains(colourOf(picture)), picture == shown[i])
                    << picture.toStdString();
        }
    }
}

TEST(TreeControlDepth, DeepChainsAreRemovedWithoutRecursion)
{
    // A chain of 200000 nodes, each the child of the one before. One call per level would use up
    // the stack, so removing, clearing and destroying the tree each have to get by without that.
    TreeControl tree;
    tree.add(std::nullopt, TreeControl::Child, "k0", "", "");
    for (int i = 1; i < 200000; ++i)
        tree.add(QString("k%1").arg(i - 1), TreeControl::Child, QString("k%1").arg(i), "", "");
    // Takes the whole chain below k0 in one removal, which leaves a single node.
    tree.remove("k1");
    EXPECT_EQ(tree.count(), 1);
    // Builds the chain again under the same keys, so the removal must have freed them.
    for (int i = 1; i < 200000; ++i)
        tree.add(QString("k%1").arg(i - 1), TreeControl::Child, QString("k%1").arg(i), "", "");
    tree.clear();
    EXPECT_EQ(tree.count(), 0);
    // After clear even k0 is gone, so this time the first node goes to the top with no relative.
    for (int i = 0; i < 200000; ++i)
        tree.add(i ? std::optional<QString>(QString("k%1").arg(i - 1)) : std::nullopt,
                 TreeControl::Child, QString("k%1").arg(i), "", "");
    // Destroying the control with the chain in it must not overflow the stack either.
}

TEST_F(Tree, ATooltipShowsItsTextExactlyNeverAsMarkup)
{
    // Holds what rich text would change: tags, quotes, an ampersand and two spaces in a row. The
    // spaces survive through the white-space style, the rest through escaping.
    const QString line = "MENUITEM \"<b>Tools</b>\",  cm_Gone & more";
    ASSERT_TRUE(tree.setToolTip("root", line));
    EXPECT_EQ(shownToolTip(tree.widget()),
              "<p style='white-space:pre'>MENUITEM &quot;&lt;b&gt;Tools&lt;/b&gt;"
              "&quot;,  cm_Gone &amp; more</p>");
    // The node keeps the line itself, which a move or a repeat copies.
    EXPECT_EQ(tree.toolTip("root"), line);

    // A warning follows the line on its own line, escaped once like the rest.
    ASSERT_TRUE(tree.setWarning("root", "The command \"cm_Gone\" is not in the command list"));
    // The line break stands inside the same paragraph, where white-space:pre makes it show as a
    // break.
    EXPECT_EQ(shownToolTip(tree.widget()),
              "<p style='white-space:pre'>MENUITEM &quot;&lt;b&gt;Tools&lt;/b&gt;"
              "&quot;,  cm_Gone &amp; more\nThe command &quot;cm_Gone&quot; is not in the "
              "command list</p>");
}

static std::string describe(const std::optional<QString> &key)
{
    // A dash stands for no key, meaning no parent or no previous sibling, in the messages of
    // failed checks.
    return key ? key->toStdString() : "-";
}

// googletest looks for this function in the namespace of the type it prints. Inside the unnamed
// namespace below it would not be found, and a failed comparison would show raw bytes.
static void PrintTo(const TreeControl::Change &c, std::ostream *os)
{
    *os << "{kind " << c.kind << " key " << c.key.toStdString() << " from "
        << describe(c.from.parent) << "/" << describe(c.from.previous) << " to "
        << describe(c.to.parent) << "/" << describe(c.to.previous) << " values "
        << c.oldValue.toStdString() << "->" << c.newValue.toStdString() << " flag " << c.oldFlag
        << "->" << c.newFlag << " nodes";
    for (const auto &r : c.nodes)
        *os << " [" << r.key.toStdString() << " under " << describe(r.parent) << " after "
            << describe(r.addedAfter) << " " << r.text.toStdString() << " " << r.image.toStdString()
            << " " << r.selectedImage.toStdString() << " " << r.toolTip.toStdString() << " "
            << r.greyed << r.italic << r.expanded << "]";
    *os << "}";
}

namespace {
using Change = TreeControl::Change;
using Position = TreeControl::Position;
using Record = TreeControl::NodeRecord;

// Everything a change can touch, in the order the nodes were added.
QStringList snapshot(const TreeControl &tree)
{
    // One line per node: "a" as the fixture below leaves it reads
    // "a|root|-|A|closedmenu|||||expanded". Since the lines follow the order of adding, two equal
    // snapshots agree in that order as well as in places and values.
    QStringList out;
    for (const QString &key : tree.keysInOrder())
        out << QStringList{key,
                           tree.parent(key).value_or("-"),
                           tree.previous(key).value_or("-"),
                           *tree.text(key),
                           *tree.image(key),
                           *tree.selectedImage(key),
                           *tree.toolTip(key),
                           *tree.greyed(key) ? "greyed" : "",
                           *tree.italic(key) ? "italic" : "",
                           *tree.expanded(key) ? "expanded" : ""}
                   .join('|');
    return out;
}

bool undo(TreeControl &tree, const Change &c)
{
    // Each case calls the ordinary operation that turns the change round, using the old place or
    // old value from the report. A place is given by a neighbour, so a series has to be undone
    // newest first, while the neighbours it names are there.
    switch (c.kind) {
    case Change::Added:
        return tree.remove(c.key);
    case Change::Removed:
        return tree.insertSubtree(c.nodes, c.from);
    case Change::Moved:
        return tree.moveTo(c.key, c.from);
    case Change::Text:
        return tree.setText(c.key, c.oldValue);
    case Change::Image:
        return tree.setImage(c.key, c.oldValue);
    case Change::ToolTip:
        return tree.setToolTip(c.key, c.oldValue);
    case Change::Greyed:
        return tree.setGreyed(c.key, c.oldFlag);
    case Change::Italic:
        return tree.setItalic(c.key, c.oldFlag);
    // A clearing is not turned back here: it leaves the switch and gives false.
    case Change::Cleared:
        break;
    }
    return false;
}

// Fills in the fields that the expected records have in common. The selected picture, tooltip and
// flags keep their defaults unless a test sets them afterwards.
Record record(QString key, std::optional<QString> parent, std::optional<QString> addedAfter,
              QString text, QString image)
{
    return Record{
        .key = key, .parent = parent, .addedAfter = addedAfter, .text = text, .image = image};
}

// Gives one node a tooltip and both styles and expands its parent, so that a removal has something
// to lose if a record leaves a field out.
struct Reports : Tree
{
    std::vector<Change> seen;
    void SetUp() override
    {
        Tree::SetUp();
        ASSERT_TRUE(tree.setToolTip("a1", "kept line"));
        ASSERT_TRUE(tree.setGreyed("a1", true));
        ASSERT_TRUE(tree.setItalic("a1", true));
        ASSERT_TRUE(tree.setExpanded("a", true));
        // Connected after the preparations, so the list starts empty and holds just what a test
        // itself causes.
        QObject::connect(&tree, &TreeControl::changed,
                         [this](const Change &c) { seen.push_back(c); });
    }
};
} // namespace

TEST_F(Reports, EachChangeIsReportedOnceAndItsInverseRestoresTheTree)
{
    // The third value is the node added before this one in the whole tree, not its sibling: a1 was
    // added after b, although b stands elsewhere.
    Record a1 = record("a1", "a", "b", "A1", "command");
    a1.toolTip = "kept line";
    a1.greyed = true;
    a1.italic = true;
    Record a = record("a", "root", "root", "A", "closedmenu");
    a.expanded = true;
    // Parents come before their children and siblings in shown order, as the tree is expected to
    // report a removed subtree.
    const std::vector<Record> subtreeOfA{a, a1, record("a2", "a", "a1", "A2", "command")};
    // A move changes the parent in a node's record but not its place in the order of adding, so
    // the rest is taken over from "a".
    Record aUnderX = a;
    aUnderX.parent = "x";
    struct Case
    {
        const char *name;
        std::function<bool(TreeControl &)> operation;
        // The full list expected, in order. An extra report fails as much as a missing one.
        std::vector<Change> reports;
    } cases[] = {
        {"add a last child",
         [](TreeControl &t) {
             return t.add(QString("a"), TreeControl::Child, "x", "X", "command", "sel");
         },
         {{.kind = Change::Added, .key = "x", .to = {"a", "a2"}, .nodes = {[] {
                                                                     // Built in a function of its own because the helper
                                                                     // takes no selected picture.
                                                                     Record r
                                                                         = record("x", "a", "a2",
                                                                                  "X", "command");
                                                                     r.selectedImage = "sel";
                                                                     return r;
                                                                 }()}}}},
        {"add before the first child",
         [](TreeControl &t) { return t.add(QString("a1"), TreeControl::Previous, "x", "X", "i"); },
         {{.kind = Change::Added,
           .key = "x",
           .to = {"a", std::nullopt},
           .nodes = {record("x", "a", "a2", "X", "i")}}}},
        {"add after a child",
         [](TreeControl &t) { return t.add(QString("a1"), TreeControl::Next, "x", "X", "i"); },
         {{.kind = Change::Added,
           .key = "x",
           .to = {"a", "a1"},
           .nodes = {record("x", "a", "a2", "X", "i")}}}},
        {"add at the top",
         [](TreeControl &t) { return t.add(std::nullopt, TreeControl::Child, "x", "X", "i"); },
         {{.kind = Change::Added,
           .key = "x",
           .to = {std::nullopt, "root"},
           .nodes = {record("x", std::nullopt, "a2", "X", "i")}}}},
        {"remove a menu added between other nodes",
         [](TreeControl &t) { return t.remove("a"); },
         {{.kind = Change::Removed,
           .key = "a",
           .from = {"root", std::nullopt},
           .nodes = subtreeOfA}}},
        {"remove a last child",
         [](TreeControl &t) { return t.remove("b"); },
         {{.kind = Change::Removed,
           .key = "b",
           .from = {"root", "a"},
           .nodes = {record("b", "root", "a", "B", "closedmenu")}}}},
        {"remove the root",
         [](TreeControl &t) { return t.remove("root"); },
         {{.kind = Change::Removed,
           .key = "root",
           .from = {},
           .nodes = {record("root", std::nullopt, std::nullopt, "Root", "root"), subtreeOfA[0],
                     subtreeOfA[1], subtreeOfA[2], record("b", "root", "a", "B", "closedmenu")}}}},
        {"set parent",
         [](TreeControl &t) { return t.setParent("a", "b"); },
         {{.kind = Change::Moved,
           .key = "a",
           .from = {"root", std::nullopt},
           .to = {"b", std::nullopt}}}},
        {"move in front of its sibling",
         [](TreeControl &t) {
             // No previous sibling means the front of the parent's children, so b ends up before
             // "a".
             return t.moveTo("b", {"root", std::nullopt});
         },
         {{.kind = Change::Moved,
           .key = "b",
           .from = {"root", "a"},
           .to = {"root", std::nullopt}}}},
        {"move to another menu's end",
         [](TreeControl &t) {
             // The place names the new parent and the child to stand behind; behind a2 is the end
             // of that menu.
             return t.moveTo("b", {"a", "a2"});
         },
         {{.kind = Change::Moved, .key = "b", .from = {"root", "a"}, .to = {"a", "a2"}}}},
        {"move behind its own next sibling",
         [](TreeControl &t) {
             // The neighbour is named as the tree stands before the move. a1 goes behind a2,
             // although taking a1 out shifts a2 to the front.
             return t.moveTo("a1", {"a", "a2"});
         },
         {{.kind = Change::Moved, .key = "a1", .from = {"a", std::nullopt}, .to = {"a", "a2"}}}},
        {"move to the top",
         [](TreeControl &t) {
             // No parent means the top level, here behind the root.
             return t.moveTo("a", {std::nullopt, "root"});
         },
         {{.kind = Change::Moved,
           .key = "a",
           .from = {"root", std::nullopt},
           .to = {std::nullopt, "root"}}}},
        {"move all the children",
         [](TreeControl &t) { return t.moveChildren("a", "b"); },
         {{.kind = Change::Moved, .key = "a2", .from = {"a", "a1"}, .to = {"b", std::nullopt}},
          {.kind = Change::Moved,
           .key = "a1",
           .from = {"a", std::nullopt},
           .to = {"b", std::nullopt}}}},
        {"text",
         [](TreeControl &t) { return t.setText("a1", "New"); },
         {{.kind = Change::Text, .key = "a1", .oldValue = "A1", .newValue = "New"}}},
        {"picture",
         [](TreeControl &t) { return t.setImage("a", "openmenu"); },
         {{.kind = Change::Image, .key = "a", .oldValue = "closedmenu", .newValue = "openmenu"}}},
        {"tooltip",
         [](TreeControl &t) { return t.setToolTip("a1", ""); },
         {{.kind = Change::ToolTip, .key = "a1", .oldValue = "kept line", .newValue = ""}}},
        {"greyed",
         [](TreeControl &t) { return t.setGreyed("a1", false); },
         {{.kind = Change::Greyed, .key = "a1", .oldFlag = true, .newFlag = false}}},
        {"italic",
         [](TreeControl &t) { return t.setItalic("a1", false); },
         {{.kind = Change::Italic, .key = "a1", .oldFlag = true, .newFlag = false}}},
        {"put back a removed menu elsewhere",
         [&](TreeControl &t) {
             // Puts the same records back in another place. The report of the insertion gives the
             // new place, while the records keep their old parent and order of adding.
             return t.remove("a") && t.insertSubtree(subtreeOfA, {"root", "b"});
         },
         {{.kind = Change::Removed,
           .key = "a",
           .from = {"root", std::nullopt},
           .nodes = subtreeOfA},
          {.kind = Change::Added, .key = "a", .to = {"root", "b"}, .nodes = subtreeOfA}}},
        {"a sequence of changes",
         [](TreeControl &t) {
             // Once "a" has moved away, b is the first child of the root, so its removal reports
             // no previous sibling. Its record still says it was added after "a", and the five
             // records show x with its new text.
             return t.add(QString("b"), TreeControl::Child, "x", "X", "i") && t.setParent("a", "x")
                 && t.setText("x", "Y") && t.remove("b");
         },
         {{.kind = Change::Added,
           .key = "x",
           .to = {"b", std::nullopt},
           .nodes = {record("x", "b", "a2", "X", "i")}},
          {.kind = Change::Moved,
           .key = "a",
           .from = {"root", std::nullopt},
           .to = {"x", std::nullopt}},
          {.kind = Change::Text, .key = "x", .oldValue = "X", .newValue = "Y"},
          {.kind = Change::Removed,
           .key = "b",
           .from = {"root", std::nullopt},
           .nodes = {record("b", "root", "a", "B", "closedmenu"), record("x", "b", "a2", "Y", "i"),
                     aUnderX, subtreeOfA[1], subtreeOfA[2]}}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList before = snapshot(tree);
        // The undoing in the previous round was reported too, and must not be counted for this
        // case.
        seen.clear();
        ASSERT_TRUE(c.operation(tree));
        // Makes sure the operation did something; otherwise the later comparison with the old
        // snapshot would prove nothing.
        EXPECT_NE(snapshot(tree), before);
        EXPECT_EQ(seen, c.reports);
        // A copy, since each undo adds a report to the list that would otherwise be walked at the
        // same time.
        const std::vector<Change> made = seen;
        // Newest first. Moving all the children reported a2 and then a1, each to the front of b;
        // going back, a1 returns first, and then a2 finds it to stand behind.
        for (auto it = made.rbegin(); it != made.rend(); ++it)
            EXPECT_TRUE(undo(tree, *it));
        EXPECT_EQ(snapshot(tree), before);
        // Each step back is itself one more change reported.
        EXPECT_EQ(seen.size(), 2 * made.size());
    }
}

TEST_F(Reports, WhatChangesNothingReportsNothing)
{
    const QStringList before = snapshot(tree);
    // A record whose key is in use, for the case that tries to insert it.
    const std::vector<Record> taken{record("a2", "root", std::nullopt, "", "")};
    struct Case
    {
        const char *name;
        std::function<bool(TreeControl &)> operation;
        // Tells a request that was already fulfilled, which succeeds, from one that cannot be
        // carried out, which fails. Neither may report anything or alter the tree.
        bool succeeds;
    } cases[] = {
        {"same text", [](TreeControl &t) { return t.setText("a1", "A1"); }, true},
        {"same picture", [](TreeControl &t) { return t.setImage("a1", "command"); }, true},
        {"same tooltip", [](TreeControl &t) { return t.setToolTip("a1", "kept line"); }, true},
        {"same greying", [](TreeControl &t) { return t.setGreyed("a1", true); }, true},
        {"same slant", [](TreeControl &t) { return t.setItalic("a1", true); }, true},
        {"move to where it stands",
         [](TreeControl &t) {
             return t.moveTo("a2", {"a", "a1"});
         },
         true},
        {"key in use",
         [](TreeControl &t) { return t.add(QString("b"), TreeControl::Child, "a1", "", ""); },
         false},
        {"no such relative",
         [](TreeControl &t) { return t.add(QString("zz"), TreeControl::Child, "x", "", ""); },
         false},
        {"remove no node", [](TreeControl &t) { return t.remove("zz"); }, false},
        {"into its own subtree",
         [](TreeControl &t) {
             // The wanted parent a1 lies inside the subtree being moved.
             return t.moveTo("a", {"a1", std::nullopt});
         },
         false},
        {"beside itself",
         [](TreeControl &t) {
             // A node cannot serve as its own previous sibling.
             return t.moveTo("a1", {"a", "a1"});
         },
         false},
        {"after a node of another menu",
         [](TreeControl &t) {
             // The node to stand behind must be a child of the parent named with it, and the root
             // is no child of "a".
             return t.moveTo("b", {"a", "root"});
         },
         false},
        {"to no menu",
         [](TreeControl &t) {
             return t.moveTo("b", {"zz", std::nullopt});
         },
         false},
        {"insert a key in use",
         [&](TreeControl &t) {
             return t.insertSubtree(taken, {"root", std::nullopt});
         },
         false},
        {"insert nothing",
         [](TreeControl &t) {
             return t.insertSubtree({}, {"root", std::nullopt});
         },
         false},
        {"insert a child before its parent",
         [](TreeControl &t) {
             // y names z as its parent, but z comes later in the list, so y has nowhere to go when
             // its turn comes.
             return t.insertSubtree({record("x", "root", std::nullopt, "", ""),
                                     record("y", "z", "x", "", ""), record("z", "x", "y", "", "")},
                                    {"root", std::nullopt});
         },
         false},
        {"insert after a node that is gone",
         [](TreeControl &t) {
             // The place among the siblings is fine here; it is the node named as added before
             // that does not exist.
             return t.insertSubtree({record("x", "root", "zz", "", "")}, {"root", std::nullopt});
         },
         false},
        {"children into their own subtree",
         [](TreeControl &t) { return t.moveChildren("root", "a1"); }, false},
        {"children of no node", [](TreeControl &t) { return t.moveChildren("zz", "b"); }, false},
        {"no children", [](TreeControl &t) { return t.moveChildren("b", "a"); }, true},
        {"text of no node", [](TreeControl &t) { return t.setText("zz", "x"); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.operation(tree), c.succeeds);
        EXPECT_TRUE(seen.empty());
        EXPECT_EQ(snapshot(tree), before);
        // Keeps a report that one case wrongly made from failing the cases after it.
        seen.clear();
    }
}

TEST_F(Reports, ClearIsOneReport)
{
    tree.clear();
    // Five nodes go, yet there is a single report and not one for each node.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].kind, Change::Cleared);
    EXPECT_EQ(tree.count(), 0);
}

TEST_F(Reports, ALabelEditIsReportedAsAText)
{
    // The label is edited in a field inside the view, as a user would do it, so the view is shown
    // first.
    tree.widget()->show();
    tree.setSelected("a2");
    ASSERT_TRUE(tree.startLabelEdit());
    ASSERT_TRUE(typeLabel(tree.widget(), "Edited"));
    // The list holds the text change alone, so selecting the node and opening the editor were not
    // reported as changes.
    EXPECT_EQ(seen,
              (std::vector<Change>{
                  {.kind = Change::Text, .key = "a2", .oldValue = "A2", .newValue = "Edited"}}));
}

TEST_F(Reports, RecordsOutOfOrderPutBackOrRefusedLeaveTheTreeSound)
{
    // Adds a third level, so the removed menu has a grandchild whose record can be put out of
    // order.
    ASSERT_TRUE(tree.add(QString("a1"), TreeControl::Child, "a11", "A11", "command"));
    const QStringList whole = snapshot(tree);
    const std::vector<QString> order = tree.keysInOrder();
    ASSERT_TRUE(tree.remove("a"));
    const Change removed = seen.back();
    ASSERT_EQ(removed.nodes.size(), 4u);
    const QStringList without = snapshot(tree);
    // Refused once nodes are made, in the slots the menu left and past them.
    const std::vector<std::vector<Record>> refused{
        {record("x", "root", std::nullopt, "X", "i"), record("y", "x", "x", "Y", "i"),
         record("x", "y", "y", "X", "i")},
        {record("x", "root", std::nullopt, "X", "i"), record("p", "x", "x", "P", "i"),
         record("q", "x", "p", "Q", "i"), record("r", "x", "q", "R", "i"),
         record("s", "x", "r", "S", "i"), record("t", "x", "x", "T", "i")},
    };
    for (const std::vector<Record> &records : refused) {
        EXPECT_FALSE(tree.insertSubtree(records, removed.from));
        // By the time the fault shows, earlier records may have become nodes already. A refusal
        // has to take them out again, down to the root and b.
        EXPECT_EQ(snapshot(tree), without);
        EXPECT_EQ(tree.count(), 2);
    }
    // A grandchild listed after its parent's sibling: not the order records
    // come in, but every parent still comes before its children.
    std::vector<Record> shuffled = removed.nodes;
    // The rotation below counts on the grandchild being third, so that is settled first.
    ASSERT_EQ(shuffled[2].key, "a11");
    // Takes a11 from the third place to the end: a, a1, a11, a2 becomes a, a1, a2, a11.
    std::rotate(shuffled.begin() + 2, shuffled.begin() + 3, shuffled.end());
    ASSERT_TRUE(tree.insertSubtree(shuffled, removed.from));
    EXPECT_EQ(snapshot(tree), whole);
    EXPECT_EQ(tree.keysInOrder(), order);
    // The report lists the records in the tree's own order, not in the shuffled one they came in.
    EXPECT_EQ(seen.back().nodes, removed.nodes);
    // One more ordinary add shows that the tree still works after the refusals. With b1 there are
    // seven nodes.
    EXPECT_TRUE(tree.add(QString("b"), TreeControl::Child, "b1", "B1", "command"));
    EXPECT_EQ(tree.count(), 7);
}

TEST_F(Reports, PutBackNodesTakeTheirOldPlaceInTheOrderOfAdding)
{
    // The menu's nodes were added around nodes that stay.
    ASSERT_TRUE(tree.add(QString("a"), TreeControl::Child, "a3", "A3", "command"));
    // Falls between a3 and a11 in the order of adding but stays when the menu goes. The order is
    // root, a, b, a1, a2, a3, b1, a11.
    ASSERT_TRUE(tree.add(QString("b"), TreeControl::Child, "b1", "B1", "command"));
    ASSERT_TRUE(tree.add(QString("a1"), TreeControl::Child, "a11", "A11", "command"));
    const std::vector<QString> order = tree.keysInOrder();
    ASSERT_TRUE(tree.remove("a"));
    const Change removed = seen.back();
    ASSERT_TRUE(tree.insertSubtree(removed.nodes, removed.from));
    // The five returning nodes must slot in around root, b and b1, not queue up behind them: a1
    // belongs after b, and a11 after b1.
    EXPECT_EQ(tree.keysInOrder(), order);
    EXPECT_EQ(tree.childKeys("a"), (std::vector<QString>{"a1", "a2", "a3"}));
    EXPECT_EQ(tree.childKeys("a1"), (std::vector<QString>{"a11"}));
    EXPECT_EQ(tree.expanded("a"), true);
}

namespace {
QString nodeKey(qint64 serial, const QString &tag)
{
    // The result is used without a check, so the serial and tag must be ones that format accepts.
    return *nodekey::format(serial, tag);
}
} // namespace

TEST(TreeControlKeys, OnlyTheWholeKeyOfALiveNodeFindsIt)
{
    TreeControl tree;
    const QString root = nodeKey(1, nodekey::rootTag);
    const QString menu = nodeKey(2, nodekey::menuTag);
    const QString item = nodeKey(3, "cm_Copy,2000");
    const QString gone = nodeKey(4, nodekey::separatorTag);
    ASSERT_TRUE(tree.add(std::nullopt, TreeControl::Child, root, "Root", "root"));
    ASSERT_TRUE(tree.add(root, TreeControl::Child, menu, "Menu", "closedmenu"));
    ASSERT_TRUE(tree.add(menu, TreeControl::Child, item, "Item", "command"));
    ASSERT_TRUE(tree.add(menu, TreeControl::Child, gone, "", "separator"));
    // Leaves a key that was once good, for the case of a removed node. Three nodes remain.
    ASSERT_TRUE(tree.remove(gone));
    const std::vector<QString> order = tree.keysInOrder();

    struct Case
    {
        const char *name;
        QString key;
    } cases[] = {
        {"right serial, another tag", "key_0000000002_comment"},
        {"right serial, the tag in another case", "key_0000000002_POPUP"},
        {"right serial, a longer tag", "key_0000000002_popups"},
        {"right serial, a shorter tag", "key_0000000003_cm_Copy,200"},
        {"right serial, no tag", "key_0000000002_"},
        {"the serial alone", "key_0000000002"},
        {"a digit fewer", "key_000000002_popup"},
        {"a digit more", "key_00000000002_popup"},
        {"a letter among the digits", "key_00000000o2_popup"},
        {"a digit beyond ASCII", QString::fromUtf16(u"key_000000000\uff12_popup")},
        {"a serial that wraps onto a live one", "key_4294967298_popup"},
        {"a serial beyond the largest", "key_2147483650_popup"},
        {"another prefix", "KEY_0000000002_popup"},
        {"the key of a removed node", gone},
        {"no key", ""},
        {"a node's text", "Menu"},
        {"the tag alone", "popup"},
    };
    // The odd keys are near misses of serial 2 or 3. 4294967298 is 2 more than 2 to the power 32
    // and would become 2 if cut to 32 bits; 2147483650 is 2 more than 2 to the power 31, past the
    // largest signed value.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(tree.exists(c.key));
        EXPECT_EQ(tree.text(c.key), std::nullopt);
        EXPECT_EQ(tree.parent(c.key), std::nullopt);
        EXPECT_EQ(tree.children(c.key), std::nullopt);
        EXPECT_FALSE(tree.modelIndex(c.key).isValid());
        EXPECT_FALSE(tree.setText(c.key, "x"));
        EXPECT_FALSE(tree.moveTo(c.key, {root, std::nullopt}));
        EXPECT_FALSE(tree.remove(c.key));
        // The new key is unused and well formed, so the refusal can come only from the relative.
        EXPECT_FALSE(tree.add(c.key, TreeControl::Child, nodeKey(9, "popup"), "", ""));
    }
    // After the refused texts, moves, removals and additions the tree must hold the same nodes in
    // the same order.
    EXPECT_EQ(tree.keysInOrder(), order);
    EXPECT_EQ(tree.count(), 3);
    // A copy of a key made apart from the node's own finds the node.
    const QString copy(item.constData(), item.size());
    EXPECT_EQ(tree.text(copy), "Item");
    EXPECT_EQ(tree.parent(copy), menu);

    // A key that shares a node's serial is another key: each finds its own node.
    const QString twin = "key_0000000002_comment";
    ASSERT_TRUE(tree.add(root, TreeControl::Child, twin, "Twin", "comment"));
    EXPECT_EQ(tree.text(menu), "Menu");
    EXPECT_EQ(tree.text(twin), "Twin");
    // Takes the item below it along. The twin with the same serial must stay and still be found.
    ASSERT_TRUE(tree.remove(menu));
    EXPECT_FALSE(tree.exists(menu));
    EXPECT_FALSE(tree.exists(item));
    EXPECT_EQ(tree.text(twin), "Twin");
    EXPECT_EQ(tree.childKeys(root), (std::vector<QString>{twin}));
}

TEST(TreeControlKeys, EveryKeyIsFoundAsTheTreeGrowsAndShrinks)
{
    // Serials in a run, a power of two apart, at the top of their range, two
    // keys on one serial, and keys of no node key's form: the places they are
    // kept in crowd and part in every way, and a removal must leave each
    // other key reachable.
    std::vector<QString> keys;
    // Makes 7500 keys, five in each round.
    for (int i = 0; i < 1500; ++i) {
        keys.push_back(nodeKey(i + 1, nodekey::menuTag));
        // Serials 65536 apart, so their low 16 bits are the same: 5, 65541, 131077 and so on.
        keys.push_back(nodeKey(qint64(i) * 65536 + 5, "cm_Copy,2000"));
        keys.push_back(nodeKey(2147483647 - i, nodekey::separatorTag));
        // The same serials as the first kind under another tag, so the serial alone cannot tell
        // the two apart.
        keys.push_back(nodeKey(i + 1, nodekey::commentTag));
        keys.push_back(QString("node %1").arg(i));
    }
    TreeControl tree;
    // The test's own record of which keys should be in the tree, by the same index as the list of
    // keys.
    std::vector<bool> live(keys.size(), false);
    auto addAll = [&] {
        for (size_t i = 0; i < keys.size(); ++i)
            if (!live[i]) {
                // The text is the key's index, so a lookup that ends at a wrong node shows in the
                // text it returns.
                ASSERT_TRUE(
                    tree.add(std::nullopt, TreeControl::Child, keys[i], QString::number(i), ""));
                live[i] = true;
            }
    };
    auto check = [&] {
        int count = 0;
        for (size_t i = 0; i < keys.size(); ++i) {
            // Asks for the missing keys as well as the present ones: a removed key must give
            // nothing, not some neighbour's text.
            ASSERT_EQ(tree.text(keys[i]),
                      live[i] ? std::optional(QString::number(i)) : std::nullopt)
                << keys[i].toStdString();
            count += live[i];
        }
        EXPECT_EQ(tree.count(), count);
    };
    addAll();
    check();
    // Every third, then every other one of the rest, out of the order of adding.
    for (int step : {3, 2})
        for (size_t i = keys.size(); i-- > 0;)
            if (live[i] && i % size_t(step) == 0) {
                // The inner loop runs from the last index down, so nodes go in the reverse of the
                // order they came in.
                ASSERT_TRUE(tree.remove(keys[i]));
                live[i] = false;
            }
    // The step of 3 took 2500 of the 7500 keys, and the step of 2 took the 2500 even ones that
    // were left, so 2500 should still be found.
    check();
    // Puts back just the missing keys, which now have to find room among those that stayed.
    addAll();
    check();
    tree.clear();
    // Marks the keys as gone, so the next check expects nothing from any of them and a count of 0.
    live.assign(keys.size(), false);
    check();
    addAll();
    check();
}

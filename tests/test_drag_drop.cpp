/*
 * Drops menu items, command-list rows and foreign text on the tree of an opened menu, and checks
 * where they land or that they are refused. SetUp loads a small command list and the fixture menu
 * with its menus open. A test then takes the data from one of the window's OLEStartDrag methods,
 * or builds its own, picks a point with dropPoint and passes both to dropOnTree. shape() turns the
 * resulting tree into one line, so a single comparison shows both the new place and that nothing
 * else moved.
 */
#include "DropEvents.h"
#include "ListWindowFixture.h"
#include "editing/DragData.h"
#include "rules/Platform.h"

#include <QAction>

namespace {
// The window with tests/fixtures/drag.mnu opened and every menu open:
// "&Files" (Alpha, "Inner" with a separator and "Deepest", Beta), "&Mark"
// (Gamma), the start marker and an empty "&Help".
class DragDrop : public ListWindowTest
{
protected:
    // Also called by the row test before each of its cases, to begin again from the same tree.
    void SetUp() override
    {
        // cm_Delta is in no menu of the fixture, and its caption has double quotes, which the row
        // test relies on.
        startWith("[Files]\r\ncm_Alpha=300;Alpha command\r\ncm_Beta=90;Beta command\r\n"
                  "cm_Gamma=100;Gamma command\r\ncm_Delta=3101;Say \"Delta\"\r\n");
        // The window opens a copy in the test's folder, so a save could not alter the shared
        // fixture.
        QFile fixture(QStringLiteral(MENUVELL_FIXTURES "/drag.mnu"));
        ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
        writeFile("drag.mnu", fixture.readAll());
        prompts->fileAnswers.push_back(folder() + "drag.mnu");
        w->mnuFileOpen->trigger();
        w->mnuViewExpandAll->trigger();
        // The tests read Modified to tell whether a drop changed the menu, so it must start false;
        // opening the menus on screen does not count as an edit.
        ASSERT_FALSE(w->Modified);
    }

    // The tree as nested captions: "&Files[Alpha Inner[...]]".
    QString shape(const QString &key)
    {
        // Only menus are followed and bracketed, so an empty menu shows as "&Help[]" and a command
        // as its bare caption.
        QStringList parts;
        for (const QString &child : w->TreeView1->childKeys(key)) {
            QString part = w->TreeView1->text(child).value_or(QString());
            // Shortens a separator's caption, whatever its length, to two dashes.
            if (part.startsWith('-'))
                part = "--";
            if (nodekey::kindOf(child) == NodeKind::Menu)
                part += '[' + shape(child) + ']';
            parts << part;
        }
        return parts.join(' ');
    }

    QString node(const QString &caption)
    {
        // An empty caption stands for the root.
        return caption.isEmpty() ? w->RootNode : nodeByText(caption);
    }

    std::unique_ptr<QMimeData> nodeDrag(const QString &key)
    {
        // The expectation reports a missing drag but does not end the test, so the caller has to
        // check for null before using the data.
        auto data = w->TreeView1_OLEStartDrag(key);
        EXPECT_NE(data, nullptr);
        return data;
    }
};

// One drag and its outcome. accepted and shape are separate because a drop can be accepted and
// still change nothing, as when an item lands where it already stands.
struct DropCase
{
    const char *name;
    const char *dragged;
    const char *target; // empty: below every row
    DropAt at;
    const char *closed; // a menu closed before the drag, or empty
    bool accepted;
    const char *shape; // the tree afterwards; empty: unchanged
};

// Lets googletest print a case by its name instead of by its raw bytes.
void PrintTo(const DropCase &c, std::ostream *os)
{
    *os << c.name;
}

// The tree as SetUp leaves it, expected wherever a case has an empty shape.
const char *const unchanged
    = "&Files[Alpha Inner[-- Deepest[]] Beta] &Mark[Gamma] STARTMENU &Help[]";

// The same point can mean different places. After the row of "Inner" while it is open makes Beta
// its first item, "Inner[Beta -- Deepest[]]"; with "Inner" closed, Alpha goes behind it in
// "&Files". A marker cannot be inside a menu, so dropped onto "&Files" it lands before it.
const DropCase dropCases[] = {
    {"BeforeAnItemOfAnotherMenu", "Alpha", "Gamma", DropAt::Before, "", true,
     "&Files[Inner[-- Deepest[]] Beta] &Mark[Alpha Gamma] STARTMENU &Help[]"},
    {"AfterTheLastItemOfAMenu", "Gamma", "Beta", DropAt::After, "", true,
     "&Files[Alpha Inner[-- Deepest[]] Beta Gamma] &Mark[] STARTMENU &Help[]"},
    {"OntoAMenuGoesToItsEnd", "Alpha", "&Mark", DropAt::Onto, "", true,
     "&Files[Inner[-- Deepest[]] Beta] &Mark[Gamma Alpha] STARTMENU &Help[]"},
    {"OntoAClosedMenuGoesToItsEnd", "Beta", "&Mark", DropAt::Onto, "&Mark", true,
     "&Files[Alpha Inner[-- Deepest[]]] &Mark[Gamma Beta] STARTMENU &Help[]"},
    {"OntoAnEmptyMenu", "Inner", "&Help", DropAt::Onto, "", true,
     "&Files[Alpha Beta] &Mark[Gamma] STARTMENU &Help[Inner[-- Deepest[]]]"},
    {"BelowAnOpenMenusRowIsFirstInIt", "Beta", "Inner", DropAt::After, "", true,
     "&Files[Alpha Inner[Beta -- Deepest[]]] &Mark[Gamma] STARTMENU &Help[]"},
    {"BelowAClosedMenusRowIsAfterIt", "Alpha", "Inner", DropAt::After, "Inner", true,
     "&Files[Inner[-- Deepest[]] Alpha Beta] &Mark[Gamma] STARTMENU &Help[]"},
    {"BelowEveryRowIsTheEndOfTheTopLevel", "&Files", "", DropAt::Onto, "", true,
     "&Mark[Gamma] STARTMENU &Help[] &Files[Alpha Inner[-- Deepest[]] Beta]"},
    {"AMenuWithItsItemsBeforeATopLevelMenu", "Inner", "&Files", DropAt::Before, "", true,
     "Inner[-- Deepest[]] &Files[Alpha Beta] &Mark[Gamma] STARTMENU &Help[]"},
    {"AMenuIntoItsOwnSubmenuIsRefused", "Inner", "Deepest", DropAt::Onto, "", false, ""},
    {"AMenuOntoItselfIsRefused", "Inner", "Inner", DropAt::Onto, "", false, ""},
    {"AMenuBeforeAnItemOfItsOwnIsRefused", "&Files", "Beta", DropAt::Before, "", false, ""},
    {"BesideTheRootIsTheEndOfTheTopLevel", "Gamma", "", DropAt::Before, "", true,
     "&Files[Alpha Inner[-- Deepest[]] Beta] &Mark[] STARTMENU &Help[] Gamma"},
    {"AMarkerBetweenTopLevelMenus", "STARTMENU", "&Mark", DropAt::Before, "", true,
     "&Files[Alpha Inner[-- Deepest[]] Beta] STARTMENU &Mark[Gamma] &Help[]"},
    {"AMarkerOntoAMenuStaysBesideIt", "STARTMENU", "&Files", DropAt::Onto, "", true,
     "STARTMENU &Files[Alpha Inner[-- Deepest[]] Beta] &Mark[Gamma] &Help[]"},
    {"AMarkerIntoAMenuIsRefused", "STARTMENU", "Gamma", DropAt::After, "", false, ""},
    {"BackWhereItStandsChangesNothing", "Alpha", "Inner", DropAt::Before, "", true, ""},
};

class Drop : public DragDrop, public ::testing::WithParamInterface<DropCase>
{
};
} // namespace

TEST_P(Drop, MovesTheItemWithItsSubtreeWhereTheDropPointsOrRefusesIt)
{
    const DropCase &c = GetParam();
    // Must come before the drop point is worked out: closing a menu moves the rows below it and
    // changes what a drop under its own row means.
    if (*c.closed)
        w->TreeView1->setExpanded(node(c.closed), false);
    const QString dragged = node(c.dragged);
    // The lists are expected to be equal even after a move, so their order does not follow the
    // places in the tree.
    const QStringList keysBefore = [&] {
        QStringList keys;
        for (const QString &key : w->TreeView1->keysInOrder())
            keys << key;
        return keys;
    }();
    const auto alphaRow = rowOf("cm_Alpha");
    ASSERT_TRUE(alphaRow);
    const QString alphaKey = w->ListView1->key(*alphaRow).value_or(QString());

    QPoint at;
    if (*c.target) {
        at = dropPoint(w->TreeView1, node(c.target), c.at);
    } else {
        // Beside the root: its top quarter; below every row: the empty space at the bottom.
        const QRect root
            = w->TreeView1->widget()->visualRect(w->TreeView1->modelIndex(w->RootNode));
        // The lower point hits empty space only while the rows leave room at the bottom of the
        // view; a much longer fixture would put it on a row.
        at = c.at == DropAt::Before ? QPoint(root.center().x(), root.top() + 1)
                                    : QPoint(20, w->TreeView1->widget()->viewport()->height() - 5);
    }
    const auto data = nodeDrag(dragged);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(dropOnTree(w->TreeView1, *data, at), c.accepted);

    // An empty string begins with its terminating zero, which makes this false.
    const bool moved = *c.shape;
    EXPECT_EQ(shape(w->RootNode), moved ? QString(c.shape) : QString(unchanged));
    // An accepted drop that leaves the item in place must not mark the document as changed.
    EXPECT_EQ(w->Modified, moved);
    // Keys are kept, and with them the list's marks.
    QStringList keysAfter;
    for (const QString &key : w->TreeView1->keysInOrder())
        keysAfter << key;
    EXPECT_EQ(keysAfter, keysBefore);
    EXPECT_EQ(w->ListView1->key(*alphaRow), alphaKey);
    EXPECT_EQ(w->ListView1->smallIcon(*alphaRow), frmMain::InMenuPicture);
    // The moved item keeps its key, so the selection can be compared with the key read before the
    // drag.
    if (moved) {
        EXPECT_EQ(w->SelectedNode, dragged);
        EXPECT_EQ(w->TreeView1->selectedKey(), dragged);
    }
    // A refusal is silent as well.
    EXPECT_EQ(prompts->beeps, 0);
}

// The names become part of the test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Drop, ::testing::ValuesIn(dropCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(DragDrop, TheRootIsNeverDraggedAndOtherItemsCarryTheirLines)
{
    EXPECT_EQ(w->TreeView1_OLEStartDrag(w->RootNode), nullptr);
    const auto data = w->TreeView1_OLEStartDrag(node("&Mark"));
    ASSERT_NE(data, nullptr);
    // The text has the form of a menu file, with the lines of the menu's items between POPUP and
    // END_POPUP and the platform's line ends.
    EXPECT_EQ(data->text(),
              QStringLiteral("POPUP \"&Mark\"\n    MENUITEM \"Gamma\",cm_Gamma\nEND_POPUP\n")
                  .replace(u'\n', platform::lineEnd()));
    // The same data also carries the node's key, by which a drop in this window finds the item to
    // move.
    EXPECT_EQ(dragdata::node(*data), node("&Mark"));
}

TEST_F(DragDrop, ARowDroppedAddsItsCommandThereAndARowInTheMenuAddsACopy)
{
    struct RowCase
    {
        const char *name;
        const char *command;
        const char *target;
        DropAt at;
        const char *shape;
        const char *caption; // the new item's
        // True if the row's key must become that of the new item. A row already in the menu keeps
        // the key of its earlier item, even though a second one now exists.
        bool rowKeyedToNew;
    };
    // The caption Say "Delta" arrives as Say 'Delta': captions stand between double quotes in a
    // menu file.
    const RowCase cases[] = {
        {"a row not in the menu, onto a menu", "cm_Delta", "&Mark", DropAt::Onto,
         "&Files[Alpha Inner[-- Deepest[]] Beta] &Mark[Gamma Say 'Delta'] STARTMENU &Help[]",
         "Say 'Delta'", true},
        {"a row in the menu, before an item", "cm_Alpha", "Gamma", DropAt::Before,
         "&Files[Alpha Inner[-- Deepest[]] Beta] &Mark[Alpha Gamma] STARTMENU &Help[]", "Alpha",
         false},
        {"a row below an open menu's row", "cm_Delta", "Inner", DropAt::After,
         "&Files[Alpha Inner[Say 'Delta' -- Deepest[]] Beta] &Mark[Gamma] STARTMENU &Help[]",
         "Say 'Delta'", true},
    };
    for (const RowCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the drop of the case before, so each shape is compared against the same starting
        // tree.
        SetUp();
        const auto r = rowOf(c.command);
        ASSERT_TRUE(r);
        const QString keyBefore = w->ListView1->key(*r).value_or(QString());
        const auto data = w->ListView1_OLEStartDrag(*r);
        ASSERT_NE(data, nullptr);
        EXPECT_TRUE(dropOnTree(w->TreeView1, *data, dropPoint(w->TreeView1, node(c.target), c.at)));
        EXPECT_EQ(shape(w->RootNode), c.shape);
        // The item just added is left selected, which is how its key is found here.
        const QString added = w->SelectedNode;
        EXPECT_EQ(w->TreeView1->text(added), c.caption);
        EXPECT_EQ(nodekey::commandName(nodekey::itemTag(added)), c.command);
        EXPECT_EQ(w->ListView1->smallIcon(*r), frmMain::InMenuPicture);
        EXPECT_EQ(w->ListView1->key(*r), c.rowKeyedToNew ? added : keyBefore);
        EXPECT_TRUE(w->Modified);
    }
    // Beside the root nothing can go.
    const auto data = w->ListView1_OLEStartDrag(*rowOf("cm_Beta"));
    const QRect root = w->TreeView1->widget()->visualRect(w->TreeView1->modelIndex(w->RootNode));
    w->Modified = false;
    // The drop is still accepted: the command goes to the end of the top level, as a dragged node
    // does in BesideTheRootIsTheEndOfTheTopLevel.
    EXPECT_TRUE(dropOnTree(w->TreeView1, *data, QPoint(root.center().x(), root.top() + 1)));
    EXPECT_EQ(childTexts(w->RootNode).back(), "Beta");
    EXPECT_EQ(prompts->beeps, 0);
}

TEST_F(DragDrop, TextFromAnotherProgramIsPastedWhereItIsDropped)
{
    QMimeData text;
    text.setText("MENUITEM \"From a post\",cm_Beta\nSTARTMENU\n");
    EXPECT_TRUE(
        dropOnTree(w->TreeView1, text, dropPoint(w->TreeView1, node("Gamma"), DropAt::After)));
    // The text had a STARTMENU line too, but no marker ends up inside the menu.
    EXPECT_EQ(shape(node("&Mark")), "Gamma From a post");
    // Data of this program's kind from another process counts as its text alone.
    QMimeData foreign;
    // Names the node of Alpha, so if it were believed the drop would move that item instead of
    // pasting the separator.
    foreign.setData("application/x-menuvell-node", "1 " + node("Alpha").toUtf8());
    foreign.setText("MENUITEM SEPARATOR");
    EXPECT_EQ(dragdata::node(foreign), std::nullopt);
    EXPECT_TRUE(
        dropOnTree(w->TreeView1, foreign, dropPoint(w->TreeView1, node("Gamma"), DropAt::Before)));
    EXPECT_EQ(shape(node("&Mark")), "-- Gamma From a post");
    // Alpha is still in its menu, so the foreign key was not acted on.
    EXPECT_EQ(shape(node("&Files")), "Alpha Inner[-- Deepest[]] Beta");
}

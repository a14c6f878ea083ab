/*
 * Drives the command list's order through header clicks, the View menu's Sorted List item and the
 * toolbar button, and checks that rows, header arrows and SortState agree. Headers are counted
 * from 1 in clickHeader and SortState.column, but from 0 in column() and headerIcons(), so header
 * 3 is the code shown by column(2). Turning sorting off reads the list again in the file's order,
 * which also renews the marks on commands used in the menu. SortingText loads its own rows to test
 * how text and codes compare.
 */
#include "CommandListFixture.h"
#include "controls/ToolbarControl.h"

#include <QToolButton>

namespace {
using Icons = std::array<int, 3>;
const Icons noArrow{0, 0, 0};

class Sorting : public CommandListTest
{
protected:
    void SetUp() override
    {
        start();
        showWindow();
    }

    bool sortButtonPressed() const
    {
        return w->Toolbar1->isPressed(QStringLiteral("Sort Command List"));
    }

    // A failed ASSERT here returns from this helper only; the calling test carries on.
    void clickSortButton()
    {
        const auto n = w->Toolbar1->buttonByKey(QStringLiteral("Sort Command List"));
        ASSERT_TRUE(n);
        QToolButton *button = w->Toolbar1->buttonWidget(*n);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Sorted List off and on again, through the View menu.
    void toggleSortedListTwice()
    {
        w->mnuViewSortList->trigger();
        w->mnuViewSortList->trigger();
    }
};
} // namespace

TEST_F(Sorting, StartsSortedByCommandAscendingWithAnUpArrow)
{
    EXPECT_TRUE(w->mnuViewSortList->isChecked());
    EXPECT_TRUE(sortButtonPressed());
    EXPECT_TRUE(w->ListView1->sorted());
    EXPECT_EQ(names(), QStringList({"cm_Alpha", "cm_Beta", "cm_Delta", "cm_Gamma"}));
    // In these arrays 3 is the up arrow for ascending, 4 the arrow for descending and 0 no arrow;
    // SortState.order uses 0 and 1 for the two directions.
    EXPECT_EQ(headerIcons(), (Icons{0, 3, 0}));
    EXPECT_EQ(w->SortState.order, 0);
    EXPECT_EQ(w->SortState.column, 2);
}

TEST_F(Sorting, CodesSortByTheirValue)
{
    clickHeader(3);
    // Compared as text, "90" would come last, after "3101"; by value it comes first.
    EXPECT_EQ(column(2), QStringList({"90", "100", "300", "3101"}));
    EXPECT_EQ(headerIcons(), (Icons{0, 0, 3}));
    clickHeader(3);
    EXPECT_EQ(column(2), QStringList({"3101", "300", "100", "90"}));
    EXPECT_EQ(headerIcons(), (Icons{0, 0, 4}));
}

TEST_F(Sorting, ClickingTheSameColumnFlipsAndAnotherKeepsTheDirection)
{
    // The list starts ascending on this column, so a single click already turns it to descending.
    clickHeader(2);
    EXPECT_EQ(names(), QStringList({"cm_Gamma", "cm_Delta", "cm_Beta", "cm_Alpha"}));
    EXPECT_EQ(headerIcons(), (Icons{0, 4, 0}));

    // Moving to another column carries the descending order along; only the second click on it
    // flips to ascending.
    clickHeader(1);
    EXPECT_EQ(
        column(0),
        QStringList({"Gamma command", "Delta command", "Beta; with a semicolon", "Alpha command"}));
    EXPECT_EQ(headerIcons(), (Icons{4, 0, 0}));
    EXPECT_EQ(w->SortState.order, 1);
    EXPECT_EQ(w->SortState.column, 1);

    clickHeader(1);
    EXPECT_EQ(
        column(0),
        QStringList({"Alpha command", "Beta; with a semicolon", "Delta command", "Gamma command"}));
    EXPECT_EQ(headerIcons(), (Icons{3, 0, 0}));
}

TEST_F(Sorting, HiddenColumnIsIgnored)
{
    clickHeader(3);
    const QStringList before = names();
    // Called directly, since a hidden column shows no header to click. Neither the rows, the arrow
    // nor the recorded column may change.
    w->ListView1_ColumnClick(4);
    EXPECT_EQ(names(), before);
    EXPECT_EQ(headerIcons(), (Icons{0, 0, 3}));
    EXPECT_EQ(w->SortState.column, 3);
    EXPECT_EQ(w->ListView1->sortKey(), 3);
}

namespace {
struct PriorClicks
{
    // Also becomes the test's name, so it must be unique and made of characters that GoogleTest
    // accepts in names.
    const char *label;
    // Header clicks made in order from the start-up state: {2} leaves Command descending, {2, 2}
    // ascending again.
    std::vector<int> columns;
};

// A case prints as its label in test listings and failures.
void PrintTo(const PriorClicks &c, std::ostream *os)
{
    *os << c.label;
}

class SortedListAgain : public Sorting, public ::testing::WithParamInterface<PriorClicks>
{
};
} // namespace

TEST_P(SortedListAgain, GivesCommandAscendingWithAnUpArrow)
{
    for (int c : GetParam().columns)
        clickHeader(c);
    // Switching off and on with no header click in between drops the earlier column and direction,
    // whatever they were.
    toggleSortedListTwice();
    EXPECT_EQ(names(), QStringList({"cm_Alpha", "cm_Beta", "cm_Delta", "cm_Gamma"}));
    EXPECT_EQ(headerIcons(), (Icons{0, 3, 0}));
    EXPECT_TRUE(w->mnuViewSortList->isChecked());
    EXPECT_TRUE(sortButtonPressed());
}

INSTANTIATE_TEST_SUITE_P(After, SortedListAgain,
                         ::testing::Values(PriorClicks{"StartUp", {}},
                                           PriorClicks{"CommandDescending", {2}},
                                           PriorClicks{"CommandAscendingAgain", {2, 2}},
                                           PriorClicks{"Description", {1}},
                                           PriorClicks{"CodeDescending", {3, 3}}),
                         [](const auto &info) { return std::string(info.param.label); });

TEST_F(Sorting, UnsortedModeShowsTheFilesOrderWithoutArrows)
{
    w->mnuViewSortList->trigger();
    EXPECT_FALSE(w->mnuViewSortList->isChecked());
    EXPECT_FALSE(sortButtonPressed());
    EXPECT_FALSE(w->ListView1->sorted());
    // Gamma stands before Delta in the file but after it when sorted; that pair tells the two
    // orders apart.
    EXPECT_EQ(names(), QStringList({"cm_Alpha", "cm_Beta", "cm_Gamma", "cm_Delta"}));
    EXPECT_EQ(headerIcons(), noArrow);
}

// The header click made while unsorted sets this apart from the CommandDescending case above: that
// one ends ascending, this one descending.
TEST_F(Sorting, UnsortedHeaderClickMovesNoRowAndSortingAgainKeepsTheLastOrder)
{
    clickHeader(2); // "Command" descending
    w->mnuViewSortList->trigger();
    const QStringList fileOrder = names();
    clickHeader(3);
    EXPECT_EQ(names(), fileOrder);
    EXPECT_EQ(headerIcons(), noArrow);
    // The click is recorded even though no row moves, and it influences the direction when sorting
    // is turned on again.
    EXPECT_EQ(w->SortState.column, 3);

    // A different column was clicked last, so the direction is kept.
    w->mnuViewSortList->trigger();
    EXPECT_EQ(names(), QStringList({"cm_Gamma", "cm_Delta", "cm_Beta", "cm_Alpha"}));
    EXPECT_EQ(headerIcons(), (Icons{0, 4, 0}));
}

TEST_F(Sorting, ToolbarButtonAndViewMenuStayInAgreement)
{
    // The change starts from the button here and from the menu item below, so each must update the
    // other.
    clickSortButton();
    EXPECT_FALSE(sortButtonPressed());
    EXPECT_FALSE(w->mnuViewSortList->isChecked());
    EXPECT_EQ(names(), QStringList({"cm_Alpha", "cm_Beta", "cm_Gamma", "cm_Delta"}));

    w->mnuViewSortList->trigger();
    EXPECT_TRUE(sortButtonPressed());
    EXPECT_TRUE(w->mnuViewSortList->isChecked());
    EXPECT_EQ(names(), QStringList({"cm_Alpha", "cm_Beta", "cm_Delta", "cm_Gamma"}));

    // Two clicks cancel out, leaving the list sorted as before.
    clickSortButton();
    clickSortButton();
    EXPECT_TRUE(sortButtonPressed());
    EXPECT_TRUE(w->mnuViewSortList->isChecked());
}

TEST_F(Sorting, UnsortedReloadReappliesTheMarks)
{
    const QString gamma = addCommand("cm_Gamma,100", "My gamma");
    const QString alpha = addCommand("cm_Alpha,300", "My alpha");
    w->MarkMenuCommands();
    // Alpha leaves the menu; its row keeps the caption until the list is read again.
    ASSERT_TRUE(w->TreeView1->remove(alpha));

    // Reading the list again rebuilds the marks from the tree as it is now: Gamma is still in the
    // menu, Alpha no longer is.
    w->mnuViewSortList->trigger();
    // Rows are looked up after the reload, because the list has been filled anew.
    const auto gammaRow = rowOf("cm_Gamma");
    const auto alphaRow = rowOf("cm_Alpha");
    ASSERT_TRUE(gammaRow && alphaRow);
    EXPECT_EQ(w->ListView1->text(*gammaRow), "My gamma");
    EXPECT_EQ(w->ListView1->key(*gammaRow), gamma);
    EXPECT_EQ(w->ListView1->smallIcon(*gammaRow), 1);
    EXPECT_EQ(w->ListView1->textColour(*gammaRow), inMenuColour);
    // Alpha is back to the file's description, with no key, the unmarked icon and black text.
    EXPECT_EQ(w->ListView1->text(*alphaRow), "Alpha command");
    EXPECT_EQ(w->ListView1->key(*alphaRow), QString());
    EXPECT_EQ(w->ListView1->smallIcon(*alphaRow), 2);
    EXPECT_EQ(w->ListView1->textColour(*alphaRow), QColor(Qt::black));
}

namespace {
class SortingText : public CommandListTest
{
protected:
    void SetUp() override
    {
        // Upper and lower case are mixed so that a case-sensitive comparison would give another
        // order, and "x1" is a code that does not read as a number.
        start("cm_b=20;banana\r\ncm_C=3;Cherry\r\ncm_A=100;apple\r\ncm_Odd=x1;odd code\r\n");
        showWindow();
    }
};
} // namespace

TEST_F(SortingText, TextComparesWithoutRegardToCase)
{
    // By character code "cm_b" would come last, after "cm_Odd", because capitals precede small
    // letters in ASCII.
    EXPECT_EQ(names(), QStringList({"cm_A", "cm_b", "cm_C", "cm_Odd"}));
    clickHeader(1);
    EXPECT_EQ(column(0), QStringList({"apple", "banana", "Cherry", "odd code"}));
}

TEST_F(SortingText, CodeThatIsNoNumberSortsAfterTheNumbers)
{
    clickHeader(3);
    // The numbers run by value, where text order would give 100, 20, 3; the code that is no number
    // follows them.
    EXPECT_EQ(column(2), QStringList({"3", "20", "100", "x1"}));
}

/*
 * Tests the filter box above the command list: which rows a text leaves in sight, how the box
 * opens, clears and hides, and how keys, clicks, sorting and editing behave while rows are hidden.
 * Hidden rows stay in the list, so a row's number there differs from its place on the screen. The
 * tests therefore name rows by command and compare CurrentItem with the number in the full list.
 * Much depends on the focus and on the row that is current, so the order of steps within a test
 * matters.
 */
#include "FilterFixture.h"

#include <QApplication>
#include <QHeaderView>
#include <QToolButton>

namespace {
// In the order of the list as it first stands, by name. The tests compare the shown rows with it
// in order, not as a set.
const QStringList allNames{"cm_CompareFilesByContent",
                           "cm_Copy",
                           "cm_Exit",
                           "cm_FtpConnect",
                           "cm_PackFiles",
                           "cm_SrcComments"};

struct WindowFilterCase
{
    const char *text;
    QStringList shown;
};
} // namespace

TEST_F(FilterTest, TypingHidesTheRowsThatDoNotMatchAndCountsTheRest)
{
    // Each word must be found, in whatever order or case, but not all in one place: "copy files"
    // finds cm_Copy through its caption "&Copy files". Digits find the code, also with leading
    // zeros, as 0508 for 508. After $ or &H they are hexadecimal: &H7E6 is 2022, the code of
    // cm_CompareFilesByContent.
    const WindowFilterCase cases[] = {
        {"files", {"cm_CompareFilesByContent", "cm_Copy", "cm_PackFiles"}},
        {"FILES content", {"cm_CompareFilesByContent"}},
        {"content files", {"cm_CompareFilesByContent"}},
        {"exit", {"cm_Exit"}},
        {"copy files", {"cm_Copy"}},
        {"cm_ftp", {"cm_FtpConnect"}},
        {"300", {"cm_SrcComments"}},
        {"0508", {"cm_PackFiles"}},
        {"$226", {"cm_FtpConnect"}},
        {"&H5F14", {"cm_Exit"}},
        {"&h7e6 compare", {"cm_CompareFilesByContent"}},
        {"zebra", {}},
    };
    for (const WindowFilterCase &c : cases) {
        SCOPED_TRACE(c.text);
        filter(QString::fromUtf8(c.text));
        EXPECT_EQ(shownNames(), c.shown);
        // The first number is of shown rows, the second of all: "files" gives "3 of 6 commands"
        // and "zebra" gives "0 of 6 commands".
        EXPECT_EQ(w->txtFilter->count(), QString("%1 of 6 commands").arg(c.shown.size()));
        EXPECT_EQ(w->ListView1->count(), 6) << "hidden rows stay in the list";
    }
    filter(QString());
    EXPECT_EQ(shownNames(), allNames);
    EXPECT_EQ(w->txtFilter->count(), QString()) << "no count while the box is empty";
}

TEST_F(FilterTest, TheBoxOpensFromItsShortcutsAndTheViewMenu)
{
    ASSERT_TRUE(w->txtFilter->isHidden());
    EXPECT_EQ(box()->placeholderText(), "Filter commands");
    // Its clear button shows only while there is text to clear.
    const auto *clearButton = box()->findChild<QToolButton *>();
    ASSERT_NE(clearButton, nullptr);
    // The box itself is hidden at this point, so isVisible would be false anyway. isVisibleTo asks
    // whether the button would show if the box did.
    EXPECT_FALSE(clearButton->isVisibleTo(box()));
    EXPECT_EQ(box()->accessibleName(), "Filter commands");
    const std::function<void()> openers[] = {
        [&] { QTest::keyClick(w->TreeView1->widget(), Qt::Key_E, Qt::ControlModifier); },
        [&] { QTest::keyClick(view(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier); },
        [&] { w->mnuViewFilterCommands->trigger(); },
    };
    for (const auto &open : openers) {
        const int items = w->TreeView1->count();
        open();
        EXPECT_FALSE(w->txtFilter->isHidden());
        EXPECT_TRUE(box()->hasFocus());
        EXPECT_EQ(w->TreeView1->count(), items) << "Ctrl+Shift+F is not Add Menu";
        // Taking the focus away hides the empty box, which also gives the next opener a hidden box
        // to start from.
        w->TreeView1->setFocus();
        EXPECT_TRUE(w->txtFilter->isHidden()) << "empty and left, the box hides";
    }
}

TEST_F(FilterTest, TheBoxStaysWhileItHoldsTextAndEscapeClearsIt)
{
    filter("pack");
    w->TreeView1->setFocus();
    EXPECT_FALSE(w->txtFilter->isHidden()) << "a box with text stays";
    EXPECT_EQ(shownNames(), QStringList{"cm_PackFiles"});

    box()->setFocus();
    // Escape works in two steps: the first press clears the text and stays in the box, the second
    // finds it empty and moves to the list.
    QTest::keyClick(box(), Qt::Key_Escape);
    EXPECT_EQ(box()->text(), QString());
    EXPECT_EQ(shownNames(), allNames);
    EXPECT_FALSE(w->txtFilter->isHidden()) << "still in the box";
    QTest::keyClick(box(), Qt::Key_Escape);
    EXPECT_TRUE(view()->hasFocus()) << "Escape in an empty box goes to the list";
    EXPECT_TRUE(w->txtFilter->isHidden());

    // The clear button empties the box and leaves the focus in it.
    filter("pack");
    w->TreeView1->setFocus();
    auto *clearButton = box()->findChild<QToolButton *>();
    ASSERT_NE(clearButton, nullptr);
    EXPECT_TRUE(clearButton->isVisibleTo(box()));
    QTest::mouseClick(clearButton, Qt::LeftButton);
    EXPECT_EQ(shownNames(), allNames);
    // Holds whether or not the click moves the focus into the box: an empty box is hidden exactly
    // when it lacks the focus.
    EXPECT_EQ(w->txtFilter->isHidden(), !box()->hasFocus());
    w->TreeView1->setFocus();
    EXPECT_TRUE(w->txtFilter->isHidden());
}

TEST_F(FilterTest, TheBoxKeepsItsOwnEditingKeys)
{
    const QString copyItem = addItem(files, "cm_Copy,3101", "Copy");
    clickNode(copyItem);
    // The item count and the check mark are noted first, so that a key which reaches the menu
    // instead of the box shows up as a difference.
    const int items = w->TreeView1->count();
    const bool helpBreak = w->mnuEditInsbreak->isChecked();
    filter("comments");
    // With the cursor at the start, Delete takes the "c" of "comments" and leaves "omments".
    box()->setCursorPosition(0);
    QTest::keyClick(box(), Qt::Key_Delete);
    EXPECT_EQ(box()->text(), "omments");
    box()->selectAll();
    QTest::keyClick(box(), Qt::Key_C, Qt::ControlModifier);
    // End drops the selection. Without it the paste would replace the text with itself and prove
    // nothing.
    QTest::keyClick(box(), Qt::Key_End);
    QTest::keyClick(box(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box()->text(), "ommentsomments");
    QTest::keyClick(box(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box()->text(), "omments");
    QTest::keyClick(box(), Qt::Key_Home);
    QTest::keyClick(box(), Qt::Key_K, Qt::ControlModifier);
    QTest::keyClick(box(), Qt::Key_Space);
    EXPECT_EQ(w->TreeView1->count(), items) << "no Repeat, Delete or marker from the box";
    EXPECT_TRUE(w->TreeView1->exists(copyItem));
    EXPECT_EQ(w->mnuEditInsbreak->isChecked(), helpBreak);
    EXPECT_EQ(prompts->beeps, 0) << "the space bar in the box toggles nothing";

    // From the tree the same keys are the menu's again.
    clickNode(copyItem);
    QTest::keyClick(w->TreeView1->widget(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(w->TreeView1->count(), items + 1);
}

TEST_F(FilterTest, DownInTheBoxMakesTheFirstShownRowTheClickedOne)
{
    clickRow("cm_CompareFilesByContent");
    filter("files");
    ASSERT_EQ(w->CurrentItem, row("cm_CompareFilesByContent"));
    filter("copy");
    EXPECT_FALSE(w->CurrentItem.has_value()) << "the filter hid the clicked row";
    // Makes the tree the active side, so that ListActive below can only come from the Down key. It
    // also selects the popup into which the space bar then puts the command.
    w->TreeView1_NodeClick(files);
    box()->setFocus();
    QTest::keyClick(box(), Qt::Key_Down);
    EXPECT_TRUE(view()->hasFocus());
    EXPECT_EQ(w->CurrentItem, row("cm_Copy"));
    EXPECT_EQ(w->ListView1->selectedRow(), row("cm_Copy"));
    EXPECT_TRUE(w->ListActive);
    EXPECT_FALSE(w->txtFilter->isHidden()) << "a box with text stays";

    QTest::keyClick(view(), Qt::Key_Space);
    EXPECT_EQ(childTexts(files), QStringList{"&Copy files"});
    // Icon 1 marks a row whose command is in the menu; a row that is not in it has icon 2.
    EXPECT_EQ(icon("cm_Copy"), 1);
}

TEST_F(FilterTest, TabIntoTheFilteredListMakesTheFirstShownRowTheClickedOne)
{
    // Qt delivers Shift+Tab as the key Backtab. The key goes to whatever has the focus at that
    // moment, so repeated calls walk along the tab order.
    auto tab = [](Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), modifiers ? Qt::Key_Backtab : Qt::Key_Tab,
                        modifiers);
    };
    clickRow("cm_CompareFilesByContent");
    filter("copy");
    ASSERT_FALSE(w->CurrentItem.has_value());
    // Tab in the box goes on into the list, as Down does.
    tab();
    EXPECT_TRUE(view()->hasFocus());
    EXPECT_EQ(w->CurrentItem, row("cm_Copy"));
    // On out of the list, the tree next, and round through the bar and the box,
    // which stands before the list while it is shown, into the list again.
    tab();
    EXPECT_TRUE(w->TreeView1->widget()->hasFocus());
    filter("ftp");
    ASSERT_FALSE(w->CurrentItem.has_value()) << "the filter hid the current row";
    // Starts the walk from the tree again: the bar, the box, then the list.
    w->TreeView1->setFocus();
    tab();
    ASSERT_EQ(QApplication::focusWidget(), w->Frame1);
    tab();
    EXPECT_TRUE(w->txtFilter->hasFocusInBox());
    tab();
    EXPECT_TRUE(view()->hasFocus());
    EXPECT_EQ(w->CurrentItem, row("cm_FtpConnect"));
    EXPECT_TRUE(w->ListActive);

    // Shift+Tab goes back the same way: from the list to the box, then to the bar.
    tab(Qt::ShiftModifier);
    EXPECT_TRUE(w->txtFilter->hasFocusInBox());
    tab(Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), w->Frame1);

    // Into the list backwards, from the tree of swapped panes: a current row
    // still in sight stays current.
    w->mnuViewSwapPanels_Click();
    // Every name contains a "c", so no row is hidden and cm_FtpConnect stays current although it
    // is not the first shown row. The last check can thus tell keeping the current row from
    // choosing the first.
    filter("c");
    ASSERT_EQ(w->CurrentItem, row("cm_FtpConnect"));
    w->TreeView1->setFocus();
    tab(Qt::ShiftModifier);
    tab(Qt::ShiftModifier);
    EXPECT_TRUE(view()->hasFocus());
    EXPECT_EQ(w->CurrentItem, row("cm_FtpConnect"));
}

TEST_F(FilterTest, TheKeysInTheListMoveOverShownRowsOnly)
{
    filter("files");
    // Three rows are shown: cm_CompareFilesByContent, cm_Copy and cm_PackFiles. Between the last
    // two the list also holds cm_Exit and cm_FtpConnect, so Down from cm_Copy has to pass over
    // both. End has to stop before the hidden cm_SrcComments.
    QTest::keyClick(box(), Qt::Key_Down);
    ASSERT_EQ(w->CurrentItem, row("cm_CompareFilesByContent"));
    const struct
    {
        Qt::Key key;
        const char *current;
    } steps[] = {
        {Qt::Key_Down, "cm_Copy"},
        {Qt::Key_Down, "cm_PackFiles"},
        {Qt::Key_Up, "cm_Copy"},
        {Qt::Key_End, "cm_PackFiles"},
        {Qt::Key_Home, "cm_CompareFilesByContent"},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.current);
        QTest::keyClick(view(), step.key);
        EXPECT_EQ(w->CurrentItem, row(step.current));
        EXPECT_EQ(w->ListView1->selectedRow(), row(step.current));
    }
    // The padded codes stay out of sight while the rows change.
    EXPECT_TRUE(view()->isColumnHidden(3));
}

TEST_F(FilterTest, TheListActsOnShownRowsOnly)
{
    filter("files");
    // The row clicked is the one shown there, not the one at that number in the list.
    clickShownRow("cm_PackFiles");
    EXPECT_EQ(w->CurrentItem, row("cm_PackFiles"));
    doubleClickShownRow("cm_PackFiles");
    EXPECT_EQ(childTexts(files), QStringList{"Pack files"});

    // A hidden clicked row is not toggled, by double-click or space bar.
    clickShownRow("cm_Copy");
    filter("ftp");
    EXPECT_FALSE(w->CurrentItem.has_value());
    const int beeps = prompts->beeps;
    // One row is shown, so a point 200 pixels below it is empty space. The double-click and the
    // space bar each beep once, and cm_Copy keeps its icon for a command outside the menu.
    doubleClickAt(shownRowCentre("cm_FtpConnect") + QPoint(0, 200));
    QTest::keyClick(view(), Qt::Key_Space);
    EXPECT_EQ(prompts->beeps, beeps + 2);
    EXPECT_EQ(icon("cm_Copy"), 2);
    EXPECT_EQ(childTexts(files), QStringList{"Pack files"});
    // Set by hand, so that Definition starts from the list and not from the tree, while no row is
    // current.
    w->ListActive = true;
    w->mnuEditDefinition_Click();
    EXPECT_EQ(prompts->beeps, beeps + 3) << "Definition from the list has no row to look up";
}

TEST_F(FilterTest, InPlaceEditRenamesTheShownRow)
{
    filter("exit");
    QTest::keyClick(box(), Qt::Key_Down);
    ASSERT_EQ(w->CurrentItem, row("cm_Exit"));
    w->mnuEditRename_Click();
    // The editor is a line edit that lives in the viewport while a row is being edited. It shows
    // the caption with its ampersand.
    auto *editor = view()->viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "E&xit");
    ASSERT_TRUE(typeLabel(view()->viewport(), "Leave"));
    EXPECT_EQ(rowText("cm_Exit"), "Leave");
    // cm_Exit is the first row shown, and this one is the first in the list. Mixing up the two
    // numberings would rename this row instead.
    EXPECT_EQ(rowText("cm_CompareFilesByContent"), "Compare &files by content");
    EXPECT_TRUE(w->Modified);
}

TEST_F(FilterTest, DefinitionFromTheTreeClearsAFilterThatHidesTheRow)
{
    // The double-click puts the command into the menu and ties the row to the new item, whose key
    // rowKey returns. Definition needs that tie to get from the item back to the row.
    doubleClickRow("cm_Copy");
    const QString item = w->SelectedNode;
    ASSERT_EQ(rowKey("cm_Copy"), item);

    // A row that is shown keeps the filter.
    filter("copy");
    clickNode(item);
    w->mnuEditDefinition_Click();
    EXPECT_EQ(box()->text(), "copy");
    EXPECT_EQ(w->ListView1->selectedRow(), row("cm_Copy"));

    filter("ftp");
    clickNode(item);
    // The row looked for is hidden by "ftp", so the filter is emptied before the row is selected.
    // The focus goes to the list, and the empty box hides.
    w->mnuEditDefinition_Click();
    EXPECT_EQ(box()->text(), QString());
    EXPECT_TRUE(w->txtFilter->isHidden());
    EXPECT_EQ(shownNames(), allNames);
    EXPECT_EQ(w->ListView1->selectedRow(), row("cm_Copy"));
    EXPECT_TRUE(view()->hasFocus());
}

TEST_F(FilterTest, SortingMarksAndStatisticsWorkOnAllRows)
{
    doubleClickRow("cm_Exit");
    filter("files");
    // Code, ascending: 508, 2022, 3101.
    QTest::mouseClick(view()->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(view()->horizontalHeader()->sectionViewportPosition(2) + 5, 5));
    // The order is by number. Compared as plain text, 2022 would come before 508.
    EXPECT_EQ(shownNames(), (QStringList{"cm_PackFiles", "cm_CompareFilesByContent", "cm_Copy"}));
    EXPECT_EQ(w->SortState.column, 3);
    // The rows that were hidden during the sort have been sorted too: all six now run from 300 to
    // 24340.
    filter(QString());
    EXPECT_EQ(shownNames(),
              (QStringList{"cm_SrcComments", "cm_PackFiles", "cm_FtpConnect",
                           "cm_CompareFilesByContent", "cm_Copy", "cm_Exit"}));
    EXPECT_EQ(icon("cm_Exit"), 1) << "a mark outlives its row's hiding";

    filter("files");
    prompts->messageAnswers.push_back(Prompts::Ok);
    w->mnuFileStatistics_Click();
    // The statistics count all 6 commands, although the filter shows 3.
    EXPECT_TRUE(prompts->shown.back().text.startsWith("Commands in Totalcmd.inc = 6 "));
}

TEST_F(FilterTest, SortedListOffAndOnKeepsTheFilter)
{
    doubleClickRow("cm_Copy");
    filter("files");
    clickShownRow("cm_CompareFilesByContent");
    // Turning the sorting off reloads the list in the order of the file, where cm_PackFiles comes
    // before cm_Copy. By name it is the other way round.
    w->mnuViewSortList_Click();
    EXPECT_EQ(shownNames(), (QStringList{"cm_CompareFilesByContent", "cm_PackFiles", "cm_Copy"}))
        << "the file's order, filtered again";
    EXPECT_EQ(w->ListView1->count(), 6);
    EXPECT_EQ(w->txtFilter->count(), "3 of 6 commands");
    EXPECT_EQ(icon("cm_Copy"), 1) << "marked again after the reload";

    // After the reload the first row of the file is current; hidden, it is none.
    filter("ftp");
    // On and off again, which reloads the list under a filter that hides its first row. The reload
    // must not leave that hidden row current.
    w->mnuViewSortList_Click();
    w->mnuViewSortList_Click();
    EXPECT_EQ(shownNames(), QStringList{"cm_FtpConnect"});
    EXPECT_FALSE(w->CurrentItem.has_value());
    w->mnuViewSortList_Click();
    EXPECT_EQ(shownNames(), QStringList{"cm_FtpConnect"});
    EXPECT_EQ(w->txtFilter->count(), "1 of 6 commands");
}

// A marked row shows its item's caption, and keeps it once the item is out
// again; its description from Totalcmd.inc still finds it.
TEST_F(FilterTest, ARowIsFoundByItsDescriptionAndByTheCaptionItShows)
{
    doubleClickRow("cm_SrcComments");
    const QString item = rowKey("cm_SrcComments");
    ASSERT_TRUE(renameTo("Notes"));
    ASSERT_EQ(rowText("cm_SrcComments"), "Notes");

    // "show" occurs only in the description and "notes" only in the caption, so "show notes" needs
    // one word from each. "notes zebra" shows that one matching word is not enough.
    const WindowFilterCase cases[] = {
        {"show", {"cm_SrcComments"}},  {"show comments", {"cm_SrcComments"}},
        {"notes", {"cm_SrcComments"}}, {"show notes", {"cm_SrcComments"}},
        {"notes zebra", {}},
    };
    for (const bool inMenu : {true, false}) {
        SCOPED_TRACE(inMenu ? "in the menu" : "taken out again");
        if (!inMenu) {
            // The last case hid every row, and the row has to be in sight before it can be
            // double-clicked.
            filter(QString());
            doubleClickRow("cm_SrcComments");
            // The second double-click took the item out of the menu, yet the row keeps the caption
            // "Notes". The same texts must therefore find it again.
            ASSERT_FALSE(w->TreeView1->exists(item));
            ASSERT_EQ(rowText("cm_SrcComments"), "Notes");
        }
        for (const WindowFilterCase &c : cases) {
            SCOPED_TRACE(c.text);
            filter(QString::fromUtf8(c.text));
            EXPECT_EQ(shownNames(), c.shown);
        }
    }
}

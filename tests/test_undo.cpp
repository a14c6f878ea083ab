/*
 * Drives the main window with typed shortcuts, clicks, clipboard text and queued answers, and
 * checks that its undo history puts the menu back exactly. The fixture loads a known menu file and
 * boils the window down to two comparable values: a Document for the written menu and the marks in
 * the command list, and a Selection for what is chosen and how it is drawn. Tests take both around
 * an action and compare them again after Undo and Redo; the random test keeps its own model of the
 * history beside the real one. Answers to prompts have to be queued before the action that asks,
 * and expectDrained then checks the queues. One window serves a whole test, so loops call
 * openFixture to begin again from the same menu.
 */
#include "DropEvents.h"
#include "ListWindowFixture.h"
#include "controls/ViewAccessibility.h"
#include "core/History.h"
#include "editing/frmMoveTo.h"

#include <QAccessible>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <functional>
#include <map>
#include <random>
#include <tuple>

namespace {
// What an undo step must put back, as a user and the saved file see it.
struct Document
{
    // The menu as the window's own writer puts it out, so captions, order and nesting are compared
    // in one go.
    QStringList lines;
    // By command name: icon, colour and, for a marked row, the item it is keyed to.
    std::map<QString, std::tuple<int, QRgb, QString>> marks;
    // The checks on the two marker commands, which have to come back along with the marker lines.
    bool startChecked = false, breakChecked = false;

    // Compares the members one by one, so a field added here takes part in the tests at once.
    // ASSERT_NE works through it too, as C++20 derives != from ==.
    bool operator==(const Document &) const = default;
};

// Kept apart from Document because some tests, such as the random one, compare the document alone.
struct Selection
{
    // Node keys, not captions: a node that Undo brings back must have its old key again, or the
    // comparison fails.
    QString selected, current;
    TreeControl::Relationship relation = TreeControl::Child;
    // Optional, so that a node without colours differs from a node that has some.
    std::optional<TreeControl::Colours> selectedColours, currentColours;
    std::optional<bool> currentBold;

    bool operator==(const Selection &) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of its
// type. Without it a failed comparison would print raw bytes.
void PrintTo(const Document &d, std::ostream *os)
{
    *os << d.lines.join(u'|').toStdString() << "\nstart " << d.startChecked << " break "
        << d.breakChecked << "\n";
    // The map iterates by command name, so two printed documents list their marks in the same
    // order and can be read side by side.
    for (const auto &[name, mark] : d.marks)
        *os << name.toStdString() << ' ' << std::get<0>(mark) << ' ' << std::get<1>(mark) << ' '
            << std::get<2>(mark).toStdString() << "\n";
}

// Leaves out colours and boldness. Two selections that print alike can still be unequal, and then
// the difference is in those fields.
void PrintTo(const Selection &s, std::ostream *os)
{
    *os << s.selected.toStdString() << " / " << s.current.toStdString() << " relation "
        << int(s.relation);
}

// The window with tests/fixtures/undo.mnu opened: nested menus, two items of
// one command, a kept line, two comments, the start-menu marker and an empty menu.
class Undo : public ListWindowTest
{
public:
    // Public, so that a table of cases can use them.
    using ListWindowTest::clickRow;
    using ListWindowTest::doubleClickRow;
    using MainWindowTest::folder;
    using MainWindowTest::nodeByText;
    using MainWindowTest::prompts;
    using MainWindowTest::rowOf;
    using MainWindowTest::w;
    // Keys of the fixture's items, filled by openFixture. They are members because the functions
    // in the tables capture nothing and reach them through the Undo reference. After a reload the
    // earlier values no longer count.
    QString files, alphaHere, user, deep, betaDeep, deeper, gamma, net, alphaAgain, empty;
    QString topComment, userComment;

    // A fatal failure in here makes GoogleTest skip the test body. Where a test calls openFixture
    // itself, the same failure leaves only openFixture and the test goes on.
    void SetUp() override
    {
        ListWindowTest::SetUp();
        openFixture();
    }

    // Brings the window to the opened fixture with an empty history, from whatever state the last
    // case left it in.
    void openFixture()
    {
        QFile fixture(QStringLiteral(MENUVELL_FIXTURES "/undo.mnu"));
        ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
        // Written anew on each call, so a test that saves changes only the copy, and the next call
        // starts from the original text.
        writeFile("undo.mnu", fixture.readAll());
        if (w->Modified)
            prompts->messageAnswers.push_back(Prompts::No);
        // The file dialog takes its answer from this queue, so the path has to be there before
        // Open is triggered. The No above is queued only for a modified document, since otherwise
        // nobody would ask and the answer would be left over.
        prompts->fileAnswers.push_back(folder() + "undo.mnu");
        w->mnuFileOpen->trigger();
        // Found by caption, with the ampersand as the file has it.
        files = nodeByText("&Files");
        alphaHere = nodeByText("Alpha here");
        user = nodeByText("&User");
        deep = nodeByText("Deep");
        betaDeep = nodeByText("Beta deep");
        deeper = nodeByText("Deeper");
        gamma = nodeByText("Gamma");
        net = nodeByText("&Net");
        alphaAgain = nodeByText("Alpha again");
        empty = nodeByText("Empty");
        topComment = nodeByText(" Notes of the menu's own");
        userComment = nodeByText(" \"User\" is my own");
        // Stops the setup if a caption is no longer in the fixture, before a test acts on a node
        // that does not exist.
        ASSERT_FALSE(empty.isEmpty());
        ASSERT_FALSE(userComment.isEmpty());
        ASSERT_FALSE(w->Modified);
        // Shortcuts reach a window's actions only while that window is active, so the tests wait
        // for it.
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }

    // Reads the document from the live window and not from a saved file, so taking a snapshot
    // between steps needs no save.
    Document document()
    {
        Document d;
        // A root without children has nothing to write; the lines then stay empty.
        if (const auto first = w->TreeView1->child(w->RootNode)) {
            // The indentation is a member of the window. Resetting it makes equal menus give equal
            // lines, whatever was written before.
            w->IndentLevel = 0;
            w->WriteMenuLevel(*first, d.lines);
        }
        // Filed under the text of column 1, so the order of the rows has no part in the result and
        // a list sorted differently still compares equal.
        w->ListView1->forEachRow([&](ListControl::RowId row) {
            // A row without an icon counts as 0. The key is recorded only beside icon 1; for other
            // rows an empty string stands in, so their keys may change without making two
            // documents differ.
            const int icon = w->ListView1->smallIcon(row).value_or(0);
            d.marks[w->ListView1->cellText(row, 1).value_or(QString())]
                = {icon, w->ListView1->textColour(row).value_or(QColor()).rgb(),
                   icon == 1 ? w->ListView1->key(row).value_or(QString()) : QString()};
        });
        d.startChecked = w->mnuEditInsStart->isChecked();
        d.breakChecked = w->mnuEditInsbreak->isChecked();
        return d;
    }

    // The values follow the order in which Selection declares its members. The first two are both
    // strings, so swapping them would still compile.
    Selection selection()
    {
        return {w->SelectedNode,
                w->CurrentMenu,
                w->InsertRelation,
                w->TreeView1->colours(w->SelectedNode),
                w->TreeView1->colours(w->CurrentMenu),
                w->TreeView1->bold(w->CurrentMenu)};
    }

    // A shortcut as the user types it, into the widget that has the focus.
    void press(const char *keys)
    {
        // A dialog that has just closed may have taken the activation with it.
        if (!w->isActiveWindow()) {
            w->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        }
        // Without a focused widget the keys go to the window itself.
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : w.get();
        QTest::keySequence(target, QKeySequence(QString::fromLatin1(keys)));
        // Lets events that the keys have posted run before the caller looks at the result.
        QCoreApplication::processEvents();
    }

    // Shortcuts typed while a label editor or the list has the focus could be taken there, so
    // tests call this before Undo and Redo keys.
    void focusTree()
    {
        w->TreeView1->widget()->setFocus();
        QCoreApplication::processEvents();
    }

    void select(const QString &node)
    {
        clickNode(node);
        focusTree();
    }

    // The script is queued before the shortcut because the dialog is modal: press returns only
    // after the dialog has closed. The lambda keeps its own copy of the destination while it
    // waits.
    void moveTo(const QString &destination)
    {
        prompts->modalScripts.push_back([destination](QDialog &dialog) {
            // The cast is not checked, so this script has to be the one that the Move To dialog
            // takes from the queue.
            auto &d = static_cast<frmMoveTo &>(dialog);
            ::clickNode(d.TreeView1, destination);
            // Command1 accepts the destination; the cancelled case further down clicks Command2
            // instead.
            QTest::mouseClick(d.Command1, Qt::LeftButton);
            return d.result();
        });
        press("Ctrl+T");
    }

    History &history() { return w->history(); }
};

// A command of the table: the clicks that prepare it, then the command itself.
struct Command
{
    // Shown by SCOPED_TRACE, so a failure names the row it came from.
    const char *what;
    // Runs before the first snapshot. Selections, answers and clipboard text belong here, so that
    // the selection Undo has to restore is the one made by these clicks.
    void (*prepare)(Undo &);
    // Runs between the two snapshots and must amount to exactly one step. A plain function pointer
    // is enough, since the lambdas capture nothing.
    void (*act)(Undo &);
    // The whole text of the Undo item. An ampersand in a caption is doubled, &Files becoming
    // &&Files, because a single one in a Qt menu text marks the mnemonic.
    const char *undoText;
};

// Each row runs on a freshly opened fixture, so rows may stand in any order. A new command that
// makes a step needs a row here to be covered by the undo and redo checks.
const Command commands[] = {
    {"Add Menu", [](Undo &t) { t.select(t.alphaHere); }, [](Undo &t) { t.press("Ctrl+F"); },
     "Undo Add Menu"},
    {"Add Submenu in a menu", [](Undo &t) { t.select(t.deep); }, [](Undo &t) { t.press("Ctrl+G"); },
     "Undo Add Submenu"},
    {"Add Separator after an item", [](Undo &t) { t.select(t.alphaHere); },
     [](Undo &t) { t.press("Ctrl+H"); }, "Undo Add Separator"},
    {"Start menu takes the marker out", [](Undo &t) { t.select(t.gamma); },
     [](Undo &t) { t.press("Ctrl+J"); }, "Undo Start menu"},
    {"Help Break puts the marker in", [](Undo &t) { t.select(t.net); },
     [](Undo &t) { t.press("Ctrl+K"); }, "Undo Help Break"},
    {"Delete a menu with its items and their marks",
     [](Undo &t) {
         t.select(t.files);
         // Deleting a menu that has items asks first. The Cut of the same menu further down queues
         // nothing, as it does not ask.
         t.prompts->messageAnswers.push_back(Prompts::Yes);
     },
     [](Undo &t) { t.press("Del"); }, "Undo Delete \"&&Files\""},
    {"Delete a command and its mark", [](Undo &t) { t.select(t.gamma); },
     [](Undo &t) { t.press("Del"); }, "Undo Delete \"Gamma\""},
    {"Delete a kept line", [](Undo &t) { t.select(t.user); }, [](Undo &t) { t.press("Del"); },
     "Undo Delete \"&&User\""},
    {"Move Up a menu with its items", [](Undo &t) { t.select(t.deep); },
     [](Undo &t) { t.press("Ctrl+U"); }, "Undo Move Up \"Deep\""},
    {"Move Down a command whose row is keyed to it", [](Undo &t) { t.select(t.alphaAgain); },
     [](Undo &t) { t.press("Ctrl+Y"); }, "Undo Move Down \"Alpha again\""},
    {"Move To another menu", [](Undo &t) { t.select(t.deep); }, [](Undo &t) { t.moveTo(t.net); },
     "Undo Move To \"Deep\""},
    {"Rename in the tree", [](Undo &t) { t.select(t.gamma); },
     [](Undo &t) {
         t.press("Ctrl+R");
         // A fatal failure here leaves only this lambda. The test then goes on to compare the
         // snapshots, which reports a rename that never took place.
         ASSERT_TRUE(typeLabel(t.w->TreeView1->widget(), "Gamma & more"));
     },
     "Undo Rename \"Gamma\""},
    {"Rename in the list", [](Undo &t) { t.clickRow("cm_Beta"); },
     [](Undo &t) {
         // Sent straight to the list, whatever has the focus. The step is named after the caption
         // before the edit, Beta deep, and not after the typed one.
         QTest::keyClick(t.w->ListView1->widget(), Qt::Key_F2);
         ASSERT_TRUE(typeLabel(t.w->ListView1->widget(), "Beta renamed"));
     },
     "Undo Rename \"Beta deep\""},
    {"Double-click adds a command", [](Undo &t) { t.select(t.deeper); },
     [](Undo &t) { t.doubleClickRow("cm_Delta"); }, "Undo Add \"Delta command\""},
    {"Space bar takes a command out", [](Undo &t) { t.clickRow("cm_Gamma"); },
     [](Undo &t) { QTest::keyClick(t.w->ListView1->widget(), Qt::Key_Space); },
     "Undo Remove \"Gamma\""},
    {"Repeat an item", [](Undo &t) { t.select(t.alphaHere); }, [](Undo &t) { t.press("Ctrl+C"); },
     "Undo Repeat \"Alpha here\""},
    {"Cut a menu with its items and their marks", [](Undo &t) { t.select(t.files); },
     [](Undo &t) { t.press("Ctrl+X"); }, "Undo Cut \"&&Files\""},
    {"Paste a menu with a command and a marker after the start marker",
     [](Undo &t) {
         // The start marker has no member of its own in the fixture, so it is looked up here. The
         // pasted text brings a menu, a command inside it and a marker, and all of them must go
         // with one Undo.
         t.select(t.nodeByText("STARTMENU"));
         QGuiApplication::clipboard()->setText(
             "POPUP \"Pasted\"\nMENUITEM \"Delta\",cm_Delta\nEND_POPUP\nHELP_BREAK\n");
     },
     [](Undo &t) { t.press("Shift+Ins"); }, "Undo Paste"},
    {"Drop a menu with its items onto another menu", [](Undo &t) { t.select(t.deep); },
     [](Undo &t) {
         // No real drag takes place: the window's start handler supplies the data, and the drop is
         // delivered to a point computed from the target node.
         const auto data = t.w->TreeView1_OLEStartDrag(t.deep);
         ASSERT_NE(data, nullptr);
         dropOnTree(t.w->TreeView1, *data, dropPoint(t.w->TreeView1, t.net, DropAt::Onto));
     },
     "Undo Drop \"Deep\""},
    {"Delete a comment", [](Undo &t) { t.select(t.userComment); }, [](Undo &t) { t.press("Del"); },
     "Undo Delete \" \"User\" is my own\""},
    {"Move Down a comment", [](Undo &t) { t.select(t.topComment); },
     [](Undo &t) { t.press("Ctrl+Y"); }, "Undo Move Down \" Notes of the menu's own\""},
    {"Move To a comment into another menu", [](Undo &t) { t.select(t.userComment); },
     [](Undo &t) { t.moveTo(t.deeper); }, "Undo Move To \" \"User\" is my own\""},
    {"Rename a comment, quotes and all", [](Undo &t) { t.select(t.userComment); },
     [](Undo &t) {
         t.press("Ctrl+R");
         // The quotation marks belong to the caption, so they have to survive the rename, its Undo
         // and its Redo.
         ASSERT_TRUE(typeLabel(t.w->TreeView1->widget(), " \"em_usercommand\" is mine"));
     },
     "Undo Rename \" \"User\" is my own\""},
    {"Cut a comment", [](Undo &t) { t.select(t.topComment); }, [](Undo &t) { t.press("Ctrl+X"); },
     "Undo Cut \" Notes of the menu's own\""},
    {"Paste comments inside a menu and after it",
     [](Undo &t) {
         t.select(t.gamma);
         // Comments before, inside and after a menu, with and without indentation or a space after
         // the semicolon, all in one step.
         QGuiApplication::clipboard()->setText(
             "; before\nPOPUP \"Pasted\"\n  ; inside\nEND_POPUP\n;after\n");
     },
     [](Undo &t) { t.press("Shift+Ins"); }, "Undo Paste"},
    {"Drop a comment before a command", [](Undo &t) { t.select(t.userComment); },
     [](Undo &t) {
         const auto data = t.w->TreeView1_OLEStartDrag(t.userComment);
         ASSERT_NE(data, nullptr);
         dropOnTree(t.w->TreeView1, *data, dropPoint(t.w->TreeView1, t.gamma, DropAt::Before));
     },
     "Undo Drop \" \"User\" is my own\""},
    {"Drop a row of the list before an item", [](Undo &t) { t.select(t.gamma); },
     [](Undo &t) {
         // Drags a row of the command list and not a node, so the drop adds an item, and the step
         // carries the command's text. The fixture must have a row for cm_Delta, as the result of
         // rowOf is used without a test.
         const auto data = t.w->ListView1_OLEStartDrag(*t.rowOf("cm_Delta"));
         ASSERT_NE(data, nullptr);
         dropOnTree(t.w->TreeView1, *data, dropPoint(t.w->TreeView1, t.gamma, DropAt::Before));
     },
     "Undo Drop \"Delta command\""},
};
} // namespace

// Takes each row through the command, Undo, Redo and Undo again, and compares with the snapshots
// on the way.
TEST_F(Undo, EveryCommandIsOneStepThatUndoAndRedoTakeBackAndGiveAgain)
{
    // The second pass switches Sorted List between the command and its Undo. The list is reloaded
    // by that, so the marks must come back without relying on where a row stood before.
    for (const bool reloadBetween : {false, true}) {
        for (const Command &c : ::commands) {
            SCOPED_TRACE(std::string(c.what) + (reloadBetween ? ", Sorted List off between" : ""));
            openFixture();
            c.prepare(*this);
            // Taken after prepare, so the clicks that set the command up are not part of what Undo
            // has to reverse.
            const Document before = document();
            const Selection selectedBefore = selection();
            c.act(*this);
            const Document after = document();
            const Selection selectedAfter = selection();
            // Without this check a shortcut that went nowhere would pass, since before and after
            // would be equal and Undo would seem to restore them.
            ASSERT_NE(after, before) << "the command did nothing";
            EXPECT_TRUE(w->Modified);
            EXPECT_EQ(w->mnuEditUndo->text(), c.undoText);
            EXPECT_TRUE(w->mnuEditUndo->isEnabled());
            EXPECT_FALSE(w->mnuEditRedo->isEnabled());
            if (reloadBetween)
                w->mnuViewSortList->trigger();

            // Some commands end with the focus in the list or in a closed editor.
            focusTree();
            press("Ctrl+Z");
            EXPECT_EQ(document(), before);
            // The selection is part of the step: it returns to the node chosen in prepare, with
            // the same key, colours and insert position.
            EXPECT_EQ(selection(), selectedBefore);
            EXPECT_FALSE(w->Modified) << "back at the opened state";
            EXPECT_FALSE(w->mnuEditUndo->isEnabled());
            // replace changes each occurrence of the word, which works here because no caption in
            // the table contains it.
            EXPECT_EQ(w->mnuEditRedo->text(), QString(c.undoText).replace("Undo", "Redo"));

            press("Ctrl+Shift+Z");
            EXPECT_EQ(document(), after);
            EXPECT_EQ(selection(), selectedAfter);
            EXPECT_TRUE(w->Modified);

            // A second Undo works on what Redo has put back, so it fails if Redo restored
            // something that only looks the same.
            press("Ctrl+Z");
            EXPECT_EQ(document(), before);
            // Switches the setting back, because the window stays for the next row.
            if (reloadBetween)
                w->mnuViewSortList->trigger();
            prompts->expectDrained();
        }
    }
}

// Each case acts after one real step, so an unwanted step has something to show against: the Undo
// text would change, and one Undo would no longer empty the history.
TEST_F(Undo, CommandsThatChangeNothingAddNoStep)
{
    const struct
    {
        const char *what;
        void (*act)(Undo &);
    } cases[] = {
        {"Delete of the root", [](Undo &t) { t.select(t.w->RootNode), t.press("Del"); }},
        {"Delete of a full menu answered No",
         [](Undo &t) {
             t.select(t.files);
             t.prompts->messageAnswers.push_back(Prompts::No);
             t.press("Del");
         }},
        {"Repeat of a menu",
         [](Undo &t) {
             t.select(t.deep);
             // Repeat does not apply to a menu and says so in a message, which needs its answer.
             t.prompts->messageAnswers.push_back(Prompts::Ok);
             t.press("Ctrl+C");
         }},
        {"Move Up of a first item", [](Undo &t) { t.select(t.betaDeep), t.press("Ctrl+U"); }},
        {"Move To cancelled",
         [](Undo &t) {
             t.select(t.gamma);
             t.prompts->modalScripts.push_back([](QDialog &dialog) {
                 auto &d = static_cast<frmMoveTo &>(dialog);
                 QTest::mouseClick(d.Command2, Qt::LeftButton);
                 return d.result();
             });
             t.press("Ctrl+T");
         }},
        {"Rename abandoned",
         [](Undo &t) {
             t.select(t.gamma);
             t.press("Ctrl+R");
             // Escape ends the editor without taking the text over.
             ASSERT_TRUE(typeLabel(t.w->TreeView1->widget(), {}, Qt::Key_Escape));
         }},
        {"Copy", [](Undo &t) { t.select(t.files), t.press("Ctrl+Shift+C"); }},
        {"Cut of the root", [](Undo &t) { t.select(t.w->RootNode), t.press("Ctrl+X"); }},
        {"Paste of text without an item",
         [](Undo &t) {
             QGuiApplication::clipboard()->setText("END_POPUP\nSTARTMENU\nnothing else");
             t.select(t.files);
             t.press("Ctrl+V");
         }},
        {"Sorted List off and on",
         [](Undo &t) {
             t.w->mnuViewSortList->trigger();
             // The second switch returns the list to its first order; neither the setting nor the
             // reload may count as an edit.
             t.w->mnuViewSortList->trigger();
         }},
        {"Expand All and a header click",
         [](Undo &t) {
             // Expanding nodes and sorting by a column change only the view, so the history must
             // not notice them.
             t.w->mnuViewExpandAll->trigger();
             t.w->ListView1_ColumnClick(1);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        openFixture();
        w->mnuEditAddMenu->trigger();
        const Document before = document();
        const QString undoText = w->mnuEditUndo->text();
        c.act(*this);
        EXPECT_EQ(document(), before);
        EXPECT_EQ(w->mnuEditUndo->text(), undoText);
        // Takes back the Add Menu from above. If the case had added a step, that one would be
        // undone instead and Undo would stay enabled.
        w->mnuEditUndo->trigger();
        EXPECT_FALSE(w->mnuEditUndo->isEnabled()) << "more than the one step";
        prompts->expectDrained();
    }
}

TEST_F(Undo, TheItemsTextsShowCaptionsAsWrittenAndCutLongOnesShort)
{
    EXPECT_EQ(w->mnuEditUndo->text(), "Undo");
    EXPECT_EQ(w->mnuEditRedo->text(), "Redo");
    EXPECT_FALSE(w->mnuEditUndo->isEnabled());
    EXPECT_FALSE(w->mnuEditRedo->isEnabled());
    // At the top of the Edit menu, then a separator, then what was there.
    const QList<QAction *> items = w->mnuedit->actions();
    // Checked before the indexing below, which needs four actions.
    ASSERT_GE(items.size(), 4);
    EXPECT_EQ(items[0], w->mnuEditUndo);
    EXPECT_EQ(items[1], w->mnuEditRedo);
    EXPECT_TRUE(items[2]->isSeparator());
    EXPECT_EQ(items[3], w->mnuEditAddMenu);

    // The caption has 61 characters. The text keeps 30 a, the ampersand and 8 b, which is 39, and
    // the ellipsis makes 40. The ampersand counts once, although it is doubled in the menu.
    const QString longCaption = QString(30, 'a') + "&" + QString(30, 'b');
    w->TreeView1->setText(gamma, longCaption);
    select(gamma);
    press("Del");
    EXPECT_EQ(w->mnuEditUndo->text(),
              "Undo Delete \"" + QString(30, 'a') + "&&" + QString(8, 'b') + QChar(0x2026) + "\"");
    // Exactly 40 characters is the longest caption that is shown whole.
    EXPECT_EQ(History::named("Move Up", QString(40, 'x')), "Move Up \"" + QString(40, 'x') + "\"");
}

// Follows the history's place against the saved one: Save As at step 1, on to step 2, back to 1
// (unmodified), back to 0 (modified), forward to 1 (unmodified). Being before the saved place
// counts as modified just as being after it does.
TEST_F(Undo, ModifiedFollowsTheSavedStateAndTheClosePromptWithIt)
{
    select(gamma);
    press("Ctrl+F"); // step 1
    prompts->fileAnswers.push_back(folder() + "saved.mnu");
    w->mnuFileSaveAs->trigger();
    EXPECT_FALSE(w->Modified);
    press("Ctrl+H"); // step 2
    press("Ctrl+Z");
    EXPECT_FALSE(w->Modified) << "back at the saved state";
    press("Ctrl+Z");
    EXPECT_TRUE(w->Modified) << "before the saved state";
    press("Ctrl+Shift+Z");
    EXPECT_FALSE(w->Modified);

    // A failed save marks nothing.
    press("Ctrl+Shift+Z");
    // A folder that does not exist makes the write fail. The history stands at step 2 here, ahead
    // of the saved step 1.
    w->strMenuFile = folder() + "no such folder" + QDir::separator() + "x.mnu";
    prompts->messageAnswers.push_back(Prompts::Ok);
    w->mnuFileSave->trigger();
    EXPECT_TRUE(w->Modified);
    // Unmodified at step 1 shows that the saved place did not move to step 2 with the failed save.
    press("Ctrl+Z");
    EXPECT_FALSE(w->Modified);

    // Closing asks nothing at the saved state.
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(prompts->messages().size() == 1) << "only the failed save's message";
    prompts->expectDrained();
}

// Modified cannot be worked out from the history's place alone. Each change is tried before and
// after a real step, since Undo could wrongly clear the flag in either order.
TEST_F(Undo, AChangeNoStepHoldsKeepsTheDocumentModifiedThroughUndo)
{
    // Both count as edits of the document, and neither is a step to take back.
    const struct
    {
        const char *what;
        void (*change)(Undo &);
    } changes[] = {
        {"a new code page to save in", [](Undo &t) { t.w->mnuFileSaveIn_Click(1251); }},
        {"a refused Move Up",
         [](Undo &t) {
             t.select(t.topComment);
             t.press("Ctrl+U");
             EXPECT_EQ(t.prompts->beeps, 1);
         }},
    };
    for (const auto &c : changes) {
        for (const bool editFirst : {false, true}) {
            SCOPED_TRACE(std::string(c.what)
                         + (editFirst ? ", after an edit" : ", before an edit"));
            openFixture();
            // The refused move expects a count of exactly one, and the prompts object is shared by
            // all the cases.
            prompts->beeps = 0;
            if (editFirst) {
                select(gamma);
                press("Ctrl+H");
            }
            // Compared after the change to prove that it added no step of its own.
            const int steps = history().position();
            c.change(*this);
            ASSERT_TRUE(w->Modified);
            ASSERT_EQ(history().position(), steps);
            if (!editFirst) {
                // Gives the Undo below a step to take back when the change came first.
                select(gamma);
                press("Ctrl+H");
            }
            press("Ctrl+Z");
            EXPECT_TRUE(w->Modified) << "the change is still to be written";
            // Passes the same place a second time, because going forward and back must not lose
            // the pending change either.
            press("Ctrl+Shift+Z");
            press("Ctrl+Z");
            EXPECT_TRUE(w->Modified);
        }
    }

    // Saved, the history's place is the saved state again.
    prompts->fileAnswers.push_back(folder() + "saved.mnu");
    w->mnuFileSaveAs->trigger();
    ASSERT_FALSE(w->Modified);
    press("Ctrl+H");
    press("Ctrl+Z");
    EXPECT_FALSE(w->Modified);
}

TEST_F(Undo, ANewDocumentClearsTheHistoryButACancelledOrFailedOneDoesNot)
{
    const struct
    {
        const char *what;
        void (*act)(Undo &);
        // Whether the history must be empty afterwards. Where it is false, the step made before
        // the action must still be there to undo.
        bool clears;
    } cases[] = {
        {"New",
         [](Undo &t) {
             // Declines to save the step made just before, so New goes ahead.
             t.prompts->messageAnswers.push_back(Prompts::No);
             t.w->mnuFileNew->trigger();
         },
         true},
        {"New cancelled",
         [](Undo &t) {
             t.prompts->messageAnswers.push_back(Prompts::Cancel);
             t.w->mnuFileNew->trigger();
         },
         false},
        {"Open", [](Undo &t) { t.openFixture(); }, true},
        {"Open with the dialog cancelled",
         [](Undo &t) {
             t.prompts->messageAnswers.push_back(Prompts::No);
             // An empty optional stands for a file dialog that was cancelled.
             t.prompts->fileAnswers.push_back(std::nullopt);
             t.w->mnuFileOpen->trigger();
         },
         false},
        {"Open of a file that cannot be read",
         [](Undo &t) {
             t.prompts->messageAnswers.push_back(Prompts::No);
             t.prompts->messageAnswers.push_back(Prompts::Ok);
             // The folder itself is given as the file, which cannot be read as one. The No answers
             // the question about unsaved changes, and the Ok closes the message about the
             // failure.
             t.prompts->fileAnswers.push_back(t.folder());
             t.w->mnuFileOpen->trigger();
         },
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        openFixture();
        select(gamma);
        press("Ctrl+F");
        c.act(*this);
        EXPECT_EQ(w->mnuEditUndo->isEnabled(), !c.clears);
        EXPECT_FALSE(w->mnuEditRedo->isEnabled());
        if (!c.clears) {
            // One Undo leads back to the opened state, so the cancelled or failed action has not
            // moved the saved place either.
            press("Ctrl+Z");
            EXPECT_FALSE(w->Modified);
        }
        prompts->expectDrained();
    }
}

// Random edits, undos, redos, saves and list reloads: wherever the history
// stands, the document is the one it was when that point was first reached.
// A reload marks the list afresh from the tree, which may mark a command that
// a Delete of one of its items had unmarked; marks are compared only where no
// reload came between.
TEST_F(Undo, LongRandomSequencesAlwaysComeBackToTheStateOfTheirPoint)
{
    // Fixed seeds make a failure repeatable: std::mt19937 gives the same numbers everywhere, and
    // the traces name the seed and the round.
    for (const unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        openFixture();
        std::mt19937 random(seed);
        // Gives 0 to n - 1; n has to be positive, as the remainder by zero is undefined.
        auto pick = [&](int n) { return int(random() % unsigned(n)); };
        int reloads = 0;
        struct Point
        {
            Document document;
            // How many reloads had happened when the point was recorded. Marks are compared only
            // if the count is still the same.
            int reloads;
        };
        // states[i] is the document expected at history position i, beginning with the opened one
        // at 0.
        std::vector<Point> states{{document(), 0}};
        // The test's own idea of the history's place, checked against the real one in each round.
        int position = 0;
        // The position that matches the file on disk, or -1 when no position does. As position is
        // never negative, -1 makes the check below expect Modified.
        int clean = 0;
        for (int round = 0; round < 150; ++round) {
            SCOPED_TRACE(round);
            // Read again in each round, because edits add and remove nodes.
            const std::vector<QString> nodes = w->TreeView1->keysInOrder();
            const QString node = nodes[size_t(pick(int(nodes.size())))];
            const int choice = pick(14);
            bool edit = true;
            // The choices below 9 act on the selected node; the others work from the list, the
            // history or the file.
            if (choice < 9)
                select(node);
            switch (choice) {
            case 0:
                press("Ctrl+F");
                break;
            case 1:
                press("Ctrl+G");
                break;
            case 2:
                press("Ctrl+H");
                break;
            case 3:
                press(pick(2) ? "Ctrl+J" : "Ctrl+K");
                break;
            case 4:
                // Del asks only for a menu that has items. An answer queued for a question that
                // never comes would fail expectDrained.
                if (nodekey::kindOf(node) == NodeKind::Menu
                    && w->TreeView1->children(node).value_or(0) > 0)
                    prompts->messageAnswers.push_back(Prompts::Yes);
                press("Del");
                break;
            case 5:
                press(pick(2) ? "Ctrl+U" : "Ctrl+Y");
                // A refused move still counts as an edit: no undo leads back to the saved file.
                if (history().position() == position)
                    clean = -1;
                break;
            case 6: {
                std::vector<QString> menus{w->RootNode};
                for (const QString &key : nodes)
                    if (nodekey::kindOf(key) == NodeKind::Menu)
                        menus.push_back(key);
                // The choice may fall on the moved node itself or on a menu inside it. That is
                // allowed: a step is counted below only if the history has really advanced.
                moveTo(menus[size_t(pick(int(menus.size())))]);
                break;
            }
            case 7:
                // Repeat works on commands and kept lines; for other nodes it shows a message that
                // has to be closed.
                if (nodekey::kindOf(node) != NodeKind::Command
                    && nodekey::kindOf(node) != NodeKind::KeptLine)
                    prompts->messageAnswers.push_back(Prompts::Ok);
                press("Ctrl+C");
                break;
            case 8:
                // Keeps the typing away from the root, known by its caption, from separators,
                // known by their dashes, and from markers and kept lines. The round number in the
                // new caption makes each rename a different one.
                if (w->TreeView1->text(node) != "Total Commander main menu"
                    && !w->TreeView1->text(node)->startsWith("---")
                    && nodekey::kindOf(node) != NodeKind::StartMenu
                    && nodekey::kindOf(node) != NodeKind::HelpBreak
                    && nodekey::kindOf(node) != NodeKind::KeptLine) {
                    press("Ctrl+R");
                    // Rename may refuse the item; then there is nothing to type into.
                    typeLabel(w->TreeView1->widget(), QString("renamed %1").arg(round));
                }
                break;
            case 9: {
                const char *names[] = {"cm_Alpha", "cm_Beta", "cm_Gamma", "cm_Delta"};
                doubleClickRow(names[pick(4)]);
                break;
            }
            case 10:
                edit = false;
                focusTree();
                press("Ctrl+Z");
                // Undo at the start does nothing, so the model stays at 0.
                position = std::max(0, position - 1);
                break;
            case 11:
                edit = false;
                focusTree();
                press("Ctrl+Shift+Z");
                // The last recorded state is as far as Redo can go: with four states the highest
                // position is 3.
                position = std::min(int(states.size()) - 1, position + 1);
                break;
            case 12:
                edit = false;
                w->mnuViewSortList->trigger();
                ++reloads;
                break;
            case 13:
                edit = false;
                // An empty menu is not saved, and clean then stays where it was.
                if (w->TreeView1->children(w->RootNode).value_or(0) > 0) {
                    w->mnuFileSave->trigger();
                    clean = position;
                }
                break;
            }
            prompts->expectDrained();
            // An edit can also come to nothing, for example a refused move. Only a history that
            // went forward by one has a new point to record.
            if (edit && history().position() == position + 1) {
                // A new step: what lay ahead of it is gone.
                ++position;
                // With five states and the history at 2, an edit makes position 3: the resize
                // keeps states 0 to 2, and the new document becomes states[3].
                states.resize(size_t(position));
                states.push_back({document(), reloads});
                // The saved point lay among the dropped ones. Saved at 4, undone to 2 and edited,
                // position is 3, and no Undo or Redo can reach the saved document any more.
                if (clean >= position)
                    clean = -1;
            }
            ASSERT_EQ(history().position(), position);
            const Point &point = states[size_t(position)];
            Document now = document();
            // Copying the marks over takes them out of the comparison; the lines and the marker
            // checks still count.
            if (point.reloads != reloads)
                now.marks = point.document.marks;
            ASSERT_EQ(now, point.document);
            // Checked after Undo, Redo and Save, where the flag follows from the position alone.
            if (!edit && choice != 12) {
                EXPECT_EQ(w->Modified, position != clean);
            }
        }
    }
}

// Undo or Redo chosen while a caption is being typed keeps what was typed: the
// edit ends as Enter ends it, a step of its own, and then the command runs.
TEST_F(Undo, UndoOrRedoDuringAnInPlaceEditEndsTheEditFirst)
{
    struct Case
    {
        const char *what;
        std::function<void(Undo &)> startEdit;
        // Reads the caption from the view being edited, so it shows whether the typed text has
        // been taken over.
        std::function<QString(Undo &)> caption;
        std::function<QWidget *(Undo &)> view;
    };
    const Case cases[] = {
        {"a tree item",
         [](Undo &t) {
             t.select(t.gamma);
             t.press("Ctrl+R");
         },
         [](Undo &t) { return t.w->TreeView1->text(t.gamma).value_or("?"); },
         [](Undo &t) -> QWidget * { return t.w->TreeView1->widget(); }},
        {"a list row",
         [](Undo &t) {
             t.clickRow("cm_Delta");
             t.press("Ctrl+R");
         },
         [](Undo &t) { return t.w->ListView1->text(*t.rowOf("cm_Delta")).value_or("?"); },
         [](Undo &t) -> QWidget * { return t.w->ListView1->widget(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        openFixture();
        // A step before, so that Undo can be chosen at all.
        select(net);
        w->mnuEditAddseparator->trigger();
        const QString before = c.caption(*this);
        // A closed editor lingers, hidden, until it is deleted.
        const auto openEditor = [&]() -> QLineEdit * {
            for (QLineEdit *editor : c.view(*this)->findChildren<QLineEdit *>())
                if (editor->isVisible())
                    return editor;
            return nullptr;
        };
        const auto editorOpen = [&] { return openEditor() != nullptr; };
        // Leaves the editor open with text that has not been taken over. The old caption is
        // selected first, so the typing replaces it.
        const auto typeWithoutEnter = [&](const QString &text) {
            c.startEdit(*this);
            QLineEdit *editor = openEditor();
            ASSERT_NE(editor, nullptr);
            editor->selectAll();
            QTest::keyClicks(editor, text);
        };

        typeWithoutEnter("Typed");
        // Triggered as an action because a line edit handles Ctrl+Z itself and would only undo the
        // typing.
        w->mnuEditUndo->trigger(); // as chosen from the Edit menu
        QCoreApplication::processEvents();
        EXPECT_FALSE(editorOpen());
        EXPECT_EQ(c.caption(*this), before);
        // Shows that the rename became a step and was the one undone. Had the typed text been
        // dropped, Undo would have taken back the separator, and Redo would name that.
        EXPECT_EQ(w->mnuEditRedo->text(), "Redo Rename \"" + before + "\"");
        w->mnuEditRedo->trigger();
        EXPECT_EQ(c.caption(*this), "Typed");

        // Redo ends the edit as well; the edit is then the last step.
        w->mnuEditUndo->trigger();
        // The Undo above leaves Typed to be redone, so Redo can be chosen. Ending the edit adds a
        // new step and drops the one ahead, so the caption stays Again and does not turn into
        // Typed.
        typeWithoutEnter("Again");
        w->mnuEditRedo->trigger();
        QCoreApplication::processEvents();
        EXPECT_FALSE(editorOpen());
        EXPECT_EQ(c.caption(*this), "Again");
        w->mnuEditUndo->trigger();
        EXPECT_EQ(c.caption(*this), before);
        prompts->expectDrained();
    }
}

// A paste of more items than the menu holds is taken back and given again as a
// whole: the view and a listening tool hear one reset instead of a notice for
// each item; the tree, the selection and the marks are exactly as they were,
// and every menu is as expanded as before, one inside a collapsed menu too.
// One step that adds a menu, items into it and into a menu inside it, and an
// item beside them in a menu that was there: its Undo takes each of them away
// once, the later ones with the earlier ones they stand in, and its Redo
// brings all of them back in their places and in the order they were added.
TEST_F(Undo, AStepOfAdditionsInsideEachOtherAndBesideThemComesAndGoesExactly)
{
    const Document before = document();
    const std::vector<QString> keysBefore = w->TreeView1->keysInOrder();
    {
        // The additions share one step for as long as this object lives; the block ends it before
        // the snapshot and the first Undo.
        EditScope step(*w, QStringLiteral("Additions"));
        const QString menu = addNode(net, "popup", "New menu", "closedmenu", "openedmenu");
        addItem(menu, "cm_Alpha", "Alpha inside");
        const QString inner = addNode(menu, "popup", "Inner", "closedmenu", "openedmenu");
        addItem(inner, "cm_Beta", "Beta deeper");
        // Placed between two additions to the inner menu, so the order of adding differs from the
        // order in the tree.
        addItem(files, "cm_Gamma", "Gamma beside");
        addItem(inner, "cm_Delta", "Delta deeper");
    }
    const Document after = document();
    const std::vector<QString> keysAfter = w->TreeView1->keysInOrder();
    // Two menus and four commands.
    ASSERT_EQ(keysAfter.size(), keysBefore.size() + 6);
    // The second round undoes what Redo has built, so the keys must be the same ones again and not
    // new ones.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        w->mnuEditUndo->trigger();
        EXPECT_EQ(document(), before);
        EXPECT_EQ(w->TreeView1->keysInOrder(), keysBefore);
        w->mnuEditRedo->trigger();
        EXPECT_EQ(document(), after);
        EXPECT_EQ(w->TreeView1->keysInOrder(), keysAfter);
    }
}

TEST_F(Undo, AStepBiggerThanTheMenuComesAndGoesAsOneResetAndExactly)
{
    QString text;
    // Each copy brings two menus and two commands, so the paste adds 80 nodes.
    for (int i = 0; i < 20; ++i)
        text += QString("POPUP \"Copy %1\"\nMENUITEM \"Alpha\",cm_Alpha\nPOPUP \"Inner\"\n"
                        "MENUITEM \"Delta\",cm_Delta\nEND_POPUP\nEND_POPUP\n")
                    .arg(i);
    QAccessibleInterface *treeTool = QAccessible::queryAccessibleInterface(w->TreeView1->widget());
    ASSERT_NE(treeTool, nullptr);
    // What the tool hears from the tree as a whole: its items are all new.
    int toldAnew = 0;
    // Counts notices for objects directly below the tree.
    accessibility::setListener([&](QAccessibleEvent *event) {
        QAccessibleInterface *at = event->accessibleInterface();
        if (event->type() == QAccessible::ObjectDestroyed && at && at->parent() == treeTool)
            ++toldAnew;
    });
    // The listener refers to locals of this test, so it has to go on every way out, a failed
    // ASSERT included.
    const auto deaf = qScopeGuard([] { accessibility::setListener({}); });
    const auto expandedMenus = [this] {
        QStringList out;
        for (const QString &key : w->TreeView1->keysInOrder())
            if (w->TreeView1->widget()->isExpanded(w->TreeView1->modelIndex(key)))
                out << key;
        return out;
    };
    const QAbstractItemModel *model = w->TreeView1->widget()->model();
    // The three spies tell one reset apart from changes made row by row.
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    QSignalSpy removals(model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy insertions(model, &QAbstractItemModel::rowsInserted);

    // Expanding both and then collapsing the outer one leaves Deeper expanded but out of sight, a
    // state that a reset easily loses.
    w->TreeView1->setExpanded(deep, true);
    w->TreeView1->setExpanded(deeper, true);
    w->TreeView1->setExpanded(deep, false);
    select(net);
    const Document before = document();
    const Selection selectedBefore = selection();
    const int menuBefore = w->TreeView1->count();
    QGuiApplication::clipboard()->setText(text);
    press("Shift+Ins");
    const Document after = document();
    const Selection selectedAfter = selection();
    // Makes sure the step is larger than the menu it went into. With 80 nodes added, this holds as
    // long as the menu had fewer than 40.
    ASSERT_GT(w->TreeView1->count(), 3 * menuBefore);
    ASSERT_NE(after.marks, before.marks) << "the paste marked no row";

    for (const bool redo : {false, true}) {
        SCOPED_TRACE(redo ? "redo" : "undo");
        // Taken before each step and expected unchanged after it. Pasted menus are collapsed, so
        // removing them or bringing them back does not alter the list.
        const QStringList expanded = expandedMenus();
        ASSERT_TRUE(expanded.contains(deeper));
        ASSERT_FALSE(expanded.contains(deep));
        resets.clear();
        removals.clear();
        insertions.clear();
        // Delivers notices still pending from earlier work, so that they are not counted for this
        // step.
        QCoreApplication::processEvents();
        toldAnew = 0;
        press(redo ? "Ctrl+Shift+Z" : "Ctrl+Z");
        EXPECT_EQ(document(), redo ? after : before);
        EXPECT_EQ(selection(), redo ? selectedAfter : selectedBefore);
        // The view's own selection must agree with the window's after the reset, since a model
        // reset clears it.
        EXPECT_EQ(w->TreeView1->selectedKey(), w->SelectedNode);
        EXPECT_EQ(expandedMenus(), expanded);
        EXPECT_EQ(resets.count(), 1);
        EXPECT_EQ(removals.count() + insertions.count(), 0);
        EXPECT_EQ(toldAnew, 1);
    }
    prompts->expectDrained();
}

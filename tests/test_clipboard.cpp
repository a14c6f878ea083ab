/*
 * Runs Copy, Cut and Paste against the application's clipboard and checks the text they write and
 * the tree they leave. A test selects an item, triggers the action and then compares captions or a
 * whole outline, the Modified flag, the beeps and the marks on the command rows. Most tests start
 * from one fixture file, a table of hand-written texts covers how Paste reads its input, and the
 * last test sends the real keys. The clipboard is shared by all of them, so each one fills it
 * before reading it.
 */
#include "ListWindowFixture.h"
#include "MenuFileFixture.h"
#include "rules/Platform.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QTreeView>

namespace {
// The clipboard's text, its lines ended by the system's own line end (which
// every line end must be), given back with LF for the comparisons.
QString clipboardText()
{
    // Where the system's line end is CR LF, "a\r\nb\n" holds one of them but two LFs, and the
    // counts differ. It is an EXPECT because an ASSERT can't be used in a function that returns a
    // value.
    QString text = QGuiApplication::clipboard()->text();
    EXPECT_EQ(text.count(platform::lineEnd()), text.count(u'\n')) << text.toStdString();
    return text.replace(platform::lineEnd(), QStringLiteral("\n"));
}

void setClipboard(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

// The fixture clipboard.mnu: "&Files" (Alpha, a separator, "In&ner" with
// Beta, a kept line and an empty "Empty"), a command at the top level, "&Last".
class Clipboard : public MenuFileTest
{
protected:
    // The captions are asserted so that a changed fixture file fails here and not in some later
    // comparison. Modified is cleared last, so that a test sees only the changes it makes itself.
    void SetUp() override
    {
        MenuFileTest::SetUp();
        openPath(fixture("clipboard.mnu"));
        ASSERT_EQ(childTexts(w->RootNode), (QStringList{"&Files", "Gamma at the top", "&Last"}));
        w->Modified = false;
    }

    // An empty caption stands for the root. The caption is given with its "&", as the tree holds
    // it. A failed assertion leaves only this helper, and the test goes on with the old selection.
    void select(const QString &caption)
    {
        const QString key = caption.isEmpty() ? w->RootNode : nodeByText(caption);
        ASSERT_FALSE(key.isEmpty()) << caption.toStdString();
        w->TreeView1_NodeClick(key);
    }
};
} // namespace

TEST_F(Clipboard, CopyOfTheRootHoldsTheLinesSaveWritesInEachFormatWithLineFeeds)
{
    // Copy is given no format, so it has to follow the one saveAsNew has just used. That is why
    // the file is saved first and the copy made after it.
    for (int format = 1; format <= 3; ++format) {
        SCOPED_TRACE(format);
        saveAsNew(format, QStringLiteral("saved%1.mnu").arg(format));
        select({});
        w->mnuEditCopy->trigger();
        QByteArray expected = readFile(QStringLiteral("saved%1.mnu").arg(format));
        // The file has CR LF and clipboardText returns LF, so the file's side is brought to LF as
        // well.
        expected.replace("\r\n", "\n");
        EXPECT_EQ(clipboardText().toUtf8(), expected);
    }
    EXPECT_EQ(prompts->beeps, 0);
}

TEST_F(Clipboard, CopyOfAnItemHoldsItWithItsSubtreeFromIndentationZero)
{
    select(QStringLiteral("In&ner"));
    w->mnuEditCopy->trigger();
    // "In&ner" sits inside "&Files", yet its first line has no indentation and its children have
    // four spaces, one step. The kept line goes out with the command name it had, although no
    // command of that name is known.
    EXPECT_EQ(clipboardText(),
              "POPUP \"In&ner\"\n"
              "    MENUITEM \"Beta, with a comma\",cm_Beta\n"
              "    MENUITEM \"Kept\",cm_Missing\n"
              "    POPUP \"Empty\"\n"
              "    END_POPUP\n"
              "END_POPUP\n");
    select(QStringLiteral("Gamma at the top"));
    // The hexadecimal format writes the number instead of the name: $64 is 6 * 16 + 4 = 100, the
    // number of cm_Gamma.
    w->SaveFormat = frmMain::HexadecimalCode;
    w->mnuEditCopy->trigger();
    EXPECT_EQ(clipboardText(), "MENUITEM \"Gamma at the top\",$64\n");
    EXPECT_FALSE(w->Modified);
}

TEST_F(Clipboard, CopyAndPasteOfTheRootSavesTheSameLinesTwice)
{
    saveAsNew(1, QStringLiteral("once.mnu"));
    const QByteArray once = readFile(QStringLiteral("once.mnu"));
    select({});
    w->mnuEditCopy->trigger();
    // The root is still selected, so the pasted items are added after its last child.
    w->mnuEditPaste->trigger();
    EXPECT_TRUE(w->Modified);
    EXPECT_EQ(childTexts(w->RootNode),
              (QStringList{"&Files", "Gamma at the top", "&Last", "&Files", "Gamma at the top",
                           "&Last"}));
    // The last top-level item pasted is selected, so the next paste goes into it.
    EXPECT_EQ(w->SelectedNode, w->TreeView1->childKeys(w->RootNode).back());
    EXPECT_EQ(w->InsertRelation, TreeControl::Child);
    w->mnuFileSave->trigger();
    // The saved file is exactly the first one twice. This works because the root writes no line of
    // its own, and because the paste loses nothing that Save writes.
    EXPECT_EQ(readFile(QStringLiteral("once.mnu")), once + once);
    EXPECT_EQ(prompts->beeps, 0);
}

TEST_F(Clipboard, CutTakesTheItemOutWithoutAskingAndPasteBringsItBackWithItsMarks)
{
    // The key is taken before the cut, since afterwards the caption no longer leads to it.
    const QString inner = nodeByText(QStringLiteral("In&ner"));
    const auto beta = rowOf(QStringLiteral("cm_Beta"));
    ASSERT_TRUE(beta);
    // Icon 1 marks a command that is in the menu and icon 2 one that is not. The row's mark must
    // follow the item out of the tree and back again.
    ASSERT_EQ(w->ListView1->smallIcon(*beta), 1);
    select(QStringLiteral("In&ner"));
    w->mnuEditCut->trigger();
    EXPECT_FALSE(w->TreeView1->exists(inner));
    // No message at all, although the menu has items of its own: the cut text is on the clipboard.
    EXPECT_TRUE(prompts->messages().empty());
    EXPECT_EQ(w->ListView1->smallIcon(*beta), 2);
    EXPECT_TRUE(w->Modified);
    EXPECT_TRUE(clipboardText().startsWith("POPUP \"In&ner\"\n"));

    select(QStringLiteral("&Last"));
    w->mnuEditPaste->trigger();
    const QString last = nodeByText(QStringLiteral("&Last"));
    EXPECT_EQ(childTexts(last), (QStringList{"Delta", "In&ner"}));
    // The pasted menu is a new node and is found by its place, last in "&Last" and after "Delta".
    const QString pasted = w->TreeView1->childKeys(last).back();
    EXPECT_EQ(childTexts(pasted), (QStringList{"Beta, with a comma", "Kept", "Empty"}));
    EXPECT_EQ(w->SelectedNode, pasted);
    EXPECT_EQ(w->ListView1->smallIcon(*beta), 1);
    // The row must point to the new "Beta" item. The key of the old one went with the cut.
    EXPECT_EQ(w->ListView1->key(*beta), w->TreeView1->childKeys(pasted).front());
    // The kept line comes back greyed, with its line as its tooltip.
    const QString kept = w->TreeView1->childKeys(pasted)[1];
    EXPECT_EQ(w->TreeView1->greyed(kept), true);
    EXPECT_EQ(w->TreeView1->toolTip(kept), "MENUITEM \"Kept\",cm_Missing");
}

TEST_F(Clipboard, CutOfTheRootBeepsAndCutOfAMarkerClearsItsCheckMark)
{
    select({});
    // A known text is put there first, so that a refused cut that still wrote to the clipboard
    // would be noticed.
    setClipboard(QStringLiteral("unchanged"));
    w->mnuEditCut->trigger();
    EXPECT_EQ(prompts->beeps, 1);
    EXPECT_EQ(clipboardText(), "unchanged");
    EXPECT_EQ(childTexts(w->RootNode).size(), 3);
    EXPECT_FALSE(w->Modified);

    // The action inserts the marker and checks itself. The check must follow the marker when it is
    // cut and when it is pasted, not only when the action is used.
    w->mnuEditInsStart->trigger();
    ASSERT_TRUE(w->mnuEditInsStart->isChecked());
    select(QStringLiteral("STARTMENU"));
    w->mnuEditCut->trigger();
    EXPECT_FALSE(w->mnuEditInsStart->isChecked());
    EXPECT_EQ(clipboardText(), "STARTMENU\n");
    // The root is selected again because a marker belongs at the top level.
    select({});
    w->mnuEditPaste->trigger();
    EXPECT_TRUE(w->mnuEditInsStart->isChecked());
    EXPECT_EQ(childTexts(w->RootNode).back(), "STARTMENU");
}

namespace {
// One text to paste, the place to paste it and the state expected afterwards. The outline covers
// the whole tree, so an item put in a wrong place fails as surely as a missing one.
struct PasteCase
{
    const char *name;
    const char *selected; // the caption of the item selected first; empty for the root
    bool startMenuFirst; // the document has a start-menu marker before the paste
    const char *text;
    std::vector<const char *> outline; // the tree afterwards, as MenuFileTest::outline
    bool startChecked;
    bool breakChecked;
};

// GoogleTest finds this by argument-dependent lookup and prints the name of the case instead of
// the bytes of the structure.
void PrintTo(const PasteCase &c, std::ostream *os)
{
    *os << c.name;
}

// Each outline starts from a document with only "&Files" and "&Alpha" in it. With a command
// selected the items follow it, and with a menu or the root selected they go in at its end. Lines
// may end in LF, CR or CR LF, and tabs around them don't count. A command may be given as a name,
// a decimal number or a hexadecimal one: $C1D is 12 * 256 + 1 * 16 + 13 = 3101. Markers are taken
// only at the top level and only once, so the second STARTMENU of a text is dropped.
const PasteCase pasteCases[] = {
    {"TabsAndLineFeedsAfterACommand",
     "&Alpha",
     false,
     "\tMENUITEM \"Beta\",cm_Beta\n\t\tMENUITEM \"Gamma\",100\t\n",
     {"root Total Commander Main Menu", "  menu &Files", "    command 300 &Alpha",
      "    command 90 Beta", "    command 100 Gamma"},
     false,
     false},
    {"CarriageReturnsAloneAndWithLineFeedsIntoAMenu",
     "&Files",
     false,
     "MENUITEM \"Beta\",cm_Beta\rMENUITEM SEPARATOR\r\nMENUITEM \"Delta\",$C1D",
     {"root Total Commander Main Menu", "  menu &Files", "    command 300 &Alpha",
      "    command 90 Beta", "    separator --------------------------------",
      "    command 3101 Delta"},
     false,
     false},
    {"ItemsFollowOneAnotherWithTheirSubmenus",
     "&Alpha",
     false,
     "POPUP \"Sub\"\n  MENUITEM \"Gamma\",cm_Gamma\nEND_POPUP\nMENUITEM \"Beta\",90\n",
     {"root Total Commander Main Menu", "  menu &Files", "    command 300 &Alpha", "    menu Sub",
      "      command 100 Gamma", "    command 90 Beta"},
     false,
     false},
    {"UnknownCommandIsKept",
     "&Files",
     false,
     "MENUITEM \"Odd\",cm_Nowhere\n",
     {"root Total Commander Main Menu", "  menu &Files", "    command 300 &Alpha",
      "    kept [MENUITEM \"Odd\",cm_Nowhere] Odd"},
     false,
     false},
    {"UnbalancedEndIsIgnoredAndUnclosedMenuEndsAtTheEnd",
     "",
     false,
     "END_POPUP\nPOPUP \"Open\"\nMENUITEM \"Beta\",cm_Beta\n",
     {"root Total Commander Main Menu", "  menu &Files", "    command 300 &Alpha", "  menu Open",
      "    command 90 Beta"},
     false,
     false},
    {"MarkersAtTheTopLevelOfADocumentWithout",
     "",
     false,
     "STARTMENU\nHELP_BREAK\nSTARTMENU\n",
     {"root Total Commander Main Menu", "  menu &Files", "    command 300 &Alpha",
      "  startmenu STARTMENU", "  helpbreak HELP_BREAK"},
     true,
     true},
    {"MarkersIntoAMenuAreDropped",
     "&Files",
     false,
     "STARTMENU\nMENUITEM \"Beta\",cm_Beta\nHELP_BREAK\n",
     {"root Total Commander Main Menu", "  menu &Files", "    command 300 &Alpha",
      "    command 90 Beta"},
     false,
     false},
    {"MarkersInsideAPastedMenuAreDropped",
     "",
     false,
     "POPUP \"P\"\nHELP_BREAK\nEND_POPUP\n",
     {"root Total Commander Main Menu", "  menu &Files", "    command 300 &Alpha", "  menu P"},
     false,
     false},
    {"AMarkerTheDocumentHasIsDropped",
     "&Files",
     true,
     "STARTMENU\nHELP_BREAK\n",
     {"root Total Commander Main Menu", "  menu &Files", "    command 300 &Alpha",
      "  startmenu STARTMENU", "  helpbreak HELP_BREAK"},
     true,
     true},
};

// Joins the file fixture with the parameter and adds nothing, so that the table runs through the
// same helpers as the other tests.
class Paste : public MenuFileTest, public ::testing::WithParamInterface<PasteCase>
{
};
} // namespace

TEST_P(Paste, ReadsHandWrittenTextByTheReadersRulesAtTheSelectedPlace)
{
    const PasteCase &c = GetParam();
    openBytes(QStringLiteral("base.mnu"),
              crlf({"POPUP \"&Files\"", "    MENUITEM \"&Alpha\",cm_Alpha", "END_POPUP"}));
    // With startMenuFirst the marker itself is selected and the case's selected caption is not
    // used.
    if (c.startMenuFirst) {
        w->mnuEditInsStart->trigger();
        // Selected, so that the pasted marker would go to the top level.
        w->TreeView1_NodeClick(w->TreeView1->childKeys(w->RootNode).back());
    } else {
        w->TreeView1_NodeClick(*c.selected ? nodeByText(QString::fromUtf8(c.selected))
                                           : w->RootNode);
    }
    setClipboard(QString::fromUtf8(c.text));
    w->mnuEditPaste->trigger();
    QStringList expected;
    for (const char *line : c.outline)
        expected << QString::fromUtf8(line);
    EXPECT_EQ(outline(), expected);
    EXPECT_EQ(w->mnuEditInsStart->isChecked(), c.startChecked);
    EXPECT_EQ(w->mnuEditInsbreak->isChecked(), c.breakChecked);
    EXPECT_TRUE(w->Modified);
    EXPECT_EQ(prompts->beeps, 0);
    // Every command in the tree has its row marked, keyed to an item of that command.
    for (const QString &key : w->TreeView1->keysInOrder()) {
        // Menus, separators, markers and kept lines have no command row to look up. A kept line
        // with an unknown name would otherwise fail at the assertion below.
        if (nodekey::kindOf(key) != NodeKind::Command)
            continue;
        const QString name = nodekey::commandName(nodekey::itemTag(key));
        const auto row = rowOf(name);
        ASSERT_TRUE(row) << name.toStdString();
        EXPECT_EQ(w->ListView1->smallIcon(*row), 1) << name.toStdString();
        // A command may stand in the tree more than once, while its row holds one key. The key
        // therefore has to lead to some item of the same command, not to the very item at hand.
        const QString linked = w->ListView1->key(*row).value_or(QString());
        EXPECT_TRUE(w->TreeView1->exists(linked)) << name.toStdString();
        EXPECT_EQ(nodekey::commandName(nodekey::itemTag(linked)), name);
    }
}

// Uses the case's name as the test's name. GoogleTest requires these to be unique and made of
// letters and digits, so a new case must not have spaces in its name.
INSTANTIATE_TEST_SUITE_P(Cases, Paste, ::testing::ValuesIn(pasteCases),
                         [](const auto &info) { return std::string(info.param.name); });

// More lines than the tree holds reach the view as one reset: what it showed
// expanded stays expanded, and the pasted item is its current one.
TEST_F(Clipboard, APasteLargerThanTheTreeKeepsTheViewsExpandedMenus)
{
    const QString files = nodeByText(QStringLiteral("&Files"));
    const QString inner = nodeByText(QStringLiteral("In&ner"));
    // Both menus are expanded, one inside the other, so that the check covers a nested level too.
    ASSERT_TRUE(w->TreeView1->setExpanded(files, true));
    ASSERT_TRUE(w->TreeView1->setExpanded(inner, true));
    // Three times the present count, so the pasted lines outnumber the tree whatever size the
    // fixture file has.
    const int lines = 3 * w->TreeView1->count();
    QString text = QStringLiteral("POPUP \"Big\"\n");
    for (int n = 0; n < lines; ++n)
        text += QStringLiteral("    MENUITEM \"Item %1\",cm_Beta\n").arg(n);
    text += QStringLiteral("END_POPUP\n");
    setClipboard(text);
    select(QStringLiteral("&Last"));
    w->mnuEditPaste->trigger();

    const QString big = nodeByText(QStringLiteral("Big"));
    ASSERT_FALSE(big.isEmpty());
    EXPECT_EQ(w->TreeView1->children(big), lines);
    QTreeView *view = w->TreeView1->widget();
    // The indexes are asked for again after the paste, because a model index doesn't survive a
    // reset. The keys do stay the same, and so they are what the test holds on to.
    EXPECT_TRUE(view->isExpanded(w->TreeView1->modelIndex(files)));
    EXPECT_TRUE(view->isExpanded(w->TreeView1->modelIndex(inner)));
    EXPECT_EQ(view->currentIndex(), w->TreeView1->modelIndex(big));
    // Asks the view's model and not the control, since the two could disagree after a reset.
    EXPECT_EQ(view->model()->rowCount(w->TreeView1->modelIndex(big)), lines);
}

TEST_F(Clipboard, TextWithoutAnItemBeepsAndChangesNothing)
{
    const QStringList before = outline();
    // Nothing at all, lines that are no menu lines, ends without a menu, and a marker the document
    // already has. Each reads as no item.
    for (const char *text : {"", "just words\nand more", "END_POPUP\r\nEND_POPUP", "\tSTARTMENU"}) {
        SCOPED_TRACE(text);
        // The document has its start marker already, so the last one holds nothing either.
        if (!w->mnuEditInsStart->isChecked())
            w->mnuEditInsStart->trigger();
        // Inserting the marker changes the document, so the flag is cleared after it and before
        // the paste.
        w->Modified = false;
        prompts->beeps = 0;
        const QStringList withMarker = outline();
        select({});
        setClipboard(QString::fromUtf8(text));
        w->mnuEditPaste->trigger();
        EXPECT_EQ(prompts->beeps, 1);
        EXPECT_EQ(outline(), withMarker);
        EXPECT_FALSE(w->Modified);
    }
    // The marker is inserted in the first round only, so one line is all the document has gained
    // after four refused pastes.
    EXPECT_EQ(outline().size(), before.size() + 1);
}

namespace {
// The clipboard commands from the keyboard in the tree, with both keys of each.
class ClipboardKeys : public ListWindowTest
{
};
} // namespace

TEST_F(ClipboardKeys, EachCommandAnswersBothOfItsKeysAndCtrlCStillRepeats)
{
    // The captions show what happened to the tree and the clipboard text shows what was written. A
    // null clipboardAfter demands that the text set beforehand is still there.
    struct KeyCase
    {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QStringList filesAfter; // the captions in "&Files" afterwards
        const char *clipboardAfter; // nullptr: unchanged
    };
    // Ctrl+C repeats the item in the menu and leaves the clipboard alone, so Copy has Ctrl+Shift+C
    // and Ctrl+Ins instead. Both pastes put "Pasted" after the selected command.
    const KeyCase cases[] = {
        {"Ctrl+Shift+C copies",
         Qt::Key_C,
         Qt::ControlModifier | Qt::ShiftModifier,
         {"Alpha command"},
         "MENUITEM \"Alpha command\",cm_Alpha\n"},
        {"Ctrl+Ins copies",
         Qt::Key_Insert,
         Qt::ControlModifier,
         {"Alpha command"},
         "MENUITEM \"Alpha command\",cm_Alpha\n"},
        {"Ctrl+C repeats",
         Qt::Key_C,
         Qt::ControlModifier,
         {"Alpha command", "Alpha command"},
         nullptr},
        {"Ctrl+X cuts",
         Qt::Key_X,
         Qt::ControlModifier,
         {},
         "MENUITEM \"Alpha command\",cm_Alpha\n"},
        {"Shift+Del cuts",
         Qt::Key_Delete,
         Qt::ShiftModifier,
         {},
         "MENUITEM \"Alpha command\",cm_Alpha\n"},
        {"Ctrl+V pastes", Qt::Key_V, Qt::ControlModifier, {"Alpha command", "Pasted"}, nullptr},
        {"Shift+Ins pastes",
         Qt::Key_Insert,
         Qt::ShiftModifier,
         {"Alpha command", "Pasted"},
         nullptr},
    };
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Starts afresh for every key, because most cases change the menu.
        startWith(sampleCommands);
        activate();
        // The double-click puts the command into "&Files". The row's key then leads to the new
        // item, which is clicked so that the keys act on it.
        doubleClickRow("cm_Alpha");
        clickNode(rowKey("cm_Alpha"));
        setClipboard(QStringLiteral("MENUITEM \"Pasted\",cm_Beta"));
        // Read back through clipboardText, so that it has the same line ends as the text it is
        // compared with later.
        const QString before = clipboardText();
        QWidget *tree = w->TreeView1->widget();
        // The keys are meant for the tree, so it must have the focus before they are sent.
        tree->setFocus();
        QTest::keyClick(tree, c.key, c.modifiers);
        EXPECT_EQ(childTexts(files), c.filesAfter);
        EXPECT_EQ(clipboardText(), c.clipboardAfter ? QString::fromUtf8(c.clipboardAfter) : before);
    }
    EXPECT_EQ(prompts->beeps, 0);
}

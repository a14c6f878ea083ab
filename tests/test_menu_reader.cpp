/*
 * Menu files are opened through the window, and the tests then check the tree, the command list,
 * the selection, the check marks and the document state that result. Most tests open bytes with
 * openBytes and compare outline(), an indented text form of the tree, with an expected list. Tests
 * of a failing Open queue the answer to the message beforehand, take a snapshot() before the call
 * and demand an equal one after it. The window w lives through a whole test, so a loop of cases
 * also checks that each Open replaces what the previous one left.
 */
#include "FaultInjection.h"
#include "MenuFileFixture.h"

#include <QDir>

namespace {
class MenuReader : public MenuFileTest
{
protected:
    // The document's visible state, to show that a failed Open changed nothing.
    struct Snapshot
    {
        QString title, file;
        bool modified, saveOK, startMark, breakMark;
        qint32 counter;
        QStringList outline;
        // Keys tell apart nodes that look alike in the outline, so a node replaced by another with
        // the same text still shows.
        std::vector<QString> keys;
        QString selected, current;
        // Compares member by member, so a new field takes part at once. snapshot() fills the
        // members by position and has to follow their order.
        bool operator==(const Snapshot &) const = default;
    };
    Snapshot snapshot() const
    {
        return {w->windowTitle(),
                w->strMenuFile,
                w->Modified,
                w->SaveOK,
                w->mnuEditInsStart->isChecked(),
                w->mnuEditInsbreak->isChecked(),
                w->KeyCounter,
                outline(),
                w->TreeView1->keysInOrder(),
                w->SelectedNode,
                w->CurrentMenu};
    }

    // The tag is worked out from the node's key alone. A command's tag holds its name and its
    // code, as in cm_Alpha,300.
    QString tagOf(const QString &text) { return nodekey::itemTag(nodeByText(text)); }
};

struct OutlineCase
{
    const char *name;
    QByteArray file;
    QStringList outline;
};

// The commands are written in the three ways a file may name them: by name, by decimal code and by
// hexadecimal code. $C1D is 3101, which is how the expected outline shows it.
const QByteArray threeLevels = "POPUP \"&Files\"\r\n"
                               "    MENUITEM \"&Alpha\",cm_Alpha\r\n"
                               "    MENUITEM SEPARATOR\r\n"
                               "    POPUP \"More\"\r\n"
                               "        MENUITEM \"Beta\",90\r\n"
                               "    END_POPUP\r\n"
                               "END_POPUP\r\n"
                               "STARTMENU\r\n"
                               "POPUP \"&Help\"\r\n"
                               "    MENUITEM \"Delta\",$C1D\r\n"
                               "END_POPUP\r\n";
// Two spaces of indent stand for one level. END_POPUP lines make no node and show only as a step
// back in the indent.
const QStringList threeLevelsOutline{"root Total Commander Main Menu",
                                     "  menu &Files",
                                     "    command 300 &Alpha",
                                     "    separator --------------------------------",
                                     "    menu More",
                                     "      command 90 Beta",
                                     "  startmenu STARTMENU",
                                     "  menu &Help",
                                     "    command 3101 Delta"};
} // namespace

TEST_F(MenuReader, OpenReadsTheFileIntoTheTree)
{
    w->show();
    openBytes("three.mnu", threeLevels);
    EXPECT_TRUE(w->TreeView1->isVisible());
    EXPECT_EQ(outline(), threeLevelsOutline);

    // Open restarts the key counter: the nodes follow in file order from serial 1.
    EXPECT_EQ(w->RootNode, "key_0000000001_rootnode");
    // The root takes serial 1 and the eight items take 2 to 9. The four lines that remain are
    // three END_POPUP lines, which use no serial, and none of them may move the counter.
    EXPECT_EQ(w->KeyCounter, 9);
    EXPECT_EQ(tagOf("&Alpha"), "cm_Alpha,300");
    EXPECT_EQ(tagOf("Beta"), "cm_Beta,90");
    // The tag keeps the hexadecimal form but changes the prefix from $ to &H, while a decimal code
    // such as 90 stays as written.
    EXPECT_EQ(tagOf("Delta"), "cm_Delta,&HC1D");
    const QString files = nodeByText("&Files");
    EXPECT_EQ(files, "key_0000000002_popup");
    EXPECT_EQ(w->TreeView1->image(files), "closedmenu");
    EXPECT_EQ(w->TreeView1->selectedImage(files), "openedmenu");
    EXPECT_EQ(w->TreeView1->image(nodeByText("&Alpha")), "command");
    EXPECT_EQ(w->TreeView1->image(nodeByText(QString(32, u'-'))), "separator");
    EXPECT_EQ(w->TreeView1->image(nodeByText("STARTMENU")), "startmenu");

    // Menus read stay collapsed; the first item is selected through the node click.
    EXPECT_EQ(w->TreeView1->expanded(w->RootNode), true);
    EXPECT_EQ(w->TreeView1->expanded(files), false);
    EXPECT_EQ(w->TreeView1->expanded(nodeByText("More")), false);
    EXPECT_EQ(w->SelectedNode, files);
    EXPECT_EQ(w->CurrentMenu, files);
    // Across these tests the value is 4 when the selected node is a menu or the root, which is
    // then CurrentMenu itself, and 2 when it is a command or kept line, whose parent is
    // CurrentMenu.
    EXPECT_EQ(w->InsertRelation, 4);
    EXPECT_EQ(w->TreeView1->bold(files), true);
    EXPECT_EQ(w->TreeView1->colours(files), TreeControl::Colours::CurrentMenu);

    EXPECT_TRUE(w->mnuEditInsStart->isChecked());
    EXPECT_FALSE(w->mnuEditInsbreak->isChecked());
    EXPECT_EQ(w->strMenuFile, pathOf("three.mnu"));
    EXPECT_EQ(w->windowTitle(), "Menuvell 1.0   -    three.mnu");
    EXPECT_FALSE(w->Modified);
    EXPECT_TRUE(w->SaveOK);
    // Plain ASCII bytes without a byte order mark are taken as code page 1252.
    EXPECT_EQ(w->DocumentEncoding, (TextEncoding{1252, false}));
    prompts->expectDrained();
}

TEST_F(MenuReader, OpenMarksTheRowsOfTheMenusCommands)
{
    openBytes("three.mnu", threeLevels);
    // The file gives Beta and Delta only by code, so their rows are reached by resolving 90 and
    // 3101 to names. A marked row takes over the menu's caption and the key of the tree node,
    // which ties the two views together.
    for (const auto &[name, caption] : std::vector<std::pair<QString, QString>>{
             {"cm_Alpha", "&Alpha"}, {"cm_Beta", "Beta"}, {"cm_Delta", "Delta"}}) {
        SCOPED_TRACE(name.toStdString());
        const auto row = rowOf(name);
        ASSERT_TRUE(row);
        EXPECT_EQ(w->ListView1->smallIcon(*row), 1);
        EXPECT_EQ(w->ListView1->textColour(*row), QColor(0, 0, 224));
        EXPECT_EQ(w->ListView1->text(*row), caption);
        EXPECT_EQ(w->ListView1->key(*row), nodeByText(caption));
    }
    // No line of the file uses cm_Gamma, so its row must keep the unmarked icon and colour.
    const auto gamma = rowOf("cm_Gamma");
    ASSERT_TRUE(gamma);
    EXPECT_EQ(w->ListView1->smallIcon(*gamma), 2);
    EXPECT_EQ(w->ListView1->textColour(*gamma), QColor(Qt::black));
}

TEST_F(MenuReader, EveryLineEndEndsALine)
{
    const std::vector<OutlineCase> cases{
        {"CR LF", "POPUP \"a\"\r\nMENUITEM \"x\",cm_Alpha\r\nEND_POPUP\r\nSTARTMENU\r\n", {}},
        {"CR", "POPUP \"a\"\rMENUITEM \"x\",cm_Alpha\rEND_POPUP\rSTARTMENU\r", {}},
        {"LF", "POPUP \"a\"\nMENUITEM \"x\",cm_Alpha\nEND_POPUP\nSTARTMENU\n", {}},
        {"mixed, no end on the last line",
         "POPUP \"a\"\nMENUITEM \"x\",cm_Alpha\rEND_POPUP\r\nSTARTMENU",
         {}},
        {"blank lines between",
         "POPUP \"a\"\r\n\r\n\nMENUITEM \"x\",cm_Alpha\r\r\nEND_POPUP\n\nSTARTMENU",
         {}},
    };
    // All the files must give this one tree, so the cases leave their own outline empty.
    const QStringList expected{"root Total Commander Main Menu", "  menu a", "    command 300 x",
                               "  startmenu STARTMENU"};
    for (const OutlineCase &c : cases) {
        SCOPED_TRACE(c.name);
        openBytes("ends.mnu", c.file);
        EXPECT_EQ(outline(), expected);
    }
}

TEST_F(MenuReader, LineFormsTheReaderAccepts)
{
    const QString root = "root Total Commander Main Menu";
    // A MENUITEM line that resolves to no command becomes a kept node: MENUITEM SEPARATORS is not
    // the exact separator line, yet its first five characters make it a command line. Where a
    // caption contains commas, or lacks its closing quote, the command is still found after the
    // last comma, so "Alpha,cm_Alpha with one quote gives that whole text as caption and 300 as
    // code. A surplus END_POPUP changes nothing, and the items after it go to the root.
    const std::vector<OutlineCase> cases{
        {"keywords in any case",
         "popup \"a\"\r\nmenuitem \"x\",CM_ALPHA\r\nMenuItem "
         "Separator\r\nEnd_Popup\r\nstartmenu\r\nHelp_Break\r\n",
         {root, "  menu a", "    command 300 x", "    separator --------------------------------",
          "  startmenu STARTMENU", "  helpbreak HELP_BREAK"}},
        {"indented with tabs and spaces",
         "POPUP \"a\"\r\n\tMENUITEM \"x\",cm_Alpha\r\n\t POPUP \"b\"\t\r\n\t\tMENUITEM "
         "SEPARATOR\t\r\n"
         "\t\tSTARTMENU\r\n  \tEND_POPUP\r\n\tMENUITEM \"y\",90\r\nEND_POPUP\r\n",
         {root, "  menu a", "    command 300 x", "    menu b",
          "      separator --------------------------------", "      startmenu STARTMENU",
          "    command 90 y"}},
        {"five characters decide",
         "POPUPS \"a\"\r\nMENUITEMS \"x\",cm_Alpha\r\nEND_PX\r\nMENUITEM SEPARATORS\r\n",
         {root, "  menu a", "    command 300 x", "  kept [MENUITEM SEPARATORS] "}},
        {"captions with commas",
         "MENUITEM \"Copy, move, or rename\",cm_Beta\r\nMENUITEM \"1,2,3\", 100 \r\n",
         {root, "  command 90 Copy, move, or rename", "  command 100 1,2,3"}},
        {"one double quote or none",
         "POPUP \"Half open\r\nEND_POPUP\r\nPOPUP\r\nEND_POPUP\r\nMENUITEM \"Alpha,cm_Alpha\r\n"
         "POPUP \"ends with a quote\"\r\nEND_POPUP\r\nPOPUP \"\r\nEND_POPUP\r\n",
         {root, "  menu Half open", "  menu ", "  command 300 Alpha,cm_Alpha",
          "  menu ends with a quote", "  menu "}},
        {"a caption keeps its spaces and access key",
         "   POPUP \"  &Spaced  \"   \r\nEND_POPUP\r\n",
         {root, "  menu   &Spaced  "}},
        {"foreign lines are ignored",
         "\r\n   \r\nFOO BAR\r\nPOPUP \"a\"\r\n\t\r\nrem MENUITEM "
         "\"x\",cm_Alpha\r\nEND_POPUP\r\n",
         {root, "  menu a"}},
        {"comments are items where they stand",
         "; by the translator\r\nPOPUP \"a\"\r\n\t ;; inside, \"quoted\"  \r\nMENUITEM "
         "\"x\",cm_Alpha\r\n;\r\nEND_POPUP\r\n;END_POPUP\r\n; the end",
         {root, "  comment  by the translator", "  menu a", "    comment ; inside, \"quoted\"  ",
          "    command 300 x", "    comment ", "  comment END_POPUP", "  comment  the end"}},
        {"markers anywhere, twice",
         "POPUP \"a\"\r\nSTARTMENU\r\nHELP_BREAK\r\nEND_POPUP\r\nSTARTMENU\r\n",
         {root, "  menu a", "    startmenu STARTMENU", "    helpbreak HELP_BREAK",
          "  startmenu STARTMENU"}},
        {"more END_POPUP lines than POPUP lines",
         "END_POPUP\r\nPOPUP \"a\"\r\nEND_POPUP\r\nEND_POPUP\r\nMENUITEM \"x\",cm_Alpha\r\nPOPUP "
         "\"b\"\r\n"
         "END_POPUP\r\n",
         {root, "  menu a", "  command 300 x", "  menu b"}},
        {"a file that ends inside menus",
         "POPUP \"a\"\r\nPOPUP \"b\"\r\nMENUITEM \"x\",cm_Alpha",
         {root, "  menu a", "    menu b", "      command 300 x"}},
    };
    for (const OutlineCase &c : cases) {
        SCOPED_TRACE(c.name);
        openBytes("forms.mnu", c.file);
        EXPECT_EQ(outline(), c.outline);
    }
}

TEST_F(MenuReader, AMarkerReadPutsItsCheckMark)
{
    // The order of the cases matters, since each file is opened over the one before. The second
    // must clear the start mark set by the first, and the third, without markers, must clear the
    // break mark set by the second.
    const struct
    {
        QByteArray file;
        bool start, helpBreak;
    } cases[] = {
        {"STARTMENU\r\n", true, false},
        {"POPUP \"a\"\r\n  help_break\r\nEND_POPUP\r\n", false, true},
        {"POPUP \"a\"\r\nEND_POPUP\r\n", false, false},
        {"HELP_BREAK\r\nSTARTMENU\r\n", true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        openBytes("marks.mnu", c.file);
        EXPECT_EQ(w->mnuEditInsStart->isChecked(), c.start);
        EXPECT_EQ(w->mnuEditInsbreak->isChecked(), c.helpBreak);
    }
}

TEST_F(MenuReader, ACommandBeforeAnyMenuIsSelected)
{
    openBytes("top.mnu", "MENUITEM \"x\",cm_Gamma\r\nPOPUP \"a\"\r\nEND_POPUP\r\n");
    const QString x = nodeByText("x");
    // With no menu above it the command hangs from the root, which becomes CurrentMenu although
    // the command is the selected node.
    EXPECT_EQ(w->TreeView1->parent(x), w->RootNode);
    EXPECT_EQ(w->SelectedNode, x);
    EXPECT_EQ(w->CurrentMenu, w->RootNode);
    EXPECT_EQ(w->InsertRelation, 2);
    EXPECT_EQ(w->TreeView1->colours(x), TreeControl::Colours::Selected);
}

TEST_F(MenuReader, UnresolvedCommandLinesAreKeptWhole)
{
    // The kept text is the file's line without the blanks at its ends. A line is kept when its
    // name or code is not in the command list, when the code is 0, or when it has no command at
    // all.
    const struct
    {
        const char *line;
        const char *kept;
        const char *caption;
    } cases[] = {
        {"    MENUITEM \"&User\",em_usercommand", "MENUITEM \"&User\",em_usercommand", "&User"},
        {"\tMENUITEM \"Gone\",cm_NotInTheList \t", "MENUITEM \"Gone\",cm_NotInTheList", "Gone"},
        {"MENUITEM \"Unknown code\",4242", "MENUITEM \"Unknown code\",4242", "Unknown code"},
        {"MENUITEM \"Unknown hex\",$FFFF", "MENUITEM \"Unknown hex\",$FFFF", "Unknown hex"},
        {"MENUITEM \"Zero\",0", "MENUITEM \"Zero\",0", "Zero"},
        {"MENUITEM  SEPARATOR", "MENUITEM  SEPARATOR", ""},
        {"menuitem \"50%, 25%2C more\",em_x", "menuitem \"50%, 25%2C more\",em_x",
         "50%, 25%2C more"},
        {"MENUITEM \"no command\"", "MENUITEM \"no command\"", "no command"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        // The line is wrapped in a menu so that the click below has a parent other than the root
        // to make CurrentMenu.
        openBytes("kept.mnu", QByteArray("POPUP \"menu\"\r\n") + c.line + "\r\nEND_POPUP\r\n");
        const auto children = w->TreeView1->childKeys(nodeByText("menu"));
        ASSERT_EQ(children.size(), 1u);
        const QString key = children[0];
        const QString tag = nodekey::itemTag(key);
        EXPECT_EQ(nodekey::kindOf(key), NodeKind::KeptLine);
        // Nothing that looks for command references may take it for one.
        EXPECT_FALSE(tag.contains(u','));
        EXPECT_FALSE(tag.startsWith("cm_", Qt::CaseInsensitive));
        EXPECT_EQ(nodekey::keptLine(tag), c.kept);
        EXPECT_EQ(w->TreeView1->text(key), c.caption);
        EXPECT_EQ(w->TreeView1->image(key), "unresolved");
        EXPECT_EQ(w->TreeView1->toolTip(key), c.kept);
        // No row may count as used, because a kept line refers to no command in the list.
        w->ListView1->forEachRow(
            [this](ListControl::RowId row) { EXPECT_EQ(w->ListView1->smallIcon(row), 2); });

        // Clicked like a command item.
        w->TreeView1_NodeClick(key);
        EXPECT_EQ(w->SelectedNode, key);
        EXPECT_EQ(w->CurrentMenu, nodeByText("menu"));
        EXPECT_EQ(w->InsertRelation, 2);
    }
}

TEST_F(MenuReader, AFileWithNoItemSelectsTheRoot)
{
    // None of these lines makes an item, so the root is the only node left to select. It gets the
    // colours of the current menu but, unlike an ordinary menu, no bold type.
    const std::vector<QByteArray> files{"", "\r\n\r\n", "rem only a remark\r\n",
                                        "END_POPUP\r\nEND_POPUP\r\n"};
    for (const QByteArray &file : files) {
        SCOPED_TRACE(file.toStdString());
        openBytes("none.mnu", file);
        EXPECT_EQ(w->TreeView1->count(), 1);
        EXPECT_EQ(w->SelectedNode, w->RootNode);
        EXPECT_EQ(w->CurrentMenu, w->RootNode);
        EXPECT_EQ(w->InsertRelation, 4);
        EXPECT_EQ(w->TreeView1->colours(w->RootNode), TreeControl::Colours::CurrentMenu);
        EXPECT_EQ(w->TreeView1->bold(w->RootNode), false);
        EXPECT_TRUE(w->SaveOK);
    }
}

TEST_F(MenuReader, AFileThatDoesNotExistOpensAsTheRootAlone)
{
    openPath(pathOf("new.mnu"));
    EXPECT_EQ(outline(), QStringList{"root Total Commander Main Menu"});
    // A missing file is not an error here: no message appears, and the path is remembered as the
    // document's file.
    EXPECT_TRUE(prompts->messages().empty());
    EXPECT_EQ(w->strMenuFile, pathOf("new.mnu"));
    EXPECT_EQ(w->windowTitle(), "Menuvell 1.0   -    new.mnu");
    EXPECT_TRUE(w->SaveOK);
    EXPECT_FALSE(w->Modified);

    // A later Save creates it.
    w->mnuEditInsStart->trigger();
    w->mnuFileSave->trigger();
    // The bytes read back show that Save wrote to the path remembered by Open and ended the line
    // with CR LF.
    EXPECT_EQ(readFile("new.mnu"), "STARTMENU\r\n");
    prompts->expectDrained();
}

TEST_F(MenuReader, AFileThatCannotBeReadLeavesTheDocumentAsItWas)
{
    openBytes("three.mnu", threeLevels);
    // Open selects the first item, so moving the selection to another menu first lets the snapshot
    // reveal an Open that got as far as selecting.
    w->TreeView1_NodeClick(nodeByText("&Help"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.mnu"));
    const Snapshot before = snapshot();

    // The answer has to be queued before Open runs, because the message comes up during the call.
    prompts->messageAnswers.push_back(Prompts::Ok);
    openPath(pathOf("folder.mnu"));
    ASSERT_EQ(prompts->messages().size(), 1u);
    const auto shown = prompts->messages()[0];
    EXPECT_TRUE(shown.text.contains(pathOf("folder.mnu"))) << shown.text.toStdString();
    EXPECT_TRUE(shown.text.contains("It is a folder, not a file.")) << shown.text.toStdString();
    EXPECT_EQ(shown.buttons, Prompts::Buttons::Ok);
    EXPECT_EQ(shown.icon, Prompts::Icon::Critical);
    EXPECT_TRUE(snapshot() == before);
    // The snapshot does not cover the list rows, so their marks are checked separately.
    EXPECT_EQ(w->ListView1->smallIcon(*rowOf("cm_Alpha")), 1);
}

TEST_F(MenuReader, AFileWithoutReadPermissionLeavesTheDocumentAsItWas)
{
    writeFile("locked.mnu", threeLevels);
    // Write permission alone leaves even the owner unable to read the file. A privileged user such
    // as root could read it all the same, which is why the test goes on without privileges.
    ASSERT_TRUE(QFile::setPermissions(dir.filePath("locked.mnu"), QFileDevice::WriteOwner));
    faults::OpenToEveryone reachable(dir.path());
    // The folder is opened up before privileges are dropped. Locals are destroyed in reverse
    // order, so this object goes before reachable does.
    faults::Unprivileged unprivileged;
    SKIP_UNLESS_UNPRIVILEGED(unprivileged);
    // If the file could still be read, the rest of the test would prove nothing about a refused
    // read.
    ASSERT_FALSE(QFile(dir.filePath("locked.mnu")).open(QIODevice::ReadOnly))
        << "this user reads files without permission";
    const Snapshot before = snapshot();
    prompts->messageAnswers.push_back(Prompts::Ok);
    openPath(pathOf("locked.mnu"));
    ASSERT_EQ(prompts->messages().size(), 1u);
    EXPECT_TRUE(prompts->messages()[0].text.contains(pathOf("locked.mnu")));
    EXPECT_EQ(prompts->messages()[0].icon, Prompts::Icon::Critical);
    EXPECT_TRUE(snapshot() == before);
}

TEST_F(MenuReader, CaptionsAreDecodedByTheFilesEncoding)
{
    // 0x80 is the euro sign in the 8-bit code page, not a control character.
    openBytes("ansi.mnu", "POPUP \"\x80 \xC4\xE9\xFF\"\r\nEND_POPUP\r\n");
    EXPECT_EQ(childTexts(w->RootNode), QStringList{QString::fromUtf8("\u20AC \u00C4\u00E9\u00FF")});
    EXPECT_EQ(w->DocumentEncoding, (TextEncoding{1252, false}));

    // The literal is split after \x9F because a hexadecimal escape takes in all hexadecimal digits
    // that follow, and the e of the caption is one. The three leading bytes are the UTF-8 byte
    // order mark, which must be gone before the first line can be recognised as POPUP.
    openBytes("utf8.mnu",
              "\xEF\xBB\xBFPOPUP \"Gr\xC3\xB6\xC3\x9F"
              "e \xD0\x96 \xE6\x97\xA5\"\r\nEND_POPUP\r\n");
    EXPECT_EQ(childTexts(w->RootNode),
              QStringList{QString::fromUtf8("Gr\u00F6\u00DFe \u0416 \u65E5")});
    EXPECT_EQ(w->DocumentEncoding, utf8WithBom);
}

TEST_F(MenuReader, BadInputGivesAUsableTree)
{
    QByteArray junk;
    // A fixed formula gives the same bytes on each run, beginning 0, 239, 222, so a failure can be
    // repeated. The shifted term adds one more every 32 bytes and keeps the pattern from simply
    // repeating after 256.
    for (int i = 0; i < 65536; ++i)
        junk += char((i * 7919 + (i >> 5)) & 0xFF);
    // An array rather than a pointer, so that sizeof counts past the NUL bytes. The length passed
    // below leaves out only the terminator; without a length, QByteArray would stop at the first
    // NUL.
    static const char withNul[]
        = "POPUP \"a\0b\"\r\n\0\0\r\nMENUITEM \"c\0\",cm_Alpha\r\nEND_POPUP\r\n";
    const QByteArray longCaption(1 << 20, 'x');
    const QString root = "root Total Commander Main Menu";
    const struct
    {
        const char *name;
        QByteArray file;
        QStringList outline; // empty: any tree will do
    } cases[] = {
        {"binary junk", junk, {}},
        {"NUL bytes inside lines",
         QByteArray(withNul, sizeof withNul - 1),
         {root, QString("  menu a") + QChar(0) + "b", QString("    command 300 c") + QChar(0)}},
        {"a 1 MB line",
         "POPUP \"" + longCaption + "\"\r\nEND_POPUP\r\n",
         {root, "  menu " + QString(longCaption)}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        openBytes("bad.mnu", c.file);
        EXPECT_TRUE(w->TreeView1->exists(w->RootNode));
        EXPECT_TRUE(w->TreeView1->exists(w->SelectedNode));
        EXPECT_TRUE(w->TreeView1->exists(w->CurrentMenu));
        EXPECT_TRUE(w->SaveOK);
        if (!c.outline.isEmpty()) {
            // Comparing inside EXPECT_TRUE keeps a failure from printing the caption of a million
            // characters.
            EXPECT_TRUE(outline() == c.outline);
        }
    }
}

TEST_F(MenuReader, DeeplyNestedMenusOpenAndTheWindowCloses)
{
    constexpr int depth = 100000;
    QByteArray file;
    file.reserve(depth * 12);
    // With no END_POPUP, each menu opens inside the one before. A line takes 11 bytes, so the 12
    // reserved for each are enough.
    for (int i = 0; i < depth; ++i)
        file += "POPUP \"m\"\r\n";
    openBytes("deep.mnu", file);
    ASSERT_EQ(w->TreeView1->count(), depth + 1);
    // Every menu has at most one child, so the last key in order is the deepest node. The walk up
    // from it ends at the root, which has no parent.
    QString node = w->TreeView1->keysInOrder().back();
    int levels = 0;
    while (const auto parent = w->TreeView1->parent(node)) {
        node = *parent;
        ++levels;
    }
    EXPECT_EQ(levels, depth);
    EXPECT_EQ(node, w->RootNode);

    w->show();
    EXPECT_TRUE(w->close());
    // Destroying the window inside the test covers the teardown of the deep tree too, where one
    // nested call per level could exhaust the stack.
    w.reset();
}

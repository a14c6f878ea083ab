/*
 * Saves menus from the main window and compares the written files byte for byte with the expected
 * text. Format 1 writes a command by its name, 2 by its decimal number and 3 by its hexadecimal
 * number behind a dollar sign. Most tests take the same path: bytes go into a file in the test
 * folder, the window reads them into its tree, a save command writes the tree out, and the result
 * is compared and often read back. Dialogs are answered from queues in prompts, so an answer has
 * to be pushed before the command that asks for it.
 */
#include "MenuFileFixture.h"

#include <QDir>

namespace {
class MenuWriter : public MenuFileTest
{
protected:
    // Everything in the test folder, so that a temporary file left behind shows.
    QStringList filesInFolder() const
    {
        // Hidden entries must be asked for, because QDir leaves them out by default and a
        // temporary file may be hidden.
        QStringList names
            = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        // QStringList sorts by character code, so capitals come first: the expected lists name
        // Totalcmd.inc before old.mnu and plain. QDir's own order ignores case and would give
        // another result.
        names.sort();
        return names;
    }
};

// A command list with a code that is no number, which only a hand-made
// Totalcmd.inc can give.
class OddCodes : public MenuFileTest
{
protected:
    // Replaces the base SetUp instead of adding to it, since start takes the command list. The
    // extra row follows the sample directly, so the sample has to end with a line break.
    void SetUp() override { start(QByteArray(sampleCommands) + "cm_Odd=x1;Odd command\r\n"); }
};

// One input file with the bytes expected from saving it in each of the three formats.
struct RoundTrip
{
    // Shown in the trace when a case fails.
    const char *name;
    QByteArray file;
    // An empty decimal or hexadecimal stands for the same bytes as text. That suits a file in
    // which no command resolves to a number.
    QByteArray text, decimal, hexadecimal;
};

// Seven empty menus of two lines each and two markers: 7 * 2 + 2 = 16 lines.
const QByteArray defaultMenuLines
    = crlf({"POPUP \"&Files\"", "END_POPUP", "POPUP \"&Mark\"", "END_POPUP", "POPUP \"&Commands\"",
            "END_POPUP", "POPUP \"&Net\"", "END_POPUP", "POPUP \"Sho&w\"", "END_POPUP",
            "POPUP \"C&onfiguration\"", "END_POPUP", "STARTMENU", "HELP_BREAK", "POPUP \"&Help\"",
            "END_POPUP"});

// Each level holds a command and the next level.
QByteArray nested(int depth, const char *command)
{
    // Built with two loops, openings first and closings after, so the depth costs no call stack.
    QByteArray out;
    for (int i = 0; i < depth; ++i) {
        // Four spaces for each level: the menu of level 1 stands at column 4, the same column as
        // the item of level 0 before it.
        out += QByteArray(4 * i, ' ') + "POPUP \"level " + QByteArray::number(i) + "\"\r\n";
        out += QByteArray(4 * (i + 1), ' ') + "MENUITEM \"item " + QByteArray::number(i) + "\","
            + command + "\r\n";
    }
    // The closings run from the innermost level outwards. For a depth of 2 they are indented by 4
    // and then by 0.
    for (int i = depth - 1; i >= 0; --i)
        out += QByteArray(4 * i, ' ') + "END_POPUP\r\n";
    return out;
}
} // namespace

TEST_F(MenuWriter, TheDefaultMenuIsSixteenLines)
{
    // The default menu has no file yet, so Save asks for a name and needs this answer waiting.
    prompts->fileAnswers.push_back(pathOf("default.mnu"));
    w->mnuFileSave->trigger();
    EXPECT_EQ(readFile("default.mnu"), defaultMenuLines);
    EXPECT_FALSE(w->Modified);
    EXPECT_TRUE(w->SaveOK);
    prompts->expectDrained();
}

TEST_F(MenuWriter, TheEightLineExample)
{
    // The same menu in a loose hand-made form: the writer puts it into its own,
    // its comment re-indented where it stood.
    writeFile("example.mnu", fixtureBytes("example_loose.mnu"));
    // Opening by path gives the window a file of its own, so the save below asks for no name.
    openPath(pathOf("example.mnu"));
    w->mnuFileSave->trigger();
    EXPECT_EQ(readFile("example.mnu"),
              crlf({"POPUP \"&Files\"", "    MENUITEM \"&Alpha\",cm_Alpha",
                    "    ; a separator follows", "    MENUITEM SEPARATOR", "    POPUP \"More\"",
                    "    END_POPUP", "END_POPUP", "STARTMENU", "HELP_BREAK"}));
    prompts->expectDrained();
}

TEST_F(MenuWriter, ReadThenWriteInEachForm)
{
    // In the first case $5a is 5 * 16 + 10 = 90, cm_Beta, and &HC1D is 12 * 256 + 1 * 16 + 13 =
    // 3101, cm_Delta. 300abc counts as 300, cm_Alpha. CM_GAMMA resolves whatever its case but
    // keeps its spelling in format 1. In the second case the markers are written at the left edge
    // and leave the indentation of the lines around them alone.
    const std::vector<RoundTrip> cases{
        {"every way of naming a command",
         crlf({"POPUP \"&Files\"", "  MENUITEM \"&Alpha\",cm_Alpha",
               "  menuitem \"B, with commas\",$5a", "\tMENUITEM \"Gamma\", CM_GAMMA ",
               "MENUITEM \"Delta\",&HC1D", "MENUITEM \"Again\",300abc", "END_POPUP"}),
         crlf({"POPUP \"&Files\"", "    MENUITEM \"&Alpha\",cm_Alpha",
               "    MENUITEM \"B, with commas\",cm_Beta", "    MENUITEM \"Gamma\",CM_GAMMA",
               "    MENUITEM \"Delta\",cm_Delta", "    MENUITEM \"Again\",cm_Alpha", "END_POPUP"}),
         crlf({"POPUP \"&Files\"", "    MENUITEM \"&Alpha\",300",
               "    MENUITEM \"B, with commas\",90", "    MENUITEM \"Gamma\",100",
               "    MENUITEM \"Delta\",3101", "    MENUITEM \"Again\",300", "END_POPUP"}),
         crlf({"POPUP \"&Files\"", "    MENUITEM \"&Alpha\",$12C",
               "    MENUITEM \"B, with commas\",$5A", "    MENUITEM \"Gamma\",$64",
               "    MENUITEM \"Delta\",$C1D", "    MENUITEM \"Again\",$12C", "END_POPUP"})},
        {"nesting, markers and items at the top level",
         crlf({"MENUITEM \"Top\",cm_Beta", "MENUITEM SEPARATOR", "POPUP \"a\"", "POPUP \"b\"",
               "STARTMENU", "MENUITEM SEPARATOR", "POPUP \"empty\"", "END_POPUP", "END_POPUP",
               "HELP_BREAK", "END_POPUP", "POPUP \"last\"", "END_POPUP"}),
         crlf({"MENUITEM \"Top\",cm_Beta", "MENUITEM SEPARATOR", "POPUP \"a\"", "    POPUP \"b\"",
               "STARTMENU", "        MENUITEM SEPARATOR", "        POPUP \"empty\"",
               "        END_POPUP", "    END_POPUP", "HELP_BREAK", "END_POPUP", "POPUP \"last\"",
               "END_POPUP"}),
         crlf({"MENUITEM \"Top\",90", "MENUITEM SEPARATOR", "POPUP \"a\"", "    POPUP \"b\"",
               "STARTMENU", "        MENUITEM SEPARATOR", "        POPUP \"empty\"",
               "        END_POPUP", "    END_POPUP", "HELP_BREAK", "END_POPUP", "POPUP \"last\"",
               "END_POPUP"}),
         crlf({"MENUITEM \"Top\",$5A", "MENUITEM SEPARATOR", "POPUP \"a\"", "    POPUP \"b\"",
               "STARTMENU", "        MENUITEM SEPARATOR", "        POPUP \"empty\"",
               "        END_POPUP", "    END_POPUP", "HELP_BREAK", "END_POPUP", "POPUP \"last\"",
               "END_POPUP"})},
        {"unresolved lines are written back re-indented",
         crlf({"POPUP \"User\"", "\t\tMENUITEM \"&Mine\",em_mine   ", "\tMENUITEM  SEPARATOR",
               "MENUITEM \"Gone\",cm_Missing", "POPUP \"deeper\"", "MENUITEM \"No pair,4242",
               "MENUITEM \"Zero\",0", "END_POPUP", "END_POPUP", "menuitem \"top, level\",$0"}),
         crlf({"POPUP \"User\"", "    MENUITEM \"&Mine\",em_mine", "    MENUITEM  SEPARATOR",
               "    MENUITEM \"Gone\",cm_Missing", "    POPUP \"deeper\"",
               "        MENUITEM \"No pair,4242", "        MENUITEM \"Zero\",0", "    END_POPUP",
               "END_POPUP", "menuitem \"top, level\",$0"}),
         {},
         {}},
        {"captions keep every character",
         crlf({"POPUP \"  &A, b & c  \"", "MENUITEM \"50% off, now\",cm_Gamma", "END_POPUP"}),
         crlf({"POPUP \"  &A, b & c  \"", "    MENUITEM \"50% off, now\",cm_Gamma", "END_POPUP"}),
         crlf({"POPUP \"  &A, b & c  \"", "    MENUITEM \"50% off, now\",100", "END_POPUP"}),
         crlf({"POPUP \"  &A, b & c  \"", "    MENUITEM \"50% off, now\",$64", "END_POPUP"})},
    };
    for (size_t n = 0; n < cases.size(); ++n) {
        const RoundTrip &c = cases[n];
        SCOPED_TRACE(c.name);
        // Formats count from 1 and the array from 0, hence the format - 1 below.
        const QByteArray expected[] = {c.text, c.decimal.isEmpty() ? c.text : c.decimal,
                                       c.hexadecimal.isEmpty() ? c.text : c.hexadecimal};
        openBytes("input.mnu", c.file);
        // The tree as first read is the measure for all three forms: however a command is written,
        // it must read back to the same outline.
        const QStringList read = outline();
        for (int format = 1; format <= 3; ++format) {
            SCOPED_TRACE(format);
            // The previous round left its own output open, so the input is opened again and each
            // format starts from the same tree.
            openPath(pathOf("input.mnu"));
            const QString name = QStringLiteral("out%1-%2.mnu").arg(n).arg(format);
            saveAsNew(format, name);
            EXPECT_EQ(readFile(name), expected[format - 1]);
            openPath(pathOf(name));
            EXPECT_EQ(outline(), read);
        }
    }
    prompts->expectDrained();
}

TEST_F(OddCodes, ACodeThatIsNoNumberIsWrittenAsTheName)
{
    openBytes("odd.mnu", "MENUITEM \"Odd\",cm_Odd\r\n");
    // An item's tag joins name and code with a comma; here the code is the text x1.
    ASSERT_EQ(nodekey::itemTag(nodeByText("Odd")), "cm_Odd,x1");
    // Formats 2 and 3 have no number to write for x1, so the name is expected from them too, and
    // it leads back to the same row.
    for (int format = 1; format <= 3; ++format) {
        SCOPED_TRACE(format);
        const QString name = QStringLiteral("odd%1.mnu").arg(format);
        saveAsNew(format, name);
        EXPECT_EQ(readFile(name), "MENUITEM \"Odd\",cm_Odd\r\n");
        openPath(pathOf(name));
        EXPECT_EQ(nodekey::itemTag(nodeByText("Odd")), "cm_Odd,x1");
    }
}

// Totalcmd.inc may give a name twice, once with a negative code; the code then
// tells the two apart, in every form that writes a number.
TEST_F(OddCodes, ANegativeCodeKeepsItsRowThroughEveryNumberForm)
{
    // Replaces the list the window has already loaded, so it takes effect only with the reload
    // below.
    writeFile(QStringLiteral("Totalcmd.inc"),
              "cm_Twice=12;The positive one\r\ncm_Twice=-12;The negative one\r\n");
    w->mnuViewSortList_Click(); // unsorted: the file's order, reloaded
    openBytes("negative.mnu", "MENUITEM \"Negative\",-12\r\n");
    // The number picks the second row. The name alone would fit both.
    ASSERT_EQ(nodekey::itemTag(nodeByText("Negative")), "cm_Twice,-12");
    // Format 1 is not among the cases, because cm_Twice does not say which row is meant. Format 3
    // is expected to write -12 in decimal, the same as format 2.
    const struct
    {
        int format;
        QByteArray written;
    } cases[] = {{2, "MENUITEM \"Negative\",-12\r\n"}, {3, "MENUITEM \"Negative\",-12\r\n"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.format);
        const QString name = QStringLiteral("negative%1.mnu").arg(c.format);
        saveAsNew(c.format, name);
        EXPECT_EQ(readFile(name), c.written);
        openPath(pathOf(name));
        EXPECT_EQ(readWholeNumber(nodekey::commandCode(nodekey::itemTag(nodeByText("Negative")))),
                  -12);
    }
}

TEST_F(MenuWriter, EditedCaptionsAreWrittenUnchanged)
{
    // The first two items name no known command and are kept as lines; the one called alone also
    // lacks its closing quote.
    openBytes(
        "edit.mnu",
        crlf({"POPUP \"menu\"", "    MENUITEM \"kept\",em_kept", "    MENUITEM \"alone,em_alone",
              "    MENUITEM \"command\",cm_Alpha", "END_POPUP"}));
    // The captions are changed in the tree control itself, so the save has to take them from there
    // and not from the lines as read. The text %20 is also a place marker for QString::arg, which
    // a caption must pass through unharmed.
    w->TreeView1->setText(nodeByText("menu"), "say \"hi\" now");
    w->TreeView1->setText(nodeByText("kept"), "renamed, kept");
    w->TreeView1->setText(nodeByText("command"), "%20 & more");
    w->mnuFileSave->trigger();
    // The double quotes inside the caption are written as they are, with no escape. A kept line
    // takes the new caption and keeps its command, while the line that was not renamed comes back
    // whole.
    EXPECT_EQ(readFile("edit.mnu"),
              crlf({"POPUP \"say \"hi\" now\"", "    MENUITEM \"renamed, kept\",em_kept",
                    "    MENUITEM \"alone,em_alone", "    MENUITEM \"%20 & more\",cm_Alpha",
                    "END_POPUP"}));
    // Read back, a caption ends at its first double quote.
    openPath(pathOf("edit.mnu"));
    EXPECT_EQ(childTexts(w->RootNode), QStringList{"say "});
}

TEST_F(MenuWriter, TheFilesEncodingComesBackByteForByte)
{
    QByteArray ansiCaptions;
    // The counter is an int because a single byte would wrap after 0xFF and the loop would not
    // end. The 128 bytes include 0x81, 0x8D, 0x8F, 0x90 and 0x9D, to which code page 1252 gives no
    // character.
    for (int byte = 0x80; byte <= 0xFF; ++byte)
        ansiCaptions += char(byte);
    // The first 64 high bytes go into the menu's caption and the other 64 into the item's. The
    // UTF-8 text is split before an e because a hexadecimal escape would otherwise take that
    // letter in as a digit.
    const struct
    {
        const char *name;
        QByteArray file;
        // The code page, then whether a byte-order mark leads the file. The mark alone does not
        // make a file UTF-8, as the last case shows.
        TextEncoding encoding;
    } cases[] = {
        {"every byte from 0x80 in the 8-bit code page",
         "POPUP \"" + ansiCaptions.left(64) + "\"\r\n    MENUITEM \"" + ansiCaptions.mid(64)
             + "\",cm_Alpha\r\nEND_POPUP\r\n",
         (TextEncoding{1252, false})},
        {"UTF-8 behind a byte-order mark",
         "\xEF\xBB\xBFPOPUP \"Gr\xC3\xB6\xC3\x9F"
         "e \xD0\x96 \xE6\x97\xA5 \xF0\x9F\x98\x80\"\r\n"
         "    MENUITEM \"\xE2\x82\xAC\",em_user\r\nEND_POPUP\r\n",
         utf8WithBom},
        {"a byte-order mark before bytes that are not UTF-8",
         "\xEF\xBB\xBFPOPUP \"\xC4\xE9\xFF\x80\"\r\nEND_POPUP\r\n", (TextEncoding{1252, true})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (int format = 1; format <= 3; ++format) {
            SCOPED_TRACE(format);
            // The save below overwrites this file, so each format writes it afresh.
            openBytes("encoded.mnu", c.file);
            EXPECT_EQ(w->DocumentEncoding, c.encoding);
            // Only the first case contains cm_Alpha. In the others the replacement finds nothing,
            // and all three formats must give back the input.
            const QByteArray written = format == 1
                ? c.file
                : QByteArray(c.file).replace(",cm_Alpha", format == 2 ? ",300" : ",$12C");
            saveInFormat(format);
            EXPECT_EQ(readFile("encoded.mnu"), written);
        }
    }
    // New starts a document in the 8-bit code page again.
    w->mnuFileNew->trigger();
    // The last case left the byte-order mark switched on, so New has to drop that too.
    EXPECT_EQ(w->DocumentEncoding, (TextEncoding{1252, false}));
}

TEST_F(MenuWriter, AFailedWriteChangesNothing)
{
    writeFile("plain", "not a folder");
    // Two ways to fail: the parent folder does not exist, or the parent is an ordinary file.
    const std::vector<QString> unwritable{pathOf("missing") + QDir::separator() + "menu.mnu",
                                          pathOf("plain") + QDir::separator() + "menu.mnu"};
    for (const QString &path : unwritable) {
        SCOPED_TRACE(path.toStdString());
        w->mnuEditInsStart->trigger();
        ASSERT_TRUE(w->Modified);
        prompts->fileAnswers.push_back(path);
        prompts->messageAnswers.push_back(Prompts::Ok);
        // Messages add up over both rounds, so only the increase is checked.
        const size_t shownBefore = prompts->messages().size();
        w->mnuFileSaveAs->trigger();
        // Fatal on failure, because back() below needs at least one message.
        ASSERT_EQ(prompts->messages().size(), shownBefore + 1);
        const auto shown = prompts->messages().back();
        EXPECT_TRUE(shown.text.contains(path)) << shown.text.toStdString();
        EXPECT_EQ(shown.icon, Prompts::Icon::Critical);
        EXPECT_EQ(shown.buttons, Prompts::Buttons::Ok);
        EXPECT_TRUE(w->Modified);
        // This menu has no file behind it yet. An opened file keeps SaveOK true after a failed
        // save, as the next test shows.
        EXPECT_FALSE(w->SaveOK);
        EXPECT_FALSE(QFileInfo::exists(path));
    }
    EXPECT_EQ(filesInFolder(), (QStringList{"Totalcmd.inc", "plain"}));
    prompts->expectDrained();
}

TEST_F(MenuWriter, AFailedWriteLeavesTheOldFileAsItWas)
{
    const QByteArray old = crlf({"POPUP \"menu\"", "END_POPUP"});
    openBytes("old.mnu", old);
    // The 8-bit code page has no place for this letter; the offer of UTF-8 is declined.
    w->TreeView1->setText(nodeByText("menu"), QString::fromUtf8("\u0416"));
    // Set by hand because the caption was changed in the control and not by an edit command. The
    // check below then shows that the failed save leaves it set.
    w->Modified = true;
    prompts->messageAnswers.push_back(Prompts::No);
    w->mnuFileSave->trigger();
    ASSERT_EQ(prompts->messages().size(), 1u);
    EXPECT_EQ(prompts->messages()[0].buttons, Prompts::Buttons::YesNo);
    EXPECT_EQ(prompts->messages()[0].icon, Prompts::Icon::Exclamation);
    EXPECT_EQ(readFile("old.mnu"), old);
    EXPECT_TRUE(w->Modified);
    EXPECT_TRUE(w->SaveOK);
    // No second file may remain beside the old one.
    EXPECT_EQ(filesInFolder(), (QStringList{"Totalcmd.inc", "old.mnu"}));
}

TEST_F(MenuWriter, TheDropDownChoosesTheFormatAndSaves)
{
    // Never saved: the choice asks for a name first, and stays for later saves.
    openBytes("source.mnu", "MENUITEM \"a\",cm_Delta\r\n");
    // Opening the file gave the window a name to save under; this makes the next save ask for one.
    w->SaveOK = false;
    prompts->fileAnswers.push_back(pathOf("chosen.mnu"));
    saveInFormat(2);
    EXPECT_EQ(w->SaveFormat, 2);
    EXPECT_EQ(readFile("chosen.mnu"), "MENUITEM \"a\",3101\r\n");
    w->TreeView1->setText(nodeByText("a"), "b");
    // No file answer is queued: both the name and format 2 come from the save before.
    w->mnuFileSave->trigger();
    EXPECT_EQ(readFile("chosen.mnu"), "MENUITEM \"b\",3101\r\n");

    saveInFormat(3);
    EXPECT_EQ(readFile("chosen.mnu"), "MENUITEM \"b\",$C1D\r\n");
    // Kept across New and Open.
    w->mnuFileNew->trigger();
    EXPECT_EQ(w->SaveFormat, 3);
    // The file holds $C1D, yet the format is the window's own setting and is not taken from what
    // is read.
    openPath(pathOf("chosen.mnu"));
    EXPECT_EQ(w->SaveFormat, 3);
    saveInFormat(1);
    EXPECT_EQ(readFile("chosen.mnu"), "MENUITEM \"b\",cm_Delta\r\n");

    // Any other entry does nothing.
    w->Toolbar1_ButtonMenuClick("Save", "octal");
    w->Toolbar1_ButtonMenuClick("Open", "decimal");
    EXPECT_EQ(w->SaveFormat, 1);
    EXPECT_EQ(readFile("chosen.mnu"), "MENUITEM \"b\",cm_Delta\r\n");
    prompts->expectDrained();
}

TEST_F(MenuWriter, TwoThousandNestedLevelsRoundTripInEachForm)
{
    constexpr int depth = 2000;
    openBytes("deep.mnu", nested(depth, "cm_Gamma"));
    // Each level adds a menu and an item, and the root is one more: 2 * 2000 + 1 = 4001.
    ASSERT_EQ(w->TreeView1->count(), 2 * depth + 1);
    const QStringList read = outline();
    const char *forms[] = {"cm_Gamma", "100", "$64"};
    // Each form is saved from the tree read back from the one before.
    for (int format = 1; format <= 3; ++format) {
        SCOPED_TRACE(format);
        const QString name = QStringLiteral("deep%1.mnu").arg(format);
        saveAsNew(format, name);
        // Compared inside EXPECT_TRUE so that a failure does not print both files: the indentation
        // alone is about 24 million spaces.
        EXPECT_TRUE(readFile(name) == nested(depth, forms[format - 1]));
        // The 2000 steps in have to be matched by as many steps out.
        EXPECT_EQ(w->IndentLevel, 0);
        openPath(pathOf(name));
        EXPECT_TRUE(outline() == read);
    }
}

/*
 * Saves menu files with the keep-lines entry checked and compares the bytes: an untouched item
 * must come back on the line it was read from, and only new or changed items are written in a save
 * form. The fixture works the main window through its menu entries and handlers, so a typical test
 * opens bytes, perhaps edits, saves and reads the file again. Other tests cover saving with the
 * entry off and the stored setting across restarts. The last one does without the window and fills
 * KeptLines from a MenuItemReader, to check how an item's key leads to its lines, also once the
 * key has changed.
 */
#include "MenuFileFixture.h"
#include "rules/KeptLines.h"
#include "rules/NodeKey.h"
#include "rules/Platform.h"
#include "rules/Settings.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QSettings>

namespace {
// A hand-written menu: the three command forms in both cases of hex, spacing
// around the comma, tabs, blank and foreign lines, comments at the top, inside
// a menu and at the end, a kept line, an indented marker and a stray END_POPUP.
const QByteArray handWritten = "; Menu of my own\r\n"
                               "\r\n"
                               "popup \"&Files\"\r\n"
                               "\tmenuitem \"&Alpha\",  cm_alpha  \r\n"
                               "  MENUITEM \"&Beta\" , 90\r\n"
                               "\r\n"
                               "   ; gamma in hex\r\n"
                               "\t\tMENUITEM \"&Gamma\",$64\r\n"
                               "    MENUITEM \"&Delta\",&hc1d\r\n"
                               "    MENUITEM   SEPARATOR\r\n"
                               "    menuitem separator\r\n"
                               "    MENUITEM \"Mine\",em_mine\r\n"
                               "  rem a foreign line\r\n"
                               "    POPUP \"Inner\"\r\n"
                               "    end_popup   \r\n"
                               "\r\n"
                               "  END_POPUP\r\n"
                               "END_POPUP\r\n"
                               "  STARTMENU\r\n"
                               "HELP_BREAK\r\n"
                               "\r\n"
                               ";the end\r\n"
                               "\r\n";

// Bytes as a string, so that a failure shows the lines that differ.
std::string lines(const QByteArray &bytes)
{
    return bytes.toStdString();
}

// Works on its own copy, since replace changes the array in place. Only CR LF pairs are exchanged,
// so the text passed in should use them throughout.
QByteArray withLineEnds(QByteArray text, const char *end)
{
    return text.replace("\r\n", end);
}

// The file with one line put in another's place.
QByteArray replaced(const QByteArray &file, const QByteArray &line, const QByteArray &by)
{
    // If the line were gone from the sample, replace would change nothing and the expected file
    // would quietly equal the original.
    EXPECT_TRUE(file.contains(line)) << line.constData();
    // This exchanges every occurrence, so the line given has to be unique in the file.
    return QByteArray(file).replace(line, by);
}

class KeepLines : public MenuFileTest
{
public:
    // Public, so that a table of edits can use them.
    using MainWindowTest::rowOf;
    using MainWindowTest::w;

    // The base builds the window first; the entry can only be checked once w exists. It is off
    // unless set, so without this the tests would save in the ordinary way.
    void SetUp() override
    {
        MenuFileTest::SetUp();
        w->mnuFileKeepLines->setChecked(true);
    }

    // Opens the bytes and saves them with no edit in between.
    QByteArray savedUnedited(const QByteArray &bytes)
    {
        openBytes("kept.mnu", bytes);
        w->mnuFileSave->trigger();
        return readFile("kept.mnu");
    }

    // Looks an item up by its text as shown, "&" included. A comment's text is all that follows
    // the semicolon, so "; gamma in hex" is found as " gamma in hex" with its leading space. With
    // no match the failure is recorded, but the test runs on with an empty key.
    QString node(const char *text)
    {
        const QString key = nodeByText(QString::fromUtf8(text));
        EXPECT_FALSE(key.isEmpty()) << text;
        return key;
    }

    // Returns at the first match, so the failure below is reached only when no entry has the code
    // page. An action without data reads as 0; skipping separators keeps one from being taken for
    // an entry.
    void choose(QMenu *list, int codePage)
    {
        for (QAction *a : list->actions())
            if (a->data().toInt() == codePage && !a->isSeparator())
                return a->trigger();
        ADD_FAILURE() << "no code page " << codePage;
    }
    void reopenIn(int codePage) { choose(w->mnuFileReopenIn, codePage); }
};
} // namespace

TEST_F(KeepLines, AnUneditedFileIsSavedByteForByte)
{
    // Each line has to keep its own end, not one chosen for the whole file: the mixed case has LF,
    // CR and CR LF side by side. Chopping four bytes takes off the final blank line and the CR LF
    // after ";the end", so the file stops in the middle of a line.
    const struct
    {
        const char *what;
        QByteArray file;
    } cases[] = {
        {"CR LF", handWritten},
        {"LF alone", withLineEnds(handWritten, "\n")},
        {"CR alone", withLineEnds(handWritten, "\r")},
        {"the last line without an end", handWritten.chopped(4)},
        {"mixed line ends",
         "POPUP \"a\"\n    MENUITEM \"x\",300\r    ; note\r\nEND_POPUP\n\r\n; tail"},
        {"a file that ends inside a menu's items with blank lines",
         "POPUP \"a\"\r\n    MENUITEM \"x\",300\r\nEND_POPUP\r\n\r\n\r\n"},
        {"a byte-order mark", "\xEF\xBB\xBFPOPUP \"\xC3\xA4\"\r\n  ; \xE2\x82\xAC\r\nEND_POPUP"},
        {"captions with no closing quote and blanks after them",
         "POPUP \"open  \r\n    MENUITEM \"one  ,cm_alpha  \r\n"
         "    MENUITEM \"two,  cm_nosuch  \r\n  ;  note  \r\nEND_POPUP\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(lines(savedUnedited(c.file)), lines(c.file));
    }
    prompts->expectDrained();
}

TEST_F(KeepLines, AnUneditedFileComesBackInEveryCodePage)
{
    // Every byte above ASCII, in a caption and in a comment.
    QByteArray high;
    // The counter is an int because an eight-bit one could not reach 0x100, and the loop would not
    // end.
    for (int b = 0x80; b < 0x100; ++b)
        high += char(b);
    // A code page may have no character for some of these bytes, or read two as one, so writing
    // the decoded text out again need not give the same bytes. The save must return them all the
    // same.
    const QByteArray file = "POPUP \"" + high + "\"\r\n\t;" + high + "\r\nEND_POPUP\r\n";
    for (const OfferedCodePage &page : offeredCodePages()) {
        // The run starts with 0x80, a continuation byte with nothing before it, so it is not valid
        // UTF-8 and can't be tested in that encoding.
        if (page.codePage == utf8CodePage)
            continue;
        SCOPED_TRACE(page.codePage);
        openBytes("kept.mnu", file);
        reopenIn(page.codePage);
        // Had the reopening not taken effect, the save would only repeat the encoding found on
        // opening.
        ASSERT_EQ(w->DocumentEncoding.codePage, page.codePage);
        w->mnuFileSave->trigger();
        EXPECT_EQ(lines(readFile("kept.mnu")), lines(file));
    }
    prompts->expectDrained();
}

TEST_F(KeepLines, SavedInAnotherCodePageAnUnchangedLineIsItsTextWithItsLayout)
{
    // The bytes can't simply be copied when the encoding changes: D4 in 1251 becomes D0 A4 in
    // UTF-8. What stays is the layout, that is the tabs, the two spaces after POPUP, the LF ends
    // and the last line without an end. The new encoding puts its byte-order mark in front.
    openBytes("kept.mnu", "\tPOPUP  \"\xD4\xE0\xE9\xEB\"\n  ;\xEF\xF0\xE8\n\tEND_POPUP");
    reopenIn(1251);
    choose(w->mnuFileSaveIn, utf8CodePage);
    w->mnuFileSave->trigger();
    EXPECT_EQ(lines(readFile("kept.mnu")),
              lines("\xEF\xBB\xBF\tPOPUP  \"\xD0\xA4\xD0\xB0\xD0\xB9\xD0\xBB\"\n"
                    "  ;\xD0\xBF\xD1\x80\xD0\xB8\n\tEND_POPUP"));
    prompts->expectDrained();
}

TEST_F(KeepLines, AnEditChangesOnlyTheLinesOfItsItem)
{
    const struct
    {
        const char *what;
        // The lambdas are part of the test's own class, which derives from the fixture, and C++
        // would not let them reach protected members through a KeepLines &.
        void (*edit)(KeepLines &);
        QByteArray expected;
    } cases[] = {
        {"a renamed command is written anew",
         [](KeepLines &t) {
             // Written anew, the line takes the indent of its level, four spaces for the two read,
             // and the command's name in place of 90.
             bool cancel = false;
             t.w->TreeView1_AfterLabelEdit(cancel, t.node("&Beta"), "B&eta");
         },
         replaced(handWritten, "  MENUITEM \"&Beta\" , 90\r\n",
                  "    MENUITEM \"B&eta\",cm_Beta\r\n")},
        {"a renamed menu keeps its END_POPUP line",
         [](KeepLines &t) {
             // A menu's opening and closing lines are kept apart. The caption stands on the first
             // alone, so "end_popup" keeps its small letters and trailing blanks.
             bool cancel = false;
             t.w->TreeView1_AfterLabelEdit(cancel, t.node("Inner"), "Outer");
         },
         replaced(handWritten, "    POPUP \"Inner\"\r\n", "    POPUP \"Outer\"\r\n")},
        {"a renamed comment",
         [](KeepLines &t) {
             // The "$64" is plain text in a comment and is not turned into a command.
             bool cancel = false;
             t.w->TreeView1_AfterLabelEdit(cancel, t.node(" gamma in hex"), " gamma, $64");
         },
         replaced(handWritten, "   ; gamma in hex\r\n", "    ; gamma, $64\r\n")},
        {"a command moved down keeps its line, and its blank line goes with it",
         [](KeepLines &t) {
             // Both commands stay at the same level, so each line moves whole, with its own indent
             // and its own form of hex.
             t.w->TreeView1_NodeClick(t.node("&Gamma"));
             t.w->mnuEditMoveDown_Click();
         },
         replaced(handWritten, "\t\tMENUITEM \"&Gamma\",$64\r\n    MENUITEM \"&Delta\",&hc1d\r\n",
                  "    MENUITEM \"&Delta\",&hc1d\r\n\t\tMENUITEM \"&Gamma\",$64\r\n")},
        {"a deleted item takes the lines before it along",
         [](KeepLines &t) {
             // A blank line is no item of the tree. It goes with the item that follows it, so two
             // lines disappear here.
             t.w->TreeView1_NodeClick(t.node(" gamma in hex"));
             t.w->mnuEditDelete_Click();
         },
         replaced(handWritten, "\r\n   ; gamma in hex\r\n", "")},
        {"an item moved into a deeper menu is written at its new level",
         [](KeepLines &t) {
             // The old indent would be wrong two menus deep, so the line is written with eight
             // spaces and loses its other spacing too. The name keeps the small letters it was
             // read with.
             const auto dragged = t.w->TreeView1_OLEStartDrag(t.node("&Alpha"));
             t.w->TreeView1_OLEDragDrop(*dragged, t.node("Inner"), DropAt::Onto);
         },
         replaced(replaced(handWritten, "\tmenuitem \"&Alpha\",  cm_alpha  \r\n", ""),
                  "    POPUP \"Inner\"\r\n",
                  "    POPUP \"Inner\"\r\n        MENUITEM \"&Alpha\",cm_alpha\r\n")},
        {"a pasted command after a comment",
         [](KeepLines &t) {
             // $C1D is the same code as the &hc1d of "&Delta", so it is written as cm_Delta. The
             // blank line at the end of the file belongs to no item and stays last.
             t.w->TreeView1_NodeClick(t.node("the end"));
             QGuiApplication::clipboard()->setText("  menuitem \"Pasted\", $C1D");
             t.w->mnuEditPaste_Click();
         },
         replaced(handWritten, ";the end\r\n", ";the end\r\nMENUITEM \"Pasted\",cm_Delta\r\n")},
        {"a repeated command",
         [](KeepLines &t) {
             // The copy has no line of its own to keep: the original still says 90, while the copy
             // is written by name.
             t.w->TreeView1_NodeClick(t.node("&Beta"));
             t.w->mnueditRepeat_Click();
         },
         replaced(handWritten, " 90\r\n", " 90\r\n    MENUITEM \"&Beta\",cm_Beta\r\n")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Opened afresh for each row, so that no edit builds on the one before.
        openBytes("kept.mnu", handWritten);
        c.edit(*this);
        EXPECT_TRUE(w->Modified);
        w->mnuFileSave->trigger();
        EXPECT_EQ(lines(readFile("kept.mnu")), lines(c.expected));
        // Undone, the item is unchanged again.
        w->mnuEditUndo->trigger();
        // The lines read on opening must outlast a save. Had the first save put its own output in
        // their place, the old spelling could not come back here.
        w->mnuFileSave->trigger();
        EXPECT_EQ(lines(readFile("kept.mnu")), lines(handWritten));
        // Redone, it is changed again, under the keys the edit gave.
        w->mnuEditRedo->trigger();
        w->mnuFileSave->trigger();
        EXPECT_EQ(lines(readFile("kept.mnu")), lines(c.expected));
    }
    prompts->expectDrained();
}

TEST_F(KeepLines, ASaveFormatChosenWritesOnlyNewAndChangedItemsInIt)
{
    openBytes("kept.mnu", handWritten);
    bool cancel = false;
    w->TreeView1_AfterLabelEdit(cancel, node("&Alpha"), "&Alpha one");
    // Form 3 writes hex: cm_Alpha is 300, which is 256 + 32 + 12, or $12C. The untouched ", 90"
    // and the lines that use names stay as they were, although another form is chosen.
    saveInFormat(3);
    EXPECT_EQ(readFile("kept.mnu"),
              replaced(handWritten, "\tmenuitem \"&Alpha\",  cm_alpha  \r\n",
                       "    MENUITEM \"&Alpha one\",$12C\r\n"));
    prompts->expectDrained();
}

TEST_F(KeepLines, OffTheSaveWritesEveryLineInItsOwnForm)
{
    // The same sample without keeping shows what is otherwise lost: blank lines, the foreign line
    // and the stray END_POPUP are dropped, indents follow the level, and 90, $64 and &hc1d turn
    // into names.
    w->mnuFileKeepLines->setChecked(false);
    EXPECT_EQ(lines(savedUnedited(handWritten)),
              lines(crlf({
                  "; Menu of my own",
                  "POPUP \"&Files\"",
                  "    MENUITEM \"&Alpha\",cm_alpha",
                  "    MENUITEM \"&Beta\",cm_Beta",
                  "    ; gamma in hex",
                  "    MENUITEM \"&Gamma\",cm_Gamma",
                  "    MENUITEM \"&Delta\",cm_Delta",
                  "    MENUITEM   SEPARATOR",
                  "    MENUITEM SEPARATOR",
                  "    MENUITEM \"Mine\",em_mine",
                  "    POPUP \"Inner\"",
                  "    END_POPUP",
                  "END_POPUP",
                  "STARTMENU",
                  "HELP_BREAK",
                  ";the end",
              })));
}

TEST_F(KeepLines, TheEntryEndsFileSaveFormatAndIsStored)
{
    const QList<QAction *> entries = w->mnuFileSaveFormat->actions();
    ASSERT_EQ(entries.size(), 5);
    EXPECT_TRUE(entries[3]->isSeparator());
    EXPECT_EQ(entries[4], w->mnuFileKeepLines);
    EXPECT_EQ(w->mnuFileKeepLines->text(), "&Keep Unchanged Lines");
    EXPECT_TRUE(w->mnuFileKeepLines->isCheckable());
    // The Save button's drop-down keeps its three forms.
    EXPECT_EQ(w->Toolbar1->buttonMenu(QStringLiteral("Save"))->actions().size(), 3);

    const QString setting = settings::path(settings::Key::KeepUnchangedLines);
    // A second handle on the settings. QSettings objects for the same store in one process see
    // each other's changes at once, so the reads below need no sync.
    QSettings store = platform::settingsStore();
    // True already, because SetUp checked the entry and that alone stores it.
    EXPECT_EQ(store.value(setting), true);
    w->mnuFileKeepLines->trigger();
    EXPECT_EQ(store.value(setting), false);
    // Removed, not set to false, since a value that is absent has to read as off too.
    store.remove(setting);
    // Off when never set; on again in the next run once set.
    start();
    EXPECT_FALSE(w->mnuFileKeepLines->isChecked());
    w->mnuFileKeepLines->trigger();
    start();
    EXPECT_TRUE(w->mnuFileKeepLines->isChecked());
}

TEST(KeptLinesOfARead, AnItemIsFoundByItsOwnKeyOnly)
{
    // Three items on four lines: END_POPUP closes the menu and is not counted as one.
    const QString text = QStringLiteral("POPUP \"a\"\r\n  ;c\r\nEND_POPUP\r\nMENUITEM SEPARATOR");
    ASSERT_EQ(menuItemCount(text), 3u);
    const QString tags[] = {nodekey::menuTag, nodekey::commentTag, nodekey::separatorTag};
    const char *const itemLines[] = {"POPUP \"a\"\r\n", "  ;c\r\n", "MENUITEM SEPARATOR"};
    auto key = [](qint64 serial, const QString &tag) { return *nodekey::format(serial, tag); };
    // A key is made of a serial and a tag. Counting on from the first serial finds the item only
    // in the first read: in the second, serial 9 would lead to item 2 but belongs to item 1. The
    // third read, 7, 3, 12, also rules out a search that expects rising serials.
    const struct
    {
        const char *what;
        qint64 serials[3];
        qint64 unused; // a serial between, which no item has
    } reads[] = {
        {"serials one apart", {7, 8, 9}, 6},
        {"a gap where a node was not made", {7, 9, 10}, 8},
        {"serials that do not rise", {7, 3, 12}, 11},
    };
    for (const auto &r : reads) {
        SCOPED_TRACE(r.what);
        std::vector<QString> keys;
        for (size_t i = 0; i < 3; ++i)
            keys.push_back(key(r.serials[i], tags[i]));
        // Taken as Open takes them, while the lines are read.
        KeptLines kept;
        kept.start(text, 3);
        MenuItemReader reader(text);
        while (const MenuItemLine *read = reader.next()) {
            // A closing line is handed over without a key, so KeptLines has to work out from the
            // order of the calls which menu it ends. The lines must therefore arrive as they stand
            // in the file.
            if (read->kind == MenuLineKind::PopupEnd)
                kept.close(*read);
            else
                kept.add(*read, keys[size_t(read->item)], qint32(r.serials[read->item]));
        }
        // Comes after the loop, when the reader has passed the last item and what is left is its
        // tail.
        kept.finish(reader.tail());
        for (size_t i = 0; i < 3; ++i) {
            const auto item = kept.item(keys[i]);
            ASSERT_TRUE(item) << i;
            // A kept line includes its line end, and the last one has none because the text stops
            // there. Only the comment lies inside the menu, at depth 1, and only the menu has an
            // end line.
            EXPECT_EQ(kept.line(item->span), QLatin1String(itemLines[i]));
            EXPECT_EQ(item->depth, i == 1 ? 1 : 0);
            EXPECT_EQ(item->end.has_value(), i == 0);
        }
        EXPECT_EQ(kept.line(*kept.item(keys[0])->end), QLatin1String("END_POPUP\r\n"));
        // The serial of one item with another item's tag, serials no item has, and no key.
        EXPECT_FALSE(kept.item(key(r.serials[1], nodekey::menuTag)));
        EXPECT_FALSE(kept.item(key(r.unused, nodekey::menuTag)));
        // 13 is above the highest serial in any of the reads, which is 12.
        EXPECT_FALSE(kept.item(key(13, nodekey::separatorTag)));
        EXPECT_FALSE(kept.item(QStringLiteral("key_")));

        // Made again under new keys, twice, the menu keeps its lines under all three.
        const QString moved = key(20, nodekey::menuTag);
        const QString movedAgain = key(21, nodekey::menuTag);
        // Rekeying adds a key and leaves the old ones valid, also along a chain: 7 becomes 20,
        // then 21, and each still leads to the POPUP line and its END_POPUP.
        kept.rekey(keys[0], moved);
        kept.rekey(moved, movedAgain);
        // Rekeying a key that no item has must not create one, so 22 is still unknown at the end.
        kept.rekey(key(r.unused, nodekey::menuTag), key(22, nodekey::menuTag));
        for (const QString &menu : {keys[0], moved, movedAgain}) {
            const auto item = kept.item(menu);
            ASSERT_TRUE(item) << menu.toStdString();
            EXPECT_EQ(kept.line(item->span), QLatin1String(itemLines[0]));
            EXPECT_EQ(kept.line(*item->end), QLatin1String("END_POPUP\r\n"));
        }
        EXPECT_FALSE(kept.item(key(22, nodekey::menuTag)));
    }
}

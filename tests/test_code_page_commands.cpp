/*
 * Drives the main window through its Reopen in and Save in menus and compares file bytes, tree
 * captions, check marks and message boxes with what is expected. A test sets the locale where it
 * matters, calls start(), opens a file, picks a code page, and saves or reads again.
 * DocumentEncoding links the steps: it records how the bytes were read and decides how Save writes
 * them. Answers to boxes and file dialogs are queued in prompts before the action that asks,
 * because the action runs to its end inside the call. Loops over several cases share one window,
 * so a case has to leave it ready for the next.
 */
#include "LocaleScope.h"
#include "MenuFileFixture.h"
#include "rules/Platform.h"
#include "rules/Settings.h"

#include <QMenu>

namespace {
// The path under which the code page for new documents is stored. One test also writes unusable
// values to it directly.
const QString codePageSetting = settings::path(settings::Key::CodePage);

// The window starts inside each test, once the test has set the locale.
class CodePageTest : public MenuFileTest
{
protected:
    // Replaces the base class's SetUp without calling it, so a test has to call start() itself
    // before it touches w.
    void SetUp() override { }

    // Finds an entry by the number in its data, not by its label. Separators are skipped first,
    // since data that holds no number reads as 0.
    QAction *entry(QMenu *list, int codePage)
    {
        for (QAction *a : list->actions())
            if (!a->isSeparator() && a->data().toInt() == codePage)
                return a;
        // ADD_FAILURE records the failure without ending the test, and reopenIn and saveIn use the
        // returned pointer at once, so pass them a code page that the lists offer.
        ADD_FAILURE() << "no entry for " << codePage;
        return nullptr;
    }
    // trigger() runs the connected handler before it returns, so the result can be checked on the
    // next line.
    void reopenIn(int codePage) { entry(w->mnuFileReopenIn, codePage)->trigger(); }
    void saveIn(int codePage) { entry(w->mnuFileSaveIn, codePage)->trigger(); }

    // The code pages checked in the two lists.
    std::pair<std::vector<int>, std::vector<int>> checked()
    {
        // The first vector is for Reopen in, the second for Save in. Vectors are used so that a
        // list with no check mark, or with two, is seen as such.
        std::pair<std::vector<int>, std::vector<int>> out;
        for (QAction *a : w->mnuFileReopenIn->actions())
            if (a->isChecked())
                out.first.push_back(a->data().toInt());
        for (QAction *a : w->mnuFileSaveIn->actions())
            if (a->isChecked())
                out.second.push_back(a->data().toInt());
        return out;
    }
    void expectChecked(int codePage)
    {
        // For 1251 both sides must be {{1251}, {1251}}: one mark in each list, and the same one. A
        // mark left over from the code page before would make a vector of two and fail.
        EXPECT_EQ(checked(),
                  (std::pair<std::vector<int>, std::vector<int>>{{codePage}, {codePage}}));
    }

    // Keeps the order of the tree, so the first and last captions can be compared by position.
    QStringList topCaptions() { return childTexts(w->RootNode); }

    QString u(const char *utf8) { return QString::fromUtf8(utf8); }
};
} // namespace

TEST_F(CodePageTest, TheCodePageMenuOffersEveryCodePageTwice)
{
    start();
    // The order counts, as the whole list is compared at once: fourteen Windows code pages, a
    // separator shown as "-", then UTF-8.
    const QStringList labels{"Western (Windows-1252)",
                             "Cyrillic (Windows-1251)",
                             "Central European (Windows-1250)",
                             "Greek (Windows-1253)",
                             "Turkish (Windows-1254)",
                             "Hebrew (Windows-1255)",
                             "Arabic (Windows-1256)",
                             "Baltic (Windows-1257)",
                             "Vietnamese (Windows-1258)",
                             "Thai (Windows-874)",
                             "Japanese (Windows-932)",
                             "Chinese Simplified (Windows-936)",
                             "Korean (Windows-949)",
                             "Chinese Traditional (Windows-950)",
                             "-",
                             "Unicode (UTF-8 with BOM)"};
    EXPECT_EQ(w->mnuFileCodePage->title(), "&Code Page");
    const auto parts = w->mnuFileCodePage->actions();
    // Stops the test here if the count is wrong, because the next lines index both parts.
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[0]->menu(), w->mnuFileReopenIn);
    EXPECT_EQ(parts[1]->menu(), w->mnuFileSaveIn);
    EXPECT_EQ(w->mnuFileReopenIn->title(), "&Reopen in");
    EXPECT_EQ(w->mnuFileSaveIn->title(), "&Save in");
    for (QMenu *list : {w->mnuFileReopenIn, w->mnuFileSaveIn}) {
        QStringList shown;
        for (QAction *a : list->actions()) {
            shown << (a->isSeparator() ? QStringLiteral("-") : a->text());
            EXPECT_TRUE(a->isEnabled());
        }
        EXPECT_EQ(shown, labels);
    }
    // This test sets no locale, and the window is expected to come up in the Western code page.
    expectChecked(1252);
    // Reading the file again needs a file: not before the document has one.
    emit w->mnuFileCodePage->aboutToShow();
    // The signal is emitted by hand because no menu is opened on screen. Save in stays usable
    // without a file, since it concerns the next write.
    EXPECT_FALSE(w->mnuFileReopenIn->isEnabled());
    EXPECT_TRUE(w->mnuFileSaveIn->isEnabled());
    openBytes("any.mnu", "POPUP \"a\"\r\nEND_POPUP\r\n");
    // Emitted again so that the check sees the menu as it would be at its next opening, now with a
    // file behind the document.
    emit w->mnuFileCodePage->aboutToShow();
    EXPECT_TRUE(w->mnuFileReopenIn->isEnabled());
}

TEST_F(CodePageTest, ARussianMenuOpensInTheLocalesCodePage)
{
    // The arguments stand for LC_ALL, LC_CTYPE and LANG. With the first two empty, LANG decides.
    // The scope has to exist before start(), since the command list is read while the window
    // starts.
    const LocaleScope russian("", "", "ru_RU.UTF-8");
    // Totalcmd.inc is read in the same code page.
    start("cm_Alpha=300;\xC0\xEB\xFC\xF4\xE0\r\ncm_Beta=90;Beta\r\n");
    // In 1251 the bytes C0 EB FC F4 E0 are U+0410, U+043B, U+044C, U+0444 and U+0430. Read as
    // 1252, the first would have been U+00C0.
    EXPECT_EQ(w->ListView1->text(*rowOf("cm_Alpha")), u("\u0410\u043B\u044C\u0444\u0430"));
    openPath(fixture("codepages/ru.mnu"));
    EXPECT_EQ(topCaptions(),
              QStringList({u("&\u0424\u0430\u0439\u043B\u044B"), "STARTMENU", "HELP_BREAK",
                           u("&\u0421\u043F\u0440\u0430\u0432\u043A\u0430")}));
    // The second member tells whether a byte-order mark belongs to the file. This fixture has
    // none.
    EXPECT_EQ(w->DocumentEncoding, (TextEncoding{1251, false}));
    expectChecked(1251);
    EXPECT_EQ(w->windowTitle(), "Menuvell 1.0   -    ru.mnu");
}

TEST_F(CodePageTest, EachLanguagesMenuComesBackByteForByte)
{
    // Text is compared without normalising it. Windows-1258 holds tone marks as characters of
    // their own, so the Vietnamese captions are spelled as letter plus mark, such as U+00E2
    // followed by U+0323; a composed letter would not compare equal.
    const struct
    {
        const char *fixture;
        const char *locale;
        int codePage;
        const char *first, *last; // the top-level captions, UTF-8
    } cases[] = {
        {"ru.mnu", "ru_RU.UTF-8", 1251, "&\u0424\u0430\u0439\u043B\u044B",
         "&\u0421\u043F\u0440\u0430\u0432\u043A\u0430"},
        {"cs.mnu", "cs_CZ.UTF-8", 1250, "&Soubory", "&N\u00E1pov\u011Bda"},
        {"el.mnu", "el_GR.UTF-8", 1253, "&\u0391\u03C1\u03C7\u03B5\u03AF\u03B1",
         "&\u0392\u03BF\u03AE\u03B8\u03B5\u03B9\u03B1"},
        {"tr.mnu", "tr_TR.UTF-8", 1254, "&Dosyalar", "&Yard\u0131m"},
        {"he.mnu", "he_IL.UTF-8", 1255, "&\u05E7\u05D1\u05E6\u05D9\u05DD",
         "&\u05E2\u05D6\u05E8\u05D4"},
        {"ar.mnu", "ar_EG.UTF-8", 1256, "&\u0645\u0644\u0641\u0627\u062A",
         "&\u062A\u0639\u0644\u064A\u0645\u0627\u062A"},
        {"lt.mnu", "lt_LT.UTF-8", 1257, "&Failai", "&Pagalba"},
        {"vi.mnu", "vi_VN.UTF-8", 1258, "&T\u00E2\u0323p tin", "&Tr\u01A1\u0323 giu\u0301p"},
        {"th.mnu", "th_TH.UTF-8", 874, "&\u0E41\u0E1F\u0E49\u0E21",
         "&\u0E27\u0E34\u0E18\u0E35\u0E43\u0E0A\u0E49"},
        {"ja.mnu", "ja_JP.UTF-8", 932, "&\u30D5\u30A1\u30A4\u30EB", "&\u30D8\u30EB\u30D7"},
        {"zh_CN.mnu", "zh_CN.UTF-8", 936, "&\u6587\u4EF6", "&\u5E2E\u52A9"},
        {"ko.mnu", "ko_KR.UTF-8", 949, "&\uD30C\uC77C", "&\uB3C4\uC6C0\uB9D0"},
        {"zh_TW.mnu", "zh_TW.UTF-8", 950, "&\u6A94\u6848", "&\u8AAA\u660E"},
    };
    // The window starts under C, yet the files open in the code page of the inner scope. That
    // works because the locale is looked up when a file is opened and is not fixed at the start.
    const LocaleScope locale("C");
    start();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fixture);
        const LocaleScope language(c.locale);
        // The joined std::string is a temporary that lives until the end of this statement, long
        // enough for the pointer from c_str() to be used in the call.
        const QByteArray original = fixtureBytes((std::string("codepages/") + c.fixture).c_str());
        // One file name serves the whole loop. The case before ended with Modified false, so
        // opening the next file asks nothing.
        openBytes("language.mnu", original);
        EXPECT_EQ(w->DocumentEncoding, (TextEncoding{c.codePage, false}));
        EXPECT_EQ(topCaptions(), QStringList({u(c.first), "STARTMENU", "HELP_BREAK", u(c.last)}));
        // The command item under the first menu was found in the list.
        const QString firstMenu = w->TreeView1->childKeys(w->RootNode)[0];
        EXPECT_EQ(nodekey::kindOf(w->TreeView1->childKeys(firstMenu)[0]), NodeKind::Command);
        // Nothing was edited, so the flag is set by hand; the check after the save then shows that
        // saving cleared it.
        w->Modified = true;
        w->mnuFileSave->trigger();
        EXPECT_FALSE(w->Modified);
        // Comparing with the bytes read at the top of the loop catches a change in captions, line
        // ends or commands alike.
        EXPECT_EQ(readFile("language.mnu"), original);
    }
    prompts->expectDrained();
}

TEST_F(CodePageTest, CaptionsAreSavedAndReopenedInTheirCodePage)
{
    // The same three captions are written in their own code page and in UTF-8, so one text has two
    // sets of bytes to match: U+0424 is D4 in 1251 and D0 A4 in UTF-8.
    const struct
    {
        int codePage;
        const char *caption; // UTF-8
        QByteArray bytes; // as the file holds it
    } cases[] = {
        {1251, "\u0424\u0430\u0439\u043B\u044B", "\xD4\xE0\xE9\xEB\xFB"},
        {1253, "\u0391\u03C1\u03C7\u03B5\u03AF\u03B1", "\xC1\xF1\xF7\xE5\xDF\xE1"},
        {936, "\u6587\u4EF6", "\xCE\xC4\xBC\xFE"},
        {utf8CodePage, "\u0424\u0430\u0439\u043B\u044B",
         "\xD0\xA4\xD0\xB0\xD0\xB9\xD0\xBB\xD1\x8B"},
        {utf8CodePage, "\u0391\u03C1\u03C7\u03B5\u03AF\u03B1",
         "\xCE\x91\xCF\x81\xCF\x87\xCE\xB5\xCE\xAF\xCE\xB1"},
        {utf8CodePage, "\u6587\u4EF6", "\xE6\x96\x87\xE4\xBB\xB6"},
    };
    start();
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.caption);
        // A new name for each case, from saved-1.mnu to saved-6.mnu, keeps a failed save from
        // being hidden by the file of an earlier case.
        const QString name = QStringLiteral("saved-%1.mnu").arg(++n);
        w->mnuFileNew->trigger();
        // On a document without a file this pick is also stored for New, so the next case begins
        // in this case's code page until it makes its own pick.
        saveIn(c.codePage);
        w->TreeView1->setText(w->TreeView1->childKeys(w->RootNode)[0], u(c.caption));
        // The document has no file yet, so Save asks for a name, and the answer must be waiting
        // when it does.
        prompts->fileAnswers.push_back(pathOf(name));
        w->mnuFileSave->trigger();
        const QByteArray mark = c.codePage == utf8CodePage ? "\xEF\xBB\xBF" : "";
        // Checks the beginning of the file, so whatever follows the first menu does not matter.
        // For 1251 it must be POPUP, the quoted bytes D4 E0 E9 EB FB and END_POPUP, with no mark
        // in front.
        EXPECT_TRUE(readFile(name).startsWith(mark + "POPUP \"" + c.bytes + "\"\r\nEND_POPUP\r\n"));
        // Without a mark the file opens in the locale's code page; Reopen in reads it right.
        openPath(pathOf(name));
        if (c.codePage != utf8CodePage)
            reopenIn(c.codePage);
        // A save that failed leaves nothing to read back.
        ASSERT_FALSE(topCaptions().isEmpty());
        EXPECT_EQ(topCaptions()[0], u(c.caption));
        // The UTF-8 files reach this point without Reopen in: their mark alone made them open as
        // UTF-8, whatever the locale says.
        EXPECT_EQ(w->DocumentEncoding,
                  (c.codePage == utf8CodePage ? utf8WithBom : TextEncoding{c.codePage, false}));
    }
    prompts->expectDrained();
}

TEST_F(CodePageTest, ACharacterTheCodePageCannotHoldOffersUtf8)
{
    // The box names the first character in text order that does not fit, so U+6587 is named
    // although U+1F600 follows it. U+1F600 takes two units in a QString but is named as one
    // character.
    const struct
    {
        const char *caption; // UTF-8
        const char *text; // of the box
        Prompts::Answer answer;
    } cases[] = {
        {"&\u0424\u0430\u0439\u043B\u044B",
         "Cannot write the character \u0424 (U+0424) in windows-1252.\nSave as UTF-8 with BOM "
         "instead?",
         Prompts::Yes},
        {"\u6587\U0001F600",
         "Cannot write the character \u6587 (U+6587) in windows-1252.\nSave as UTF-8 with BOM "
         "instead?",
         Prompts::No},
        {"ok \U0001F600",
         "Cannot write the character \U0001F600 (U+1F600) in windows-1252.\nSave as UTF-8 with "
         "BOM instead?",
         Prompts::No},
    };
    start();
    const QByteArray old = crlf({"POPUP \"menu\"", "END_POPUP"});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.caption);
        // Writes the old bytes again, so the case after Yes starts from a file without a mark,
        // read as 1252, and not from the UTF-8 file that Yes left behind.
        openBytes("offer.mnu", old);
        w->TreeView1->setText(nodeByText("menu"), u(c.caption));
        w->Modified = true;
        prompts->messageAnswers.push_back(c.answer);
        // The list of boxes is not cleared between cases, so the count before the save is what
        // shows that exactly one box was added.
        const size_t before = prompts->messages().size();
        w->mnuFileSave->trigger();
        ASSERT_EQ(prompts->messages().size(), before + 1);
        const auto shown = prompts->messages().back();
        EXPECT_EQ(shown.text, u(c.text));
        EXPECT_EQ(shown.buttons, Prompts::Buttons::YesNo);
        EXPECT_EQ(shown.icon, Prompts::Icon::Exclamation);
        if (c.answer == Prompts::Yes) {
            // Yes changes the encoding of the document as well as this one write: the check marks
            // move to UTF-8, and U+0424 goes out as D0 A4 behind the mark.
            EXPECT_EQ(
                readFile("offer.mnu"),
                "\xEF\xBB\xBF"
                    + crlf({"POPUP \"&\xD0\xA4\xD0\xB0\xD0\xB9\xD0\xBB\xD1\x8B\"", "END_POPUP"}));
            EXPECT_EQ(w->DocumentEncoding, utf8WithBom);
            expectChecked(utf8CodePage);
            EXPECT_FALSE(w->Modified);
        } else {
            // No leaves the file, the encoding and the edits as they were. SaveOK stays true, so
            // declining the offer does not count as a failed write.
            EXPECT_EQ(readFile("offer.mnu"), old);
            EXPECT_EQ(w->DocumentEncoding, (TextEncoding{1252, false}));
            expectChecked(1252);
            EXPECT_TRUE(w->Modified);
            EXPECT_TRUE(w->SaveOK);
            // The next case opens its file without being asked about these edits.
            w->Modified = false;
        }
    }
    prompts->expectDrained();
}

// A byte the code page leaves undefined goes back into any 8-bit or double-byte
// file as it was; UTF-8 has nothing to write for it, so the menu never becomes UTF-8.
TEST_F(CodePageTest, BytesTheCodePageLeavesUndefinedNeverBecomeUtf8)
{
    start();
    // The file opens in 1252 first, where 0xAA is an ordinary character, U+00AA. Reading it again
    // as 1253 is what turns it into a kept byte.
    openBytes("kept.mnu", crlf({"POPUP \"a\xAAz\"", "END_POPUP"}));
    reopenIn(1253); // Greek leaves 0xAA undefined
    ASSERT_EQ(w->DocumentEncoding, (TextEncoding{1253, false}));
    const QString reason = u("The menu holds the byte 0xAA, which stands for no character in the "
                             "code page it was read in; UTF-8 cannot hold it.");

    prompts->messageAnswers.push_back(Prompts::Ok);
    // The refusal comes when the entry is picked and does not wait for the next save, so the
    // encoding and the check marks below must still be those of 1253.
    saveIn(utf8CodePage);
    ASSERT_EQ(prompts->messages().size(), 1u);
    EXPECT_EQ(prompts->messages().back().text, reason + u("\nThe menu stays in windows-1253."));
    EXPECT_EQ(prompts->messages().back().buttons, Prompts::Buttons::Ok);
    EXPECT_EQ(prompts->messages().back().icon, Prompts::Icon::Exclamation);
    EXPECT_EQ(w->DocumentEncoding, (TextEncoding{1253, false}));
    expectChecked(1253);
    EXPECT_FALSE(w->Modified);

    // A character Greek cannot hold: UTF-8 is not offered, the file stays.
    const QString menu = *w->TreeView1->child(w->RootNode);
    // The caption now holds two obstacles: the kept byte, which rules out UTF-8, and U+0416, which
    // rules out 1253.
    w->TreeView1->setText(menu, *w->TreeView1->text(menu) + u("\u0416"));
    w->Modified = true;
    prompts->messageAnswers.push_back(Prompts::Ok);
    w->mnuFileSave->trigger();
    ASSERT_EQ(prompts->messages().size(), 2u);
    // With UTF-8 ruled out there is no question to ask, so the box is an error. It names the file,
    // then the character that does not fit, then the same reason as the refusal above.
    EXPECT_EQ(prompts->messages().back().text,
              u("Cannot write the menu file\n") + w->strMenuFile
                  + u("\nThe code page windows-1253 cannot hold the character U+0416.\n") + reason);
    EXPECT_EQ(prompts->messages().back().icon, Prompts::Icon::Critical);
    EXPECT_EQ(readFile("kept.mnu"), crlf({"POPUP \"a\xAAz\"", "END_POPUP"}));
    EXPECT_TRUE(w->Modified);

    // Another 8-bit code page writes the byte back as it was.
    saveIn(1251);
    w->mnuFileSave->trigger();
    // U+0416 is C6 in 1251. The kept byte goes out as AA even though 1251 gives AA a character of
    // its own, because the byte is written back and not looked up.
    EXPECT_EQ(readFile("kept.mnu"), crlf({"POPUP \"a\xAAz\xC6\"", "END_POPUP"}));
    prompts->messageAnswers.push_back(Prompts::Ok);
    // Saving did not turn the kept byte in the tree into a normal character, so UTF-8 is refused
    // again, this time from 1251.
    saveIn(utf8CodePage);
    EXPECT_EQ(prompts->messages().size(), 3u);
    EXPECT_EQ(w->DocumentEncoding, (TextEncoding{1251, false}));
    prompts->expectDrained();
}

// Cut, Copy and Paste carry the byte along, into a menu that is in UTF-8.
TEST_F(CodePageTest, AnUndefinedBytePastedIntoAUtf8MenuIsNotWritten)
{
    start();
    // The byte sits in a comment line here, which shows that kept bytes are found outside captions
    // too. 1252 leaves 0x81 undefined.
    openBytes("kept.mnu", crlf({"POPUP \"a\"", "    ; note \x81", "END_POPUP"}));
    reopenIn(1252);
    const QString menu = *w->TreeView1->child(w->RootNode);
    // Selects the comment line by calling the click handler directly, as Copy works on the
    // selected node.
    w->TreeView1_NodeClick(w->TreeView1->childKeys(menu)[0]);
    w->mnuEditCopy_Click();
    const QByteArray utf8File = "\xEF\xBB\xBF" + crlf({"POPUP \"b\"", "END_POPUP"});
    // The two ways of writing must both refuse. The copied line is pasted in both rounds, so it is
    // copied once, before the loop.
    for (const bool keepLines : {false, true}) {
        SCOPED_TRACE(keepLines ? "keeping unchanged lines" : "writing every line anew");
        w->mnuFileKeepLines->setChecked(keepLines);
        // The paste of the first round is still unsaved, and clearing the flag lets the second
        // round open its file without a question.
        w->Modified = false;
        openBytes("utf8.mnu", utf8File);
        ASSERT_EQ(w->DocumentEncoding, utf8WithBom);
        w->TreeView1_NodeClick(*w->TreeView1->child(w->RootNode));
        w->mnuEditPaste_Click();
        prompts->messageAnswers.push_back(Prompts::Ok);
        w->mnuFileSave->trigger();
        ASSERT_FALSE(prompts->messages().empty());
        // The file is UTF-8 already, so there is no code page to blame and no other encoding to
        // offer; the text goes straight from the file name to the byte.
        EXPECT_EQ(prompts->messages().back().text,
                  u("Cannot write the menu file\n") + w->strMenuFile
                      + u("\nThe menu holds the byte 0x81, which stands for no character in the "
                          "code page it was read in; UTF-8 cannot hold it."));
        // The refusal comes before the file is touched: the old bytes are still there, and the
        // paste stays in the tree as an unsaved edit.
        EXPECT_EQ(readFile("utf8.mnu"), utf8File);
        EXPECT_TRUE(w->Modified);
    }
    prompts->expectDrained();
}

TEST_F(CodePageTest, InEveryCodePageAnUndefinedByteIsKeptAndRefusesUtf8)
{
    start();
    // 1256 has no row because it gives a character to every byte. A byte pair without a character
    // is named as a pair, "the bytes 0x85 0x40", and not as two single bytes.
    const struct
    {
        int codePage;
        QByteArray bytes;
        const char *named;
    } cases[] = {
        {1252, "\x81", "the byte 0x81"},
        {1252, "\x9D", "the byte 0x9D"},
        {1251, "\x98", "the byte 0x98"},
        {1250, "\x83", "the byte 0x83"},
        {1253, "\x88", "the byte 0x88"},
        {1254, "\x8E", "the byte 0x8E"},
        {1255, "\xD9", "the byte 0xD9"},
        {1257, "\xA5", "the byte 0xA5"},
        {1258, "\x9E", "the byte 0x9E"},
        {874, "\xDB", "the byte 0xDB"},
        {932, "\x85\x40", "the bytes 0x85 0x40"},
        {936, "\xFF", "the byte 0xFF"},
#ifdef Q_OS_WIN
        // Windows has "@" for no trail byte of windows-949, nor 0x80 of windows-950.
        {949, "\xA2\xE8", "the bytes 0xA2 0xE8"},
        {950, "\xA3\xC0", "the bytes 0xA3 0xC0"},
#else
        {949, "\x85@", "the bytes 0x85 0x40"},    {950, "\x81\x80", "the bytes 0x81 0x80"},
#endif
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.codePage);
        const QByteArray file = crlf({"POPUP \"a" + c.bytes + "z\"", "END_POPUP"});
        openBytes("kept.mnu", file);
        reopenIn(c.codePage);
        ASSERT_EQ(w->DocumentEncoding, (TextEncoding{c.codePage, false}));
        // An unknown character between the two letters.
        const QString caption = topCaptions().value(0);
        // Four units for three characters: a, the kept byte or pair as one surrogate pair, and z.
        // Byte 0x81, for example, reads as U+F0081, which lies beyond U+FFFF.
        ASSERT_EQ(caption.size(), 4);
        EXPECT_TRUE(caption[1].isHighSurrogate() && caption[2].isLowSurrogate());

        prompts->messageAnswers.push_back(Prompts::Ok);
        saveIn(utf8CodePage);
        ASSERT_FALSE(prompts->messages().empty());
        EXPECT_TRUE(prompts->messages().back().text.contains(u(c.named)))
            << prompts->messages().back().text.toStdString();
        EXPECT_EQ(w->DocumentEncoding, (TextEncoding{c.codePage, false}));
        w->mnuFileSave->trigger();
        // The refused change to UTF-8 must leave no trace in what Save writes: the undefined bytes
        // return to the file between a and z.
        EXPECT_EQ(readFile("kept.mnu"), file);
        prompts->expectDrained();
    }
}

TEST_F(CodePageTest, ReopenInReadsTheFileAgainInTheChosenCodePage)
{
    start();
    const QByteArray original = fixtureBytes("codepages/ru.mnu");
    openBytes("ru.mnu", original);
    // The locale's code page is Western: the captions come out wrong.
    EXPECT_EQ(topCaptions().value(0), u("&\u00D4\u00E0\u00E9\u00EB\u00FB"));
    // A high counter shows that reading again starts the keys over: if it simply counted on, the
    // root key below could not have the number 1.
    w->KeyCounter = 500;
    reopenIn(1251);
    EXPECT_TRUE(prompts->messages().empty());
    EXPECT_EQ(topCaptions().value(0), u("&\u0424\u0430\u0439\u043B\u044B"));
    EXPECT_EQ(w->RootNode, "key_0000000001_rootnode");
    EXPECT_EQ(w->DocumentEncoding, (TextEncoding{1251, false}));
    expectChecked(1251);
    EXPECT_FALSE(w->Modified);
    EXPECT_TRUE(w->SaveOK);
    EXPECT_EQ(w->strMenuFile, pathOf("ru.mnu"));
    EXPECT_EQ(w->windowTitle(), "Menuvell 1.0   -    ru.mnu");
    // Reading again refreshes more than the tree: the check mark agrees with the STARTMENU item in
    // this file, and the command list shows its icon for cm_Alpha.
    EXPECT_TRUE(w->mnuEditInsStart->isChecked());
    EXPECT_EQ(w->ListView1->smallIcon(*rowOf("cm_Alpha")), 1);
    w->mnuFileSave->trigger();
    EXPECT_EQ(readFile("ru.mnu"), original);

    // In a code page, a byte-order mark in front is skipped and kept.
    const QByteArray marked = "\xEF\xBB\xBF" + original;
    openBytes("marked.mnu", marked);
    reopenIn(1251);
    EXPECT_EQ(topCaptions().value(0), u("&\u0424\u0430\u0439\u043B\u044B"));
    // True records that the file began with a mark, and this is why the save below writes EF BB BF
    // in front of text that is otherwise 1251.
    EXPECT_EQ(w->DocumentEncoding, (TextEncoding{1251, true}));
    w->mnuFileSave->trigger();
    EXPECT_EQ(readFile("marked.mnu"), marked);

    // UTF-8 without its mark is read, and saved with one.
    openBytes("plain-utf8.mnu", "POPUP \"\xD0\xA4\"\r\nEND_POPUP\r\n");
    reopenIn(utf8CodePage);
    EXPECT_EQ(topCaptions().value(0), u("\u0424"));
    // The document counts as UTF-8 with a mark although the file has none yet. Saving therefore
    // makes the file three bytes longer, with the text D0 A4 unchanged.
    EXPECT_EQ(w->DocumentEncoding, utf8WithBom);
    w->mnuFileSave->trigger();
    EXPECT_EQ(readFile("plain-utf8.mnu"), "\xEF\xBB\xBFPOPUP \"\xD0\xA4\"\r\nEND_POPUP\r\n");
    prompts->expectDrained();
}

TEST_F(CodePageTest, ReopenInAsksToSaveEditsFirst)
{
    // Cancel gives up the reading and keeps the edit, No reads the file and drops the edit, and
    // Yes saves first and then reads what was just written.
    const struct
    {
        Prompts::Answer answer;
        bool reread;
        const char *fileCaption; // what the file's first caption is afterwards
    } cases[] = {
        {Prompts::Cancel, false, "&\xD4\xE0\xE9\xEB\xFB"},
        {Prompts::No, true, "&\xD4\xE0\xE9\xEB\xFB"},
        {Prompts::Yes, true, "edited"},
    };
    start();
    const QByteArray original = fixtureBytes("codepages/ru.mnu");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.answer);
        openBytes("ru.mnu", original);
        const QString first = w->TreeView1->childKeys(w->RootNode)[0];
        w->TreeView1->setText(first, "edited");
        w->Modified = true;
        prompts->messageAnswers.push_back(c.answer);
        reopenIn(1251);
        ASSERT_EQ(prompts->messages().size(), 1u);
        EXPECT_EQ(prompts->messages()[0].text, "Save changes to   ru.mnu\n");
        // The caption begins at offset 7, behind the five letters of POPUP, a space and the
        // opening quote.
        EXPECT_EQ(readFile("ru.mnu").mid(7, int(strlen(c.fileCaption))), c.fileCaption);
        if (c.reread) {
            // After Yes the file holds "edited", which is ASCII and so reads the same in 1251 as
            // in the 1252 it was saved in.
            const QString expected
                = c.answer == Prompts::Yes ? "edited" : u("&\u0424\u0430\u0439\u043B\u044B");
            EXPECT_EQ(topCaptions().value(0), expected);
            EXPECT_EQ(w->DocumentEncoding, (TextEncoding{1251, false}));
            EXPECT_FALSE(w->Modified);
        } else {
            EXPECT_EQ(topCaptions().value(0), "edited");
            EXPECT_EQ(w->DocumentEncoding, (TextEncoding{1252, false}));
            expectChecked(1252);
            EXPECT_TRUE(w->Modified);
            // Cancel left the edit in place, so the flag is cleared to let the next case open its
            // file without a question.
            w->Modified = false;
        }
        // Emptied for each case, because the checks above expect exactly one box and look at index
        // 0.
        prompts->shown.clear();
    }
    prompts->expectDrained();
}

TEST_F(CodePageTest, AFileThatCannotBeReadInTheCodePageIsLeftAlone)
{
    start();
    const QByteArray cyrillic = fixtureBytes("codepages/ru.mnu");
    const struct
    {
        const char *name;
        bool remove; // the file is gone by the time of Reopen in
        const char *reason;
    } cases[] = {
        {"bytes that are not UTF-8", false, "It holds bytes that are not UTF-8."},
        {"a file that is gone", true, "The file does not exist."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        openBytes("ru.mnu", cyrillic);
        // Taken before the attempt. These are the captions as 1252 read them, and a failed reading
        // must leave exactly these in the tree.
        const QStringList before = topCaptions();
        if (c.remove) {
            ASSERT_TRUE(QFile::remove(pathOf("ru.mnu")));
        }
        prompts->messageAnswers.push_back(Prompts::Ok);
        // The first caption holds D4 followed by E0. In UTF-8, D4 needs a second byte from 80 to
        // BF, so the file is refused as a whole and not read with replacement characters.
        reopenIn(utf8CodePage);
        ASSERT_EQ(prompts->messages().size(), 1u);
        EXPECT_EQ(prompts->messages()[0].text,
                  "Cannot read the menu file\n" + pathOf("ru.mnu") + "\n" + c.reason);
        EXPECT_EQ(prompts->messages()[0].icon, Prompts::Icon::Critical);
        EXPECT_EQ(topCaptions(), before);
        EXPECT_EQ(w->DocumentEncoding, (TextEncoding{1252, false}));
        expectChecked(1252);
        // A reading that failed is no failed save, so the flag stays as it was, like the encoding
        // and the check marks.
        EXPECT_TRUE(w->SaveOK);
        prompts->shown.clear();
    }
    // A document with no file yet has nothing to read again.
    w->mnuFileNew->trigger();
    const QStringList before = topCaptions();
    reopenIn(1251);
    // trigger() reaches the entry without the menu being opened, so here the handler itself has to
    // notice that there is no file. It answers with a beep and shows no box.
    EXPECT_EQ(prompts->beeps, 1);
    EXPECT_EQ(topCaptions(), before);
    expectChecked(1252);
    prompts->expectDrained();
}

TEST_F(CodePageTest, SaveInChangesWhatIsWrittenNotTheTree)
{
    const LocaleScope russian("ru_RU.UTF-8");
    start();
    openBytes("ru.mnu", fixtureBytes("codepages/ru.mnu"));
    const QStringList captions = topCaptions();
    // The code page the file is in changes nothing.
    saveIn(1251);
    EXPECT_FALSE(w->Modified);
    // A different code page means different bytes at the next save, so the document counts as
    // modified although no caption changed.
    saveIn(utf8CodePage);
    EXPECT_EQ(topCaptions(), captions);
    EXPECT_EQ(w->DocumentEncoding, utf8WithBom);
    expectChecked(utf8CodePage);
    EXPECT_TRUE(w->Modified);
    // The document has a file, so the pick concerns this document and is not stored for new ones.
    EXPECT_FALSE(platform::settingsStore().contains(codePageSetting));
    w->mnuFileSave->trigger();
    EXPECT_TRUE(readFile("ru.mnu").startsWith(
        "\xEF\xBB\xBFPOPUP \"&\xD0\xA4\xD0\xB0\xD0\xB9\xD0\xBB\xD1\x8B\"\r\n"));
    // The locale still says 1251, but the mark decides, so the file comes back as UTF-8 without
    // Reopen in.
    openPath(pathOf("ru.mnu"));
    EXPECT_EQ(topCaptions(), captions);
    EXPECT_EQ(w->DocumentEncoding, utf8WithBom);
    prompts->expectDrained();
}

TEST_F(CodePageTest, TheChoiceForANewDocumentIsStoredForNew)
{
    start();
    saveIn(1251);
    // This object stays open for the whole test. QSettings objects for the same place in one
    // process share their values, so it sees what the window stores later.
    QSettings settings = platform::settingsStore();
    EXPECT_EQ(settings.value(codePageSetting).toInt(), 1251);
    // An untouched new document stays unmodified after the pick, so New and closing have no reason
    // to ask about saving.
    EXPECT_FALSE(w->Modified);
    expectChecked(1251);
    // New, and the next start, begin in the stored code page.
    w->mnuFileNew->trigger();
    EXPECT_EQ(w->DocumentEncoding, (TextEncoding{1251, false}));
    // The second window is built before the assignment destroys the first, so the choice has to be
    // in the store from the moment of the pick and not from the closing of a window.
    w = std::make_unique<frmMain>();
    EXPECT_EQ(w->DocumentEncoding, (TextEncoding{1251, false}));
    expectChecked(1251);
    // A file without a mark still opens in the locale's code page.
    openBytes("plain.mnu", "POPUP \"\xC4\"\r\nEND_POPUP\r\n");
    // The byte C4 is U+00C4 in 1252 but would be U+0414 in the stored 1251, so the caption shows
    // which of the two was used.
    EXPECT_EQ(topCaptions().value(0), u("\u00C4"));
    EXPECT_EQ(w->DocumentEncoding, (TextEncoding{1252, false}));
    // Save in on a document that has a file is no choice for New.
    saveIn(936);
    EXPECT_EQ(settings.value(codePageSetting).toInt(), 1251);
    // Save in changed the encoding of a document that has a file, which left it modified, so New
    // asks whether to save it first.
    prompts->messageAnswers.push_back(Prompts::No);
    w->mnuFileNew->trigger();
    saveIn(utf8CodePage);
    w->mnuFileNew->trigger();
    EXPECT_EQ(w->DocumentEncoding, utf8WithBom);
    // A stored value that names no code page on offer is passed over.
    for (const char *stored : {"1234", "abc", ""}) {
        settings.setValue(codePageSetting, stored);
        settings.sync();
        w->mnuFileNew->trigger();
        EXPECT_EQ(w->DocumentEncoding, (TextEncoding{1252, false})) << stored;
    }
    prompts->expectDrained();
}

TEST_F(CodePageTest, DoubleByteLinesAreReadOnTheirCharacters)
{
    const LocaleScope japanese("ja_JP.UTF-8");
    start();
    // Trail bytes that are a backslash or ASCII letters, a lead byte alone before
    // a quote and before a line end, and a pair the code page does not define.
    const QByteArray file = crlf(
        {"POPUP \"\x95\x5Ct\"", "    MENUITEM \"\x83\x5C\x83t\x83g\",cm_Alpha",
         "    MENUITEM \"\x81\",cm_Beta", "\x81", "END_POPUP", "POPUP \"\x85P\"", "END_POPUP"});
    openBytes("ja.mnu", file);
    // The pair 95 5C is the one character U+8868, so its second byte does not act as a backslash.
    // A kept byte reads as F0000 plus its value: 81 gives U+F0081, and the pair 85 50 gives
    // U+F8550.
    EXPECT_EQ(outline(),
              (QStringList{"root Total Commander Main Menu", u("  menu \u8868t"),
                           u("    command 300 \u30BD\u30D5\u30C8"), u("    command 90 \U000F0081"),
                           u("  menu \U000F8550")}));
    w->Modified = true;
    w->mnuFileSave->trigger();
    // The line that holds nothing but 0x81 has no row in the outline and is left out of the saved
    // file; the other bytes come back unchanged. The copy is needed because replace() changes the
    // array it is called on.
    EXPECT_EQ(readFile("ja.mnu"), QByteArray(file).replace("\x81\r\nEND_POPUP", "END_POPUP"));
    prompts->expectDrained();
}

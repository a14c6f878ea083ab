/*
 * Tests the help window and the About box, both opened through the main window's menu handlers.
 * The help window is an ordinary window without a parent, so the tests find it among the
 * application's top-level widgets and follow its life through closing, reopening and the end of
 * the main window. The About box is modal, so its checks run in a script queued before the menu
 * click. Sizes are given in twips, 15 to a pixel, and compared in pixels.
 */
#include "MainWindowFixture.h"
#include "controls/Twips.h"
#include "rules/Platform.h"
#include "rules/TextFile.h"
#include "shell/frmAbout.h"
#include "shell/frmHelp.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {
// Every help window open at the moment.
QList<frmHelp *> helpWindows()
{
    QList<frmHelp *> out;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *help = qobject_cast<frmHelp *>(top))
            out << help;
    return out;
}

// A deferred delete waits for the event loop, which these tests don't return to. Sending the
// posted events by hand makes the deletion happen now, so a QPointer can be checked on the next
// line.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

class Help : public MainWindowTest
{
protected:
    void SetUp() override { start(); }
    void TearDown() override
    {
        // The help window has no parent to delete it, so one left open would still be found by the
        // next test. helpWindows() returns its own list, so deleting while looping over it is
        // fine.
        for (frmHelp *help : helpWindows())
            delete help;
        MainWindowTest::TearDown();
    }

    // The one help window, opened by Help Topics.
    frmHelp *openHelp()
    {
        w->mnuHelpHelpTopics_Click();
        const QList<frmHelp *> open = helpWindows();
        // Null when there is no window or more than one, so the caller's ASSERT_TRUE also catches
        // a second window.
        return open.size() == 1 ? open.front() : nullptr;
    }
};

TEST_F(Help, HelpTopicsShowsTheReadmeBesideTheProgramMaximised)
{
    const QString beside
        = platform::programFolder() + platform::separator() + QStringLiteral("readme.txt");
    ASSERT_TRUE(QFileInfo::exists(beside)) << "the build puts readme.txt beside the program";
    frmHelp *help = openHelp();
    ASSERT_TRUE(help);
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Help"));
    EXPECT_TRUE(help->windowState() & Qt::WindowMaximized);
    EXPECT_FALSE(help->isModal());
    EXPECT_EQ(help->parentWidget(), nullptr);
    // The text box hands its lines back separated by a bare line feed, so the file's CR LF pairs
    // are reduced to match.
    EXPECT_EQ(help->Text1->toPlainText(),
              readTextFile(beside).text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_TRUE(
        help->Text1->toPlainText().contains(QStringLiteral("Menuvell"), Qt::CaseInsensitive));
    EXPECT_TRUE(prompts->messages().empty());
}

TEST_F(Help, TheTextIsReadOnlyFixedPitchWithBothScrollBars)
{
    frmHelp *help = openHelp();
    ASSERT_TRUE(help);
    QPlainTextEdit *text = help->Text1;
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(text->pos(), QPoint(2, 6)); // 30, 90 twips
    EXPECT_EQ(text->font().pointSize(), 9);
    const QFontMetrics metrics(text->font());
    // A narrow and a wide letter: in a proportional font their advances would differ.
    EXPECT_EQ(metrics.horizontalAdvance(u'i'), metrics.horizontalAdvance(u'W'))
        << "a fixed-pitch font";
    EXPECT_EQ(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(text->lineWrapMode(), QPlainTextEdit::NoWrap);
    QTest::keyClicks(text, QStringLiteral("typed"));
    EXPECT_FALSE(text->toPlainText().contains(QStringLiteral("typed")));
}

TEST_F(Help, OpenFileShowsTheTextInTheEightBitCodePage)
{
    frmHelp *help = openHelp();
    ASSERT_TRUE(help);
    // In Windows-1252 the byte E9 is an e with an acute accent, and 93 and 94 are the curly double
    // quotes. Latin-1 has control characters at 93 and 94, so the quotes show which of the two
    // code pages is used.
    writeFile(QStringLiteral("guide.txt"), QByteArray("Caf\xe9 au lait\r\n\x93quoted\x94\r\nlast"));
    help->OpenFile(folder() + QStringLiteral("guide.txt"));
    EXPECT_EQ(help->Text1->toPlainText(),
              QStringLiteral("Caf\u00e9 au lait\n\u201cquoted\u201d\nlast"));
    EXPECT_TRUE(prompts->messages().empty());
}

TEST_F(Help, AFileThatCannotBeOpenedIsNamedAndTheNoticeShown)
{
    QDir(dir.path()).mkdir(QStringLiteral("a folder"));
    frmHelp *help = openHelp();
    ASSERT_TRUE(help);
    // Three ways to fail: no such file, a folder in place of a file, and a file in a folder that
    // doesn't exist.
    for (const QString &name : {QStringLiteral("missing.txt"), QStringLiteral("a folder"),
                                QStringLiteral("no such folder") + platform::separator()
                                    + QStringLiteral("readme.txt")}) {
        SCOPED_TRACE(name.toStdString());
        prompts->shown.clear();
        // Known text goes in first, so the notice found later must have replaced it.
        help->Text1->setPlainText(QStringLiteral("what was there"));
        const QString path = folder() + name;
        prompts->messageAnswers.push_back(Prompts::Ok);
        help->OpenFile(path);
        ASSERT_EQ(prompts->messages().size(), 1u);
        const auto shown = prompts->messages().front();
        EXPECT_EQ(shown.text, QStringLiteral("Can't open file: ") + path);
        EXPECT_EQ(shown.buttons, Prompts::Buttons::Ok);
        EXPECT_EQ(shown.icon, Prompts::Icon::None);
        EXPECT_EQ(shown.title, QStringLiteral("Menuvell"));
        EXPECT_EQ(help->Text1->toPlainText(), QStringLiteral("ReadMe file not found "));
        // No wait cursor may be left behind when opening fails.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

TEST(HelpFile, TheFirstCandidateThatExistsIsOpenedElseTheFirst)
{
    QTemporaryDir dir;
    const QString present = dir.filePath(QStringLiteral("present.txt"));
    const QString other = dir.filePath(QStringLiteral("other.txt"));
    const QString absent = dir.filePath(QStringLiteral("absent.txt"));
    const QString absentToo = dir.filePath(QStringLiteral("absent too.txt"));
    // The files stay empty: being there is enough to be chosen.
    for (const QString &path : {present, other}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QDir(dir.path()).mkdir(QStringLiteral("folder"));
    const QString folder = dir.filePath(QStringLiteral("folder"));
    struct Case
    {
        QStringList candidates;
        QString expected;
    };
    // A folder doesn't count as a file, so {folder, other} gives other. With nothing present the
    // first name comes back, which lets the error message name a path, and an empty list gives an
    // empty string.
    for (const Case &c : {Case{{present, other}, present}, Case{{absent, present}, present},
                          Case{{absent, absentToo}, absent}, Case{{folder, other}, other},
                          Case{{absent}, absent}, Case{{}, QString()}}) {
        SCOPED_TRACE(c.candidates.join(QStringLiteral(" | ")).toStdString());
        EXPECT_EQ(readmeToOpen(c.candidates), c.expected);
    }
}

TEST_F(Help, HelpTopicsAgainBringsTheOpenWindowForwardWithoutReading)
{
    frmHelp *help = openHelp();
    ASSERT_TRUE(help);
    // The marker text would be lost if the handler read the file again.
    help->Text1->setPlainText(QStringLiteral("left as it was"));
    help->showMinimized();
    w->mnuHelpHelpTopics_Click();
    ASSERT_EQ(helpWindows().size(), 1);
    EXPECT_EQ(helpWindows().front(), help);
    EXPECT_EQ(help->Text1->toPlainText(), QStringLiteral("left as it was"));
    EXPECT_FALSE(help->windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(help->isVisible());
}

TEST_F(Help, ClosingUnloadsItAndTheNextHelpTopicsReadsTheFileAgain)
{
    // A QPointer turns null when its window is deleted, so it can be tested safely after the
    // close.
    QPointer<frmHelp> help = openHelp();
    ASSERT_TRUE(help);
    help->Text1->setPlainText(QStringLiteral("old"));
    help->close();
    flushDeletes();
    EXPECT_FALSE(help);
    frmHelp *again = openHelp();
    ASSERT_TRUE(again);
    EXPECT_NE(again->Text1->toPlainText(), QStringLiteral("old"));
    EXPECT_FALSE(again->Text1->toPlainText().isEmpty());
}

TEST_F(Help, TheMainWindowsEndUnloadsIt)
{
    QPointer<frmHelp> help = openHelp();
    ASSERT_TRUE(help);
    w->close();
    flushDeletes();
    EXPECT_FALSE(help);
    // Nor does it outlive a main window taken down without being closed.
    help = openHelp();
    ASSERT_TRUE(help);
    // This destroys the main window without a close event, so the help window's end can't depend
    // on the close handler alone.
    w.reset();
    flushDeletes();
    EXPECT_FALSE(help);
}

TEST_F(Help, TheTextBoxStays200TwipsInsideTheWindow)
{
    frmHelp *help = openHelp();
    ASSERT_TRUE(help);
    help->showNormal();
    QPlainTextEdit *text = help->Text1;
    // The width is taken from the frame and the height from the client area. For a height of 443
    // pixels that is 443 * 15 = 6645 twips, less 200 = 6445, turned back into pixels.
    for (const QSize size : {QSize(608, 443), QSize(400, 300), QSize(150, 100)}) {
        SCOPED_TRACE(size.width());
        help->resize(size);
        ASSERT_TRUE(QTest::qWaitFor([&] { return help->size() == size; }));
        EXPECT_EQ(text->width(),
                  twips::toPixels(twips::fromPixels(help->frameGeometry().width()) - 200));
        EXPECT_EQ(text->height(), twips::toPixels(twips::fromPixels(help->height()) - 200));
        EXPECT_EQ(text->pos(), QPoint(2, 6));
    }
    // Smaller than 200 twips, the sizes are refused and the box keeps its last size.
    const QSize before = text->size();
    help->Form_Resize();
    // The window's minimum size is lowered first, as it could otherwise stop the resize short of 4
    // pixels.
    help->setMinimumSize(1, 1);
    help->resize(4, 4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return help->size() == QSize(4, 4); }));
    // The frame may be wider than the client area. Up to 13 pixels (195 twips) it is still below
    // the limit; at 14 (210) the test would prove nothing, so it stops here.
    ASSERT_LT(twips::fromPixels(help->frameGeometry().width()), 200);
    EXPECT_EQ(text->size(), before);
}

TEST_F(Help, RestoredItsClientIs9120By6645Twips)
{
    frmHelp *help = openHelp();
    ASSERT_TRUE(help);
    help->showNormal();
    // The window system may apply the restored state later, so the size is read only once the
    // window is no longer maximised.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !(help->windowState() & Qt::WindowMaximized); }));
    // 9120 / 15 = 608 and 6645 / 15 = 443.
    EXPECT_EQ(help->size(), QSize(608, 443));
}

class About : public MainWindowTest
{
protected:
    void SetUp() override { start(); }
};

TEST_F(About, ShowsTitleVersionAndDescription)
{
    // The script must be queued before the click, since the handler opens the box modally and the
    // checks need it while it is showing.
    prompts->modalScripts.push_back([](QDialog &dialog) {
        auto &d = static_cast<frmAbout &>(dialog);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.windowTitle(), QStringLiteral("About Menuvell"));
        EXPECT_EQ(d.lblTitle->text(), QStringLiteral("Menuvell\nThe Menuvell authors 2026"));
        EXPECT_EQ(d.lblVersion->text(), QStringLiteral("Version 1.0.0"));
        const QString description = d.lblDescription->text();
        const QString lead = QStringLiteral("Menuvell is a tool for modifying your Total Commander "
                                            "Main Menu or create a new one\n\n");
        EXPECT_TRUE(description.startsWith(lead)) << description.toStdString();
        EXPECT_GT(description.size(), lead.size()) << "the contact line follows";
        EXPECT_FALSE(description.mid(lead.size()).contains(u'\n'));
        EXPECT_FALSE(d.picIcon->pixmap().isNull());
        EXPECT_EQ(d.size(), QSize(382, 205)); // 5730 x 3075 twips
        // Equal minimum and maximum sizes keep the user from resizing the box.
        EXPECT_EQ(d.minimumSize(), d.maximumSize());
        EXPECT_FALSE(d.windowFlags()
                     & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(d.picIcon->geometry(), QRect(16, 16, 36, 36));
        EXPECT_EQ(d.lblTitle->geometry(), QRect(70, 16, 295, 32));
        EXPECT_EQ(d.lblVersion->geometry(), QRect(70, 52, 295, 15));
        EXPECT_EQ(d.lblDescription->geometry(), QRect(70, 75, 299, 78));
        EXPECT_EQ(d.cmdOK->geometry(), QRect(283, 175, 84, 23));
        EXPECT_EQ(d.cmdOK->text(), QStringLiteral("OK"));
        EXPECT_TRUE(d.cmdOK->isDefault());
        // Closing through the button's own handler sets the result that the script then returns.
        d.cmdOK_Click();
        return d.result();
    });
    w->mnuHelpAbout_Click();
    prompts->expectDrained();
}

TEST_F(About, TheDividerIsAGreyStrokeOverAWhiteOne)
{
    // The box is built directly and never shown; grab() renders the line without a visible window.
    frmAbout d(w.get());
    const QImage line = d.Line1->grab().toImage();
    ASSERT_EQ(d.Line1->geometry(), QRect(6, 163, 372, 3));
    const QRgb grey = qRgb(128, 128, 128), white = qRgb(255, 255, 255);
    const qreal ratio = line.devicePixelRatio();
    // Positions are in logical pixels and are scaled to the image's real ones, so the test also
    // holds on a high-density screen. The mask drops the alpha byte and leaves the colour.
    auto at = [&](int x, int y) { return line.pixel(QPoint(x, y) * ratio) & 0xffffff; };
    // The line is 372 pixels wide, so 371 is its last column. Column 0 has the grey stroke but not
    // the white one, hence the condition below.
    for (int x : {0, 1, 200, 371}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(at(x, 0), grey & 0xffffff);
        if (x > 0) {
            EXPECT_EQ(at(x, 1), white & 0xffffff);
            EXPECT_EQ(at(x, 2), white & 0xffffff);
        }
    }
    EXPECT_NE(at(0, 1), white & 0xffffff) << "the white stroke starts a little to the right";
}

TEST_F(About, EscAndEnterCloseTheBoxAsOkDoes)
{
    struct Case
    {
        Qt::Key key;
        int result;
    };
    for (const Case &c :
         {Case{Qt::Key_Escape, QDialog::Rejected}, Case{Qt::Key_Return, QDialog::Accepted}}) {
        SCOPED_TRACE(c.key);
        // Neither Rejected (0) nor Accepted (1), so a script that never ran fails the comparison.
        int seen = -1;
        prompts->modalScripts.push_back([&](QDialog &d) {
            // The key goes to the dialog itself: QDialog rejects on Esc and clicks its default
            // button on Enter, which is why the two results differ.
            QTest::keyClick(&d, c.key);
            EXPECT_FALSE(d.isVisible());
            seen = d.result();
            return d.result();
        });
        w->mnuHelpAbout_Click();
        EXPECT_EQ(seen, c.result);
    }
    prompts->expectDrained();
}

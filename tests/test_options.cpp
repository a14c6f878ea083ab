/*
 * Opens the options dialog from the main window and checks both the dialog's controls and what
 * they do to the tree and list panes behind it. Each test hands openOptions a function that runs
 * while the dialog is shown; it changes controls, reads the panes at once and ends by hiding the
 * dialog. The first opening sets style, font size and grid lines, and later openings in the same
 * test meet the same dialog object with its choices kept. Tests about drawing grab the tree as an
 * image and look for grey or coloured pixels in a row found by its text.
 */
#include "MainWindowFixture.h"
#include "controls/ListControl.h"
#include "controls/TreeControl.h"
#include "shell/frmOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTreeView>
#include <functional>

// Fixture with the steps the tests share: opening the dialog, choosing an entry and looking at
// pixels of the tree.
class Options : public MainWindowTest
{
protected:
    void SetUp() override { start(); }

    // Runs View, Options; drive gets the dialog while it is shown.
    void openOptions(const std::function<void(frmOptions &)> &drive)
    {
        // Queued before the menu handler is called, because the script runs inside that call. The
        // cast is unchecked, so the next dialog to take a script has to be the options dialog.
        prompts->modalScripts.push_back([drive](QDialog &d) {
            drive(static_cast<frmOptions &>(d));
            return d.result();
        });
        w->mnuViewOptions_Click();
    }

    static QStringList entries(const QComboBox *box)
    {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }

    // Gives the rectangle of the first row with this text, in the viewport's coordinates, which
    // the grabbed image shares. Without such a row it is empty, with its bottom above its top, so
    // the pixel scans run over nothing and answer false.
    QRect rowOf(const QString &text)
    {
        for (const QString &key : w->TreeView1->keysInOrder())
            if (w->TreeView1->text(key) == text)
                return w->TreeView1->widget()->visualRect(w->TreeView1->modelIndex(key));
        return QRect();
    }

    // Whether the lines' or the boxes' grey stands in the branch area left of a row.
    bool greyLeftOf(const QImage &tree, const QString &text)
    {
        const QRect row = rowOf(text);
        // The image is measured in device pixels and the row in logical ones: at a ratio of 2,
        // point (5, 10) is sampled at (10, 20).
        const qreal ratio = tree.devicePixelRatio();
        for (int y = row.top(); y <= row.bottom(); ++y)
            for (int x = 0; x < row.left(); ++x)
                if (tree.pixelColor(QPoint(x, y) * ratio) == QColor(128, 128, 128))
                    return true;
        return false;
    }

    // Whether anything coloured stands at the start of a row, where its picture goes.
    bool hasPicture(const QImage &tree, const QString &text)
    {
        const QRect row = rowOf(text);
        const qreal ratio = tree.devicePixelRatio();
        // Black, white and greys have saturation 0, so plain text and the grey lines do not count
        // as a picture; only a clearly coloured pixel in the first 20 columns does.
        for (int y = row.top(); y <= row.bottom(); ++y)
            for (int x = row.left(); x < row.left() + 20; ++x)
                if (tree.pixelColor(QPoint(x, y) * ratio).hsvSaturation() > 100)
                    return true;
        return false;
    }

    // Selects by text, as the index depends on the list. A missing entry fails the test but
    // returns only from this helper, so the caller goes on. Choosing the entry already current
    // changes no index and so sends no change signal.
    static void choose(QComboBox *box, const QString &entry)
    {
        const int at = box->findText(entry);
        ASSERT_GE(at, 0) << entry.toStdString();
        box->setCurrentIndex(at);
    }
};

TEST_F(Options, ShowsItsControlsWithTheirTexts)
{
    openOptions([this](frmOptions &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Options"));
        EXPECT_EQ(d.size(), QSize(312, 193)); // 4680 x 2895 twips
        // Equal limits are what keep the dialog from being resized.
        EXPECT_EQ(d.minimumSize(), d.maximumSize());
        EXPECT_FALSE(d.windowFlags()
                     & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(d.parentWidget(), w.get()); // owned, so no taskbar entry of its own
        EXPECT_EQ(d.Frame1->title(), QStringLiteral("Visual Efficts"));
        EXPECT_EQ(d.Label1->text(), QStringLiteral("Menu Tree Style "));
        EXPECT_EQ(d.Label2->text(), QStringLiteral("Font Size"));
        EXPECT_EQ(d.Label3->text(), QStringLiteral("Font Name"));
        EXPECT_EQ(d.Check1->text(), QStringLiteral("Grid Lines"));
        EXPECT_EQ(d.Command1->text(), QStringLiteral("OK"));
        EXPECT_TRUE(d.Command1->isDefault());
        // The entries count from 1 and the tree's styles from 0, so entry "8" stands for style 7.
        EXPECT_EQ(entries(d.Combo1), QStringList({"1", "2", "3", "4", "5", "6", "7", "8"}));
        EXPECT_EQ(entries(d.Combo2),
                  QStringList({"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24"}));
        for (const QComboBox *box : {d.Combo1, d.Combo2, d.Combo3})
            EXPECT_FALSE(box->isEditable());
        EXPECT_EQ(d.Frame1->geometry(), QRect(2, 6, 307, 143));
        EXPECT_EQ(d.Combo1->geometry().topLeft(), QPoint(122, 26));
        EXPECT_EQ(d.Combo1->width(), 51);
        EXPECT_EQ(d.Combo3->geometry().topLeft(), QPoint(122, 82));
        EXPECT_EQ(d.Combo3->width(), 127);
        EXPECT_EQ(d.Check1->pos(), QPoint(14, 114));
        EXPECT_EQ(d.Command1->geometry(), QRect(115, 160, 83, 27));
        d.Command1_Click();
    });
}

TEST_F(Options, FirstOpeningSetsStyleSizeAndGridLinesWhateverTheWindowShowed)
{
    // These values all differ from the ones expected below, so the test cannot pass merely because
    // the window already had them.
    w->TreeView1->setStyle(2);
    w->TreeView1->setFontSize(8);
    w->ListView1->setFontSize(8);
    w->ListView1->setGridLines(false);
    const QString treeFamily = w->TreeView1->font().family();
    const QString listFamily = w->ListView1->font().family();
    // Installed fonts vary between machines, so the test finds out which outcome to expect. The
    // comparison ignores case, as the spelling of the family may differ.
    bool systemHasIt = false;
    for (const QString &family : QFontDatabase::families())
        systemHasIt |= family.compare(QStringLiteral("ms sans serif"), Qt::CaseInsensitive) == 0;

    openOptions([&](frmOptions &d) {
        EXPECT_EQ(d.Combo1->currentText(), QStringLiteral("8"));
        EXPECT_EQ(d.Combo2->currentText(), QStringLiteral("10"));
        EXPECT_TRUE(d.Check1->isChecked());
        EXPECT_EQ(w->TreeView1->style(), 7);
        EXPECT_EQ(w->TreeView1->font().pointSizeF(), 10);
        EXPECT_EQ(w->ListView1->font().pointSizeF(), 10);
        EXPECT_TRUE(w->ListView1->gridLines());
        if (systemHasIt) {
            EXPECT_EQ(d.Combo3->currentText().toLower(), QStringLiteral("ms sans serif"));
        } else {
            // No match: the box chooses nothing and the panes keep their font.
            EXPECT_EQ(d.Combo3->currentIndex(), -1);
            EXPECT_EQ(w->TreeView1->font().family(), treeFamily);
            EXPECT_EQ(w->ListView1->font().family(), listFamily);
        }
        d.Command1_Click();
    });
}

TEST_F(Options, AFontMatchingMsSansSerifIsChosenAndApplied)
{
    // Added before the first opening, since that is when the dialog makes its choice of font. The
    // call gives -1 if the file cannot be loaded.
    const int font
        = QFontDatabase::addApplicationFont(QStringLiteral(MENUVELL_FIXTURES "/ms-sans-serif.ttf"));
    ASSERT_GE(font, 0);
    ASSERT_TRUE(QFontDatabase::families().contains(QStringLiteral("MS Sans Serif")));
    openOptions([&](frmOptions &d) {
        EXPECT_EQ(d.Combo3->currentText(), QStringLiteral("MS Sans Serif"));
        EXPECT_EQ(w->TreeView1->font().family(), QStringLiteral("MS Sans Serif"));
        EXPECT_EQ(w->ListView1->font().family(), QStringLiteral("MS Sans Serif"));
        d.Command1_Click();
    });
    // An application font belongs to the whole process, so leaving it in would change the font
    // list for tests that run later.
    QFontDatabase::removeApplicationFont(font);
}

TEST_F(Options, AFamilyFromTwoFoundriesIsListedOnceAndStillChosen)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows names no foundries: two files of one family are one family there";
#endif
    const int fonts[]{
        QFontDatabase::addApplicationFont(QStringLiteral(MENUVELL_FIXTURES "/ms-sans-serif.ttf")),
        QFontDatabase::addApplicationFont(
            QStringLiteral(MENUVELL_FIXTURES "/ms-sans-serif-second-foundry.ttf"))};
    for (const int font : fonts)
        ASSERT_GE(font, 0);
    // Qt tells the two apart by their foundries.
    const QStringList named = QFontDatabase::families().filter(QStringLiteral("MS Sans Serif"));
    // Checks the setup itself: unless Qt lists the family twice, each with its foundry in
    // brackets, the check for a single entry below would prove nothing.
    ASSERT_EQ(named.size(), 2) << named.join(", ").toStdString();
    ASSERT_TRUE(named[0].endsWith(']'));
    openOptions([&](frmOptions &d) {
        const QStringList listed = entries(d.Combo3);
        // The box has to drop the bracketed foundry and merge what is then equal, so two listed
        // families become one entry.
        EXPECT_EQ(listed.filter(QStringLiteral("MS Sans Serif")),
                  QStringList{QStringLiteral("MS Sans Serif")});
        EXPECT_EQ(d.Combo3->currentText(), QStringLiteral("MS Sans Serif"));
        EXPECT_EQ(w->TreeView1->font().family(), QStringLiteral("MS Sans Serif"));
        EXPECT_EQ(w->ListView1->font().family(), QStringLiteral("MS Sans Serif"));
        d.Command1_Click();
    });
    for (const int font : fonts)
        QFontDatabase::removeApplicationFont(font);
}

TEST_F(Options, FontListHoldsEverySystemFontSorted)
{
#ifdef Q_OS_WIN
    if (QFontDatabase::families().isEmpty())
        GTEST_SKIP() << "Qt's offscreen platform on Windows lists no system fonts";
#endif
    openOptions([](frmOptions &d) {
        const QStringList listed = entries(d.Combo3);
        // Collects the names without a trailing " [foundry]"; the set merges those that become
        // equal. Each name is copied first because remove changes the string in place.
        QSet<QString> families;
        for (const QString &family : QFontDatabase::families())
            families << QString(family).remove(QRegularExpression(" \\[[^]]*\\]$"));
        ASSERT_FALSE(families.isEmpty());
        EXPECT_EQ(QSet<QString>(listed.begin(), listed.end()), families);
        // The comparison of sets above cannot see a repeated entry; the count can.
        EXPECT_EQ(listed.size(), families.size()) << "each family once";
        // Starts at the second entry, comparing each with the one before it. Case is ignored, so
        // names differing only in case may stand in either order.
        for (qsizetype i = 1; i < listed.size(); ++i)
            EXPECT_LE(listed[i - 1].compare(listed[i], Qt::CaseInsensitive), 0)
                << listed[i].toStdString();
        d.Command1_Click();
    });
}

TEST_F(Options, TreeStyleChangesLinesBoxesAndPicturesAtOnce)
{
    // &Files gets a child, so that it shows a box where boxes are drawn; &Mark has none.
    w->mnuEditAddSubMenu_Click();
    w->show();
    // The pixel checks need a tree that is laid out on a shown window, so wait until it is
    // exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    struct Case
    {
        const char *style;
        int treeStyle;
        bool box, line, picture;
    };
    // Style "3" draws boxes without lines, so grey is expected beside &Files but not beside &Mark;
    // style "5" adds lines, so both rows show it.
    openOptions([&](frmOptions &d) {
        for (const Case &c : {Case{"1", 0, false, false, false}, Case{"2", 1, false, false, true},
                              Case{"3", 2, true, false, false}, Case{"4", 3, true, false, true},
                              Case{"5", 4, true, true, false}, Case{"6", 5, true, true, true},
                              Case{"7", 6, true, true, false}, Case{"8", 7, true, true, true}}) {
            SCOPED_TRACE(c.style);
            choose(d.Combo1, QLatin1String(c.style));
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(w->TreeView1->style(), c.treeStyle);
            // Grabbed right after the choice without waiting, so the new style must already be in
            // force.
            const QImage tree = w->TreeView1->widget()->viewport()->grab().toImage();
            // Boxes and lines share one grey, so this row only tells that one of them is drawn.
            // The childless &Mark has no box, and grey beside it can only be a line.
            EXPECT_EQ(greyLeftOf(tree, QStringLiteral("&Files")), c.box || c.line);
            EXPECT_EQ(greyLeftOf(tree, QStringLiteral("&Mark")), c.line);
            EXPECT_EQ(hasPicture(tree, QStringLiteral("&Mark")), c.picture);
        }
        d.Command1_Click();
    });
}

TEST_F(Options, ChoicesTakeEffectWhileTheDialogIsOpen)
{
#ifdef Q_OS_WIN
    if (QFontDatabase::families().isEmpty())
        GTEST_SKIP() << "Qt's offscreen platform on Windows lists no system fonts";
#endif
    openOptions([&](frmOptions &d) {
        // The first opening leaves size 10, so each value is a real change, and the order goes
        // both up and down.
        for (int points : {24, 8, 14}) {
            SCOPED_TRACE(points);
            choose(d.Combo2, QString::number(points));
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(w->TreeView1->font().pointSizeF(), points);
            EXPECT_EQ(w->ListView1->font().pointSizeF(), points);
        }
        const QString family = d.Combo3->itemText(d.Combo3->count() - 1);
        choose(d.Combo3, family);
        EXPECT_EQ(w->TreeView1->font().family(), family);
        EXPECT_EQ(w->ListView1->font().family(), family);
        // The box starts ticked on a first opening, so the first click turns the grid lines off
        // and the second turns them on again.
        QTest::mouseClick(d.Check1, Qt::LeftButton);
        EXPECT_FALSE(w->ListView1->gridLines());
        QTest::mouseClick(d.Check1, Qt::LeftButton);
        EXPECT_TRUE(w->ListView1->gridLines());
        d.Command1_Click();
    });
}

TEST_F(Options, OkHidesAndTheNextOpeningShowsTheChoicesAsLeft)
{
    frmOptions *first = nullptr;
    openOptions([&](frmOptions &d) {
        first = &d;
        QTest::mouseClick(d.Check1, Qt::LeftButton);
        // These choices differ from the first opening's "8", "10" and ticked box, so a dialog that
        // was set up again would be noticed.
        choose(d.Combo1, QStringLiteral("4"));
        choose(d.Combo2, QStringLiteral("20"));
        QTest::mouseClick(d.Command1, Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_FALSE(w->ListView1->gridLines());

    openOptions([&](frmOptions &d) {
        // The same address shows that OK hid the dialog and did not make way for a new one.
        EXPECT_EQ(&d, first);
        EXPECT_FALSE(d.Check1->isChecked());
        EXPECT_EQ(d.Combo1->currentText(), QStringLiteral("4"));
        EXPECT_EQ(d.Combo2->currentText(), QStringLiteral("20"));
        // Opening again loads nothing anew, so nothing is reset.
        EXPECT_FALSE(w->ListView1->gridLines());
        EXPECT_EQ(w->TreeView1->style(), 3);
        EXPECT_EQ(w->TreeView1->font().pointSizeF(), 20);
        // Sent to the dialog, not to the button: Return reaches OK because that is the default
        // button.
        QTest::keyClick(&d, Qt::Key_Return);
        EXPECT_FALSE(d.isVisible());
    });
    prompts->expectDrained();
}

TEST_F(Options, TheCloseBoxHidesTheDialogInsteadOfClosingIt)
{
    // Becomes null when the dialog is destroyed, which a plain pointer would not show.
    QPointer<frmOptions> dialog;
    openOptions([&](frmOptions &d) {
        dialog = &d;
        choose(d.Combo2, QStringLiteral("12"));
        // close() returns false when the close event is ignored, so the dialog hides while
        // refusing to close.
        EXPECT_FALSE(d.close());
        EXPECT_FALSE(d.isVisible());
    });
    // Carries out pending deleteLater calls, so a dialog merely marked for deletion would be gone
    // before the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(dialog);
    openOptions([&](frmOptions &d) {
        EXPECT_EQ(&d, dialog.data());
        EXPECT_EQ(d.Combo2->currentText(), QStringLiteral("12"));
        d.Command1_Click();
    });
}

TEST_F(Options, StandsCentredOnTheMainWindowsSizeFromTheScreensCorner)
{
    // Placed away from the screen's corner so that centring on the window itself would give
    // another result. With no frame around either window, left is 700/2 - 312/2 = 194 and top is
    // 250 - 96 = 154; centring over the window would put left at 494.
    w->setGeometry(300, 200, 700, 500);
    openOptions([&](frmOptions &d) {
        const QPoint corner = QGuiApplication::primaryScreen()->geometry().topLeft();
        const QRect main = w->frameGeometry();
        EXPECT_EQ(d.frameGeometry().left(),
                  corner.x() + main.width() / 2 - d.frameGeometry().width() / 2);
        EXPECT_EQ(d.frameGeometry().top(),
                  corner.y() + main.height() / 2 - d.frameGeometry().height() / 2);
        d.Command1_Click();
    });
}

TEST_F(Options, TheMainWindowsEndUnloadsTheDialog)
{
    QPointer<frmOptions> dialog;
    openOptions([&](frmOptions &d) {
        dialog = &d;
        d.Command1_Click();
    });
    // Hiding with OK leaves the dialog alive, so its end below can only come from closing the main
    // window.
    ASSERT_TRUE(dialog);
    w->close();
    // No events are processed in between, so the dialog has to be destroyed within close() itself;
    // a deletion left for the event loop would fail here.
    EXPECT_FALSE(dialog);
}

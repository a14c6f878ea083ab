/*
 * Checks that the windows, dialogs, menus and help guide follow a change of language, and that the
 * finished translations fit into them. One group of tests installs a translator that marks what it
 * returns and compares maps of the window texts taken before, during and after. Another reads the
 * .ts files, applies the complete languages in turn, and looks for leftover English, clipped text
 * and clashing access keys. A language change reaches the windows as posted events, so a test has
 * to deliver these before it reads a text. The language belongs to the whole application, which is
 * why the fixture goes back to English at the end.
 */
#include "LocaleScope.h"
#include "MainWindowFixture.h"
#include "controls/FilterBox.h"
#include "core/Language.h"
#include "editing/frmMoveTo.h"
#include "rules/TextFile.h"
#include "shell/frmAbout.h"
#include "shell/frmCheckMenu.h"
#include "shell/frmHelp.h"
#include "shell/frmOptions.h"
#include "shell/frmPreview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>
#include <QXmlStreamReader>
#include <map>
#include <set>

namespace {
// Stands in for a translation of every text: each comes back marked, so that a
// text still unmarked after a language change never went through translation.
class MarkingTranslator : public QTranslator
{
public:
    // Qt announces no language change for a translator that reports itself empty, and the base
    // class does so until a file is loaded. Without this override the windows would not hear of
    // the marking.
    bool isEmpty() const override { return false; }
    // Context, disambiguation and count are ignored, so "Description" comes back as ‹Description›
    // wherever it is asked for. A "%n" in the source stays in the result, for Qt to fill in
    // afterwards.
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return QStringLiteral("\u2039") + QString::fromUtf8(source) + QStringLiteral("\u203A");
    }
};

bool marked(const QString &text)
{
    // The mark counts anywhere in the text, so a text that joins a plain part with a translated
    // one passes too.
    return text.startsWith(u'\u2039') || text.contains(QStringLiteral("\u2039"));
}

// Also takes down what the windows rebuilt in place of the old.
void deliverLanguageChange()
{
    // Qt posts the change to the top-level windows instead of calling them at once. The second
    // pass is there for a language change posted while the first was being handled.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // Objects handed to deleteLater stay children of their window until this event is delivered,
    // and textsOf would still find them with their old texts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Comes last, so that the layouts make room for the new texts before cutOff reads sizes and
    // positions.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// What the preview's menu bar shows is the menu being edited, which is data.
bool inPreviewBar(const QObject *object)
{
    // The walk starts at the object itself, so the bar counts as well as what hangs below it. A
    // menu bar whose direct parent is some other window does not match, and its texts are still
    // checked.
    for (const QObject *o = object; o; o = o->parent())
        if (qobject_cast<const QMenuBar *>(o) && qobject_cast<const frmPreview *>(o->parent()))
            return true;
    return false;
}

// Every text a window shows or tells a screen reader, by where it stands. The
// preview's menu bar and the trees show the menu itself, which is data.
std::map<QString, QString> textsOf(QWidget *window)
{
    // The key is class, object name and kind of text, so a text can be found again after its
    // wording has changed. An object without a name goes by its address, which holds only while
    // that object lives. Two objects of one class and name share an entry, which keeps the later
    // text.
    std::map<QString, QString> out;
    auto put = [&out](const QObject *object, const char *what, const QString &text) {
        // Empty texts get no entry, so a text that a language change empties is reported as gone
        // rather than as unmarked.
        if (!text.isEmpty())
            out[QStringLiteral("%1 %2 %3")
                    .arg(object->metaObject()->className(),
                         object->objectName().isEmpty() ? QString::number(quintptr(object), 16)
                                                        : object->objectName(),
                         QLatin1String(what))]
                = text;
    };
    put(window, "title", window->windowTitle());
    put(window, "name", window->accessibleName());
    // The search goes down through all levels, so menus and the contents of nested frames are
    // reached from the window alone.
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (inPreviewBar(widget))
            continue;
        put(widget, "name", widget->accessibleName());
        put(widget, "description", widget->accessibleDescription());
        if (auto *menu = qobject_cast<QMenu *>(widget))
            put(menu, "title", menu->title());
        if (auto *label = qobject_cast<QLabel *>(widget))
            put(label, "text", label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            put(button, "text", button->text());
        if (auto *box = qobject_cast<QGroupBox *>(widget))
            put(box, "title", box->title());
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            put(edit, "placeholder", edit->placeholderText());
        // A header's texts belong to its model, not to the widget, so they are asked for column by
        // column, with keys ending in "column 0", "column 1" and so on. A hidden header shows
        // nobody anything and is passed over.
        if (auto *header = qobject_cast<QHeaderView *>(widget); header && !header->isHidden())
            for (int c = 0; c < header->count(); ++c)
                put(header, qPrintable(QStringLiteral("column %1").arg(c)),
                    header->model()->headerData(c, Qt::Horizontal).toString());
        if (auto *tool = qobject_cast<QToolButton *>(widget))
            put(tool, "tooltip", tool->toolTip());
    }
    // Actions are not widgets, so the loop above does not meet them and they need a search of
    // their own.
    for (QAction *action : window->findChildren<QAction *>())
        if (!inPreviewBar(action))
            put(action, "text", action->text());
    return out;
}

// The languages' own names and the main window's title, the program's name and
// the file's, are the same in every language.
bool isData(const QString &text)
{
    if (text.startsWith(QLatin1String("Menuvell 1.0 ")))
        return true;
    // English is compared by itself here, much as finishedLanguages adds it apart from the offered
    // languages.
    if (text == QLatin1String("English"))
        return true;
    for (const language::Offered &offered : language::offered())
        if (text == QString::fromUtf8(offered.name))
            return true;
    return false;
}

// Adds to the main window's fixture the way back to English and the round trip that the tests for
// windows and for dialogs share.
class Translations : public MainWindowTest
{
protected:
    void TearDown() override
    {
        // Done before the base class takes its windows down. A language left applied would carry
        // over into the next test, which compares with English texts.
        language::apply(QStringLiteral("en"));
        MainWindowTest::TearDown();
    }

    // Every text of the windows changes with the language, and back in English
    // is exactly what it was.
    void expectRoundTrip(const QList<QWidget *> &windows)
    {
        // One map for each window, in the order of the list: index i ties a window to its English
        // texts in both comparisons below.
        std::vector<std::map<QString, QString>> english;
        for (QWidget *window : windows)
            english.push_back(textsOf(window));
        MarkingTranslator marking;
        // Qt asks the translator installed last first, so this one answers before whatever else is
        // installed. Installing it also posts the language change that the next line delivers.
        QCoreApplication::installTranslator(&marking);
        deliverLanguageChange();
        for (size_t i = 0; i < english.size(); ++i) {
            const auto shown = textsOf(windows[qsizetype(i)]);
            for (const auto &[where, text] : english[i]) {
                if (isData(text))
                    continue;
                // Looked up by place, not by wording, so the message can name the widget and show
                // the text before and after.
                const auto now = shown.find(where);
                EXPECT_TRUE(now != shown.end() && marked(now->second))
                    << where.toStdString() << ": " << text.toStdString() << " -> "
                    << (now == shown.end() ? "(gone)" : now->second.toStdString());
            }
        }
        // Removing the translator is a language change too, and the windows go back to English
        // only once it has been delivered.
        QCoreApplication::removeTranslator(&marking);
        deliverLanguageChange();
        // Here whole maps are compared, so an entry too many or too few fails as well, and so does
        // a change in the texts that isData let pass above.
        for (size_t i = 0; i < english.size(); ++i)
            EXPECT_EQ(textsOf(windows[qsizetype(i)]), english[i]);
    }
};

TEST_F(Translations, ALanguageChangeRetranslatesEveryOpenWindowAndEnglishComesBackExactly)
{
    start();
    w->mnuViewPreview_Click();
    w->mnuFileCheckMenu_Click();
    w->mnuHelpHelpTopics_Click();
    // A filter with a count shown, and an undo step named.
    w->mnuViewFilterCommands_Click();
    w->txtFilter->lineEdit()->setText(QStringLiteral("a"));
    w->mnuEditAddMenu_Click();
    QCoreApplication::processEvents();
    // The help window is not reached through the main window, so it is picked out of the
    // application's top-level widgets by its type.
    QList<QWidget *> windows{w.get(), w->previewWindow(), w->checkMenuWindow()};
    for (QWidget *top : QApplication::topLevelWidgets())
        if (qobject_cast<frmHelp *>(top))
            windows << top;
    // The main window, the preview, the check and exactly one help window. With one of them
    // missing, the round trip would pass without having looked at it.
    ASSERT_EQ(windows.size(), 4);
    expectRoundTrip(windows);
    // The toolbar's tooltips, the list's header and the filter's count among them.
    const auto texts = textsOf(w.get());
    for (const char *text : {"Add Submenu", "Description", "Filter commands", "Undo Add Menu"})
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [text](const auto &entry) {
            return entry.second == text;
        })) << text;
    // Among the menu's captions in the preview, its own marker text.
    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    deliverLanguageChange();
    // The preview's actions are read directly because textsOf leaves out the preview's menu bar.
    // The texts are gathered while the marking is on and judged after it is off.
    QStringList preview;
    for (const QAction *action : w->previewWindow()->findChildren<QAction *>())
        preview << action->text();
    QCoreApplication::removeTranslator(&marking);
    deliverLanguageChange();
    EXPECT_TRUE(preview.contains(QStringLiteral("\u2039(Start menu)\u203A")))
        << preview.join(u'|').toStdString();
}

// A row's own tooltip, set when the list was read, follows a language change too.
TEST_F(Translations, ANegativeCodesTooltipFollowsTheLanguage)
{
    // Adds one command with the code -12 to the sample list, so that a single known row carries
    // the tooltip under test.
    start(QByteArray(sampleCommands) + "CM_WAIT <time>=-12;Wait x milliseconds\r\n");
    // The first other row serves as the counterpart: it has no tooltip and must not get one from
    // the language change.
    std::optional<ListControl::RowId> wait, plain;
    w->ListView1->forEachRow([&](ListControl::RowId row) {
        const QString name = w->ListView1->cellText(row, 1).value_or(QString());
        if (name == QLatin1String("CM_WAIT <time>"))
            wait = row;
        else if (!plain)
            plain = row;
    });
    ASSERT_TRUE(wait && plain);
    const QString english = QStringLiteral("Not a menu command: its code is negative");
    ASSERT_EQ(w->ListView1->toolTip(*wait), english);
    {
        // The block ends the translator's life before the check that English is back.
        MarkingTranslator marking;
        QCoreApplication::installTranslator(&marking);
        deliverLanguageChange();
        EXPECT_EQ(w->ListView1->toolTip(*wait),
                  QStringLiteral("\u2039") + english + QStringLiteral("\u203A"));
        // This translator would turn even an empty text into ‹›, so an empty tooltip shows that
        // nothing was translated for this row.
        EXPECT_EQ(w->ListView1->toolTip(*plain), QString());
        QCoreApplication::removeTranslator(&marking);
    }
    deliverLanguageChange();
    EXPECT_EQ(w->ListView1->toolTip(*wait), english);
}

TEST_F(Translations, TheDialogsAreRetranslatedWhileTheyAreOpen)
{
    start();
    // The script is queued before the click because the dialog is modal: the round trip has to run
    // while the dialog is open, inside the call that opened it.
    prompts->modalScripts.push_back([this](QDialog &d) {
        expectRoundTrip({&d});
        return int(QDialog::Rejected);
    });
    w->mnuViewOptions_Click();
    prompts->modalScripts.push_back([this](QDialog &d) {
        expectRoundTrip({&d});
        return int(QDialog::Rejected);
    });
    w->mnuHelpAbout_Click();
    DefaultMenuKeys keys;
    keys.readDefaultMenu(*w);
    // Moving needs a node to move, so one is clicked before the command is given.
    clickNode(w->TreeView1, keys.files);
    prompts->modalScripts.push_back([this](QDialog &d) {
        expectRoundTrip({&d});
        // Ends this dialog through its own handler instead of a fixed result, and hands on the
        // result the dialog then holds.
        static_cast<frmMoveTo &>(d).Command2_Click();
        return d.result();
    });
    w->mnuEditMoveTo_Click();
    // A script left over would mean that one of the three dialogs did not open and was not
    // checked.
    EXPECT_TRUE(prompts->modalScripts.empty());
}

// View, Language, as the window holds it.
QMenu *languageMenu(frmMain &w)
{
    // Found by its English text, access key included, so the View menu must be in English at the
    // time of the call. Without a match the result is null.
    for (QAction *entry : w.mnuView->actions())
        if (entry->menu() && entry->text() == QLatin1String("Lan&guage"))
            return entry->menu();
    return nullptr;
}

QString checkedLanguage(QMenu *menu)
{
    // Gives the text of the first checked entry, and an empty string if none is checked, which
    // matches no language's name.
    for (QAction *entry : menu->actions())
        if (entry->isChecked())
            return entry->text();
    return {};
}

TEST_F(Translations, TheLanguageMenuNamesEachLanguageInItselfAndKeepsTheChoice)
{
    start();
    QMenu *menu = languageMenu(*w);
    ASSERT_TRUE(menu);
    QStringList entries;
    for (const QAction *entry : menu->actions())
        entries << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
    EXPECT_EQ(
        entries,
        QStringList({"System Default", "-", "English", "Deutsch", "Français", "Español", "Italiano",
                     "Polski", "Čeština", "Magyar", "Русский", "中文 (简体)", "한국어"}));
    EXPECT_EQ(checkedLanguage(menu), "System Default");
    for (QAction *entry : menu->actions())
        if (entry->text() == QStringLiteral("Русский"))
            entry->trigger();
    EXPECT_EQ(settings::value(settings::Key::Language).toString(), "ru");
    EXPECT_EQ(language::current(), "ru");
    EXPECT_EQ(checkedLanguage(menu), "Русский");
    // The first entry is System Default. Choosing it must take the stored value away rather than
    // store an empty one, as the next line checks.
    menu->actions().front()->trigger();
    EXPECT_FALSE(platform::settingsStore().contains(settings::path(settings::Key::Language)));
    EXPECT_EQ(checkedLanguage(menu), "System Default");
    EXPECT_EQ(language::current(), language::resolve(QString()));

    // A window made later shows the stored choice; one this version does not
    // offer counts as the system's.
    for (const auto &[stored, checked] :
         {std::pair{"zh_CN", "中文 (简体)"}, {"en", "English"}, {"xx", "System Default"}}) {
        settings::setValue(settings::Key::Language, QString::fromUtf8(stored));
        w->hide();
        // The new window is built before the old one is destroyed, so both exist for a moment. The
        // old one was hidden first.
        w = std::make_unique<frmMain>();
        EXPECT_EQ(checkedLanguage(languageMenu(*w)), QString::fromUtf8(checked)) << stored;
    }
}

// The guide in the language of the moment where there is one, else the
// English one under a line saying so; it follows a change while it is open.
TEST_F(Translations, HelpShowsTheGuideInTheUsersLanguageWhereItHasOne)
{
    auto guide = [](const QString &name) {
        const TextFile file
            = readTextFile(platform::programFolder() + platform::separator() + name, utf8CodePage);
        EXPECT_EQ(file.status, TextFile::Ok) << name.toStdString();
        return file.text;
    };
    const QString english = guide(QStringLiteral("readme.txt"));
    const QString german = guide(QStringLiteral("readme_de.txt"));
    // Both checks guard the ones below: with equal guides, or a German one read in the wrong code
    // page, a comparison of the shown text would prove little.
    ASSERT_NE(german, english);
    ASSERT_TRUE(german.contains(QStringLiteral("Menü"))) << "the German guide read as UTF-8";
    // Under a locale whose menus are in a Windows code page the guide is still UTF-8.
    const LocaleScope russian("", "", "ru_RU.UTF-8");
    start();
    language::apply(QStringLiteral("de"));
    w->mnuHelpHelpTopics_Click();
    frmHelp *help = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *h = qobject_cast<frmHelp *>(top))
            help = h;
    ASSERT_TRUE(help);
    EXPECT_EQ(help->Text1->toPlainText(), german);
    // The window opened in German. French has no guide, so the English one appears under a notice;
    // English shows the same guide without the notice; German at the end shows that the window
    // finds its way back.
    for (const char *code : {"fr", "en", "de"}) {
        SCOPED_TRACE(code);
        language::apply(QLatin1String(code));
        deliverLanguageChange();
        // The notice goes through translate at this moment, so it is expected in the language just
        // applied if that language has it translated.
        const QString shown = code == std::string("de") ? german
            : code == std::string("en")
            ? english
            : QCoreApplication::translate("frmHelp", "This help is shown in English.")
                + QStringLiteral("\n\n") + english;
        EXPECT_EQ(help->Text1->toPlainText(), shown);
    }
    // Leaves no help window among the top-level widgets, where a search by type like the one above
    // would find it.
    delete help;
}

// The texts the plural forms count by: the filter's and the check's.
TEST(TranslationTexts, OneAndManyReadAsTheyAlwaysDidInEnglish)
{
    // The noun goes by the second number, not the first: "0 of 1 command" is singular, "0 of 0
    // commands" plural. 21 is plural in English, though other languages count it like 1.
    const struct
    {
        int shown, all;
        const char *text;
    } cases[] = {{1, 1, "1 of 1 command"},
                 {0, 1, "0 of 1 command"},
                 {0, 0, "0 of 0 commands"},
                 {2, 5, "2 of 5 commands"},
                 {21, 21, "21 of 21 commands"}};
    for (const auto &c : cases)
        EXPECT_EQ(frmMain::shownOfAll(c.shown, c.all), QLatin1String(c.text));
}

// The language a choice or the user's languages come to.
TEST(TranslationTexts, TheLanguageFollowsTheChoiceElseTheUsersLanguagesUpToEnglish)
{
    const struct
    {
        // Empty when the user has chosen nothing, which leaves the decision to the list of user
        // languages.
        const char *choice;
        QStringList user; // as the locale lists them
        const char *used;
    } cases[] = {
        {"", {"de-DE", "de"}, "de"},
        {"", {"de-AT"}, "de"},
        {"", {"zh-Hans-CN", "zh-CN", "zh"}, "zh_CN"},
        {"", {"zh-Hant-TW", "zh-TW"}, "en"}, // the traditional script: none offered
        {"", {"en-US", "de-DE"}, "en"}, // English first is English
        {"", {"sv-SE", "ru-RU"}, "ru"}, // the first offered of the user's languages
        {"", {"C"}, "en"},
        {"", {}, "en"},
        {"en", {"de-DE"}, "en"},
        {"ko", {"de-DE"}, "ko"},
        {"xx", {"ru-RU"}, "ru"}, // a stored choice no version offers: the system's
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.choice) + " / " + c.user.join(u' ').toStdString());
        // Both inputs are handed in, so the outcome does not depend on the computer's own locale.
        // With {"sv-SE", "ru-RU"} Swedish is passed over and "ru" comes out, while {"en-US",
        // "de-DE"} stops at English before German is considered.
        EXPECT_EQ(language::resolve(QLatin1String(c.choice), c.user), QLatin1String(c.used));
    }
}
// A translation as its .ts file gives it.
struct Translation
{
    QString language; // "de"
    // Starts out true and is only ever turned off while the file is read, so a single open entry
    // decides for the whole language.
    bool complete = true; // no unfinished entry, every plural form given
    // Goes by the source text alone, without its context, because a text read off a window does
    // not tell its context either.
    std::set<QString> translated; // source texts whose translation differs
};

std::vector<Translation> translations()
{
    std::vector<Translation> out;
    for (const language::Offered &offered : language::offered()) {
        Translation t;
        t.language = QLatin1String(offered.code);
        // The folder is a string literal set by the build, joined to the pattern when compiling.
        QFile file(QStringLiteral(MENUVELL_TRANSLATIONS "/menuvell_%1.ts").arg(t.language));
        if (!file.open(QIODevice::ReadOnly)) {
            // Records a failure and goes on with the next language, so one missing file does not
            // hide the state of the others.
            ADD_FAILURE() << "no " << file.fileName().toStdString();
            continue;
        }
        QXmlStreamReader xml(&file);
        QString source;
        // The plural mark stands on the message element, but is needed later at its translation,
        // so it is kept between the two, as the source text is.
        bool numerus = false;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("message")) {
                numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            } else if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                const auto type = xml.attributes().value(QLatin1String("type"));
                // Entries kept for texts the program no longer uses. They are skipped whole, so an
                // empty one does not make the language count as incomplete.
                if (type == QLatin1String("vanished") || type == QLatin1String("obsolete")) {
                    xml.skipCurrentElement();
                    continue;
                }
                if (type == QLatin1String("unfinished"))
                    t.complete = false;
                QStringList forms;
                // A plural message has one child element for each form; the loop ends at the
                // closing tag of the translation.
                if (numerus)
                    while (xml.readNextStartElement())
                        forms << xml.readElementText();
                else
                    forms << xml.readElementText();
                // A null string equals an empty one in Qt, so this finds a form that is present
                // but left blank.
                if (forms.isEmpty() || forms.contains(QString()))
                    t.complete = false;
                // A translation spelled like its source cannot be told from English on a window,
                // so it is left out and untranslated does not report it.
                if (!forms.contains(source))
                    t.translated.insert(source);
            }
        }
        // The loop above also ends at a fault in the XML, so only this check tells a file read to
        // its end from one broken off halfway.
        EXPECT_FALSE(xml.hasError()) << file.fileName().toStdString();
        out.push_back(std::move(t));
    }
    return out;
}

// English, whose texts the program holds, and every translation that is
// complete: the checks below hold for each of them. A translation still being
// written is left out until its last entry is finished.
std::vector<Translation> finishedLanguages()
{
    // The one default entry becomes English. Its set of translated texts stays empty, so the
    // search for leftover English finds nothing there, while access keys and clipping are checked
    // as in other languages.
    std::vector<Translation> out(1);
    out[0].language = QStringLiteral("en");
    for (Translation &t : translations())
        if (t.complete)
            out.push_back(std::move(t));
    return out;
}

// The menus of a window: its menu bar's and every other it holds.
QList<QWidget *> menusOf(QWidget *window)
{
    QList<QWidget *> out;
    for (QMenuBar *bar : window->findChildren<QMenuBar *>())
        out << bar;
    for (QMenu *menu : window->findChildren<QMenu *>())
        out << menu;
    return out;
}

// Texts shown in English although the language has them translated.
QStringList untranslated(QWidget *window, const Translation &t)
{
    QStringList out;
    // A text counts as left in English when it equals a source text for which the language has a
    // different wording.
    for (const auto &[where, text] : textsOf(window))
        if (t.translated.count(text))
            out << where + QStringLiteral(": ") + text;
    return out;
}

// Texts that need more room than they have.
QStringList cutOff(QWidget *window)
{
    QStringList out;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // Visibility is asked relative to the window, so the check does not depend on the window
        // itself being on screen, yet leaves out what is hidden inside it.
        if (!widget->isVisibleTo(window) || widget->inherits("QToolButton"))
            continue;
        QString text;
        QSize needs;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (label->text().isEmpty() || !label->pixmap().isNull())
                continue;
            text = label->text();
            // A wrapping label can use more lines, so it is asked for its height at its present
            // width. Its width need is set to 0, which the width checks below cannot fail.
            needs = label->wordWrap() ? QSize(0, label->heightForWidth(label->width()))
                                      : label->sizeHint();
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            text = button->text();
            needs = button->sizeHint();
        } else if (auto *box = qobject_cast<QGroupBox *>(widget)) {
            text = box->title();
            // For a group box just the title's width matters; the 0 keeps the height out of the
            // comparison.
            needs = QSize(box->fontMetrics().horizontalAdvance(box->title()), 0);
        } else {
            continue;
        }
        // A buddy is the field a label names. Their rectangles can be compared only under the same
        // parent, since positions are relative to it.
        if (auto *label = qobject_cast<QLabel *>(widget); label && label->buddy()
            && label->buddy()->parentWidget() == label->parentWidget()
            && label->geometry().intersects(label->buddy()->geometry()))
            out << label->text() + QStringLiteral(" runs under its box");
        // Catches text that runs past the edge of its frame: at x 200 a need of 120 reaches 320
        // and fails in a frame 300 wide. Direct children of the window are left to the size check
        // below.
        if (widget->parentWidget() != window
            && widget->x() + needs.width() > widget->parentWidget()->width())
            out << text + QStringLiteral(" runs out of its frame");
        if (needs.width() > widget->width() || needs.height() > widget->height())
            out << QStringLiteral("%1 needs %2x%3, has %4x%5")
                       .arg(text)
                       .arg(needs.width())
                       .arg(needs.height())
                       .arg(widget->width())
                       .arg(widget->height());
    }
    return out;
}

// Entries of one menu that share an access key.
QStringList sharedAccessKeys(QWidget *menu)
{
    QStringList out;
    std::map<QKeySequence, QString> seen;
    for (QAction *action : menu->actions()) {
        // Separators and hidden entries cannot be reached by a key, so they cannot clash.
        if (action->isSeparator() || !action->isVisible())
            continue;
        // Gives Alt+F for "&File" and an empty sequence for a text without an access key.
        const QKeySequence key = QKeySequence::mnemonic(action->text());
        if (key.isEmpty())
            continue;
        // The map keeps the first entry for a key. "&Copy" followed by "&Close" is reported as
        // "&Copy / &Close", since both give Alt+C.
        if (const auto [at, added] = seen.emplace(key, action->text()); !added)
            out << at->second + QStringLiteral(" / ") + action->text();
    }
    return out;
}

// Runs a check over the real translations instead of the marking one, on three windows and three
// dialogs.
class FinishedLanguages : public Translations
{
protected:
    // Each window and dialog, open, in each finished language.
    void
    forEachWindowInEachLanguage(const std::function<void(QWidget *, const Translation &)> &check)
    {
        start();
        // The preview and the check window are opened once and stay open through the languages, so
        // they are seen retranslated. The dialogs are opened anew in each language.
        w->mnuViewPreview_Click();
        w->mnuFileCheckMenu_Click();
        w->show();
        DefaultMenuKeys keys;
        keys.readDefaultMenu(*w);
        for (const Translation &t : finishedLanguages()) {
            SCOPED_TRACE(t.language.toStdString());
            language::apply(t.language);
            deliverLanguageChange();
            for (QWidget *window :
                 {static_cast<QWidget *>(w.get()), static_cast<QWidget *>(w->previewWindow()),
                  static_cast<QWidget *>(w->checkMenuWindow())})
                check(window, t);
            // One script for each dialog opened below: options, about and move. They hold
            // references to the check and the language, which is fine as long as they run within
            // this round of the loop.
            for (int dialog = 0; dialog < 3; ++dialog)
                prompts->modalScripts.push_back([&check, &t](QDialog &d) {
                    check(&d, t);
                    d.reject();
                    return d.result();
                });
            w->mnuViewOptions_Click();
            w->mnuHelpAbout_Click();
            clickNode(w->TreeView1, keys.files);
            w->mnuEditMoveTo_Click();
            EXPECT_TRUE(prompts->modalScripts.empty());
            // If a dialog did not open, its script must not stay queued: it would take the next
            // language's first dialog and shift the rest.
            prompts->modalScripts.clear();
        }
    }
};

TEST_F(FinishedLanguages, NoWindowShowsEnglishWhereTheLanguageHasATranslation)
{
    forEachWindowInEachLanguage([](QWidget *window, const Translation &t) {
        EXPECT_EQ(untranslated(window, t), QStringList()) << window->metaObject()->className();
    });
}

TEST_F(FinishedLanguages, NoTwoEntriesOfAMenuShareAnAccessKey)
{
    forEachWindowInEachLanguage([](QWidget *window, const Translation &) {
        for (QWidget *menu : menusOf(window))
            EXPECT_EQ(sharedAccessKeys(menu), QStringList())
                << window->metaObject()->className() << " " << menu->objectName().toStdString();
    });
}

TEST_F(FinishedLanguages, NoTextIsCutOff)
{
#ifdef Q_OS_WIN
    // Without fonts the measured widths say nothing about real text, so the check is skipped
    // rather than failed.
    if (QFontDatabase::families().isEmpty())
        GTEST_SKIP() << "Qt's offscreen platform on Windows has no fonts: it measures every "
                        "character as a box as wide as the font is high";
#endif
    forEachWindowInEachLanguage([](QWidget *window, const Translation &) {
        EXPECT_EQ(cutOff(window), QStringList()) << window->metaObject()->className();
    });
}

// The counts read by each language's plural rules: every form is given, and
// none is the English text.
TEST_F(FinishedLanguages, TheCountsTakeEachLanguagesPluralForms)
{
    const std::vector<Translation> finished = finishedLanguages();
    // A single entry is the English one that finishedLanguages puts in itself.
    if (finished.size() == 1)
        GTEST_SKIP() << "no translation is finished yet";
    for (const Translation &t : finished) {
        if (t.language == QLatin1String("en"))
            continue;
        SCOPED_TRACE(t.language.toStdString());
        language::apply(t.language);
        // Chosen to reach different plural forms. In Russian, for instance, 21 and 101 take the
        // form used for 1, 22 the one for a few, and 11, 25 and 111 the one for many.
        for (int n : {0, 2, 3, 4, 5, 11, 12, 21, 22, 25, 101, 111, 1000}) {
            const QString count = frmMain::shownOfAll(1, n);
            // A form that lost its placeholder would show no number at all.
            EXPECT_TRUE(count.contains(QString::number(n))) << count.toStdString();
            // An untranslated count would come back as this very English text, since the plural is
            // English for the numbers in this list.
            EXPECT_NE(count, QStringLiteral("1 of %1 commands").arg(n));
            const QString problems
                = QCoreApplication::translate("frmCheckMenu", "%n problems:", nullptr, n);
            EXPECT_TRUE(problems.contains(QString::number(n))) << problems.toStdString();
            EXPECT_NE(problems, QStringLiteral("%1 problems:").arg(n));
        }
        // One is checked apart from the loop because its English wording differs: "command"
        // without the s.
        EXPECT_NE(frmMain::shownOfAll(1, 1), QLatin1String("1 of 1 command"));
    }
}
} // namespace

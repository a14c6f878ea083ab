/*
 * A stored choice becomes a language code in resolve, and apply turns that code into installed
 * translators. The old translators are dropped before new ones are loaded, so texts of two
 * languages never mix. English needs none, because the source texts are English already. The two
 * translators and the code in use are shared by the whole namespace.
 */
#include "core/Language.h"

#include "rules/Platform.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <array>

namespace language {
namespace {
constexpr std::array<Offered, 10> languages{{
    {"de", "Deutsch"},
    {"fr", "Français"},
    {"es", "Español"},
    {"it", "Italiano"},
    {"pl", "Polski"},
    {"cs", "Čeština"},
    {"hu", "Magyar"},
    {"ru", "Русский"},
    {"zh_CN", "中文 (简体)"},
    {"ko", "한국어"},
}};

// Installed ones, owned by the application object.
QTranslator *programTexts = nullptr;
QTranslator *qtTexts = nullptr;
QString used = QStringLiteral("en");

// False for "en", which is not in the table; resolve tests for it apart.
bool isOffered(const QString &code)
{
    for (const Offered &o : languages)
        if (code == QLatin1String(o.code))
            return true;
    return false;
}

// One of the user's languages ("de-AT", "zh-Hans-CN") as the offered language
// it is written in, or "en", or nothing.
QString match(const QString &uiLanguage)
{
    // QLocale fills in the script a code leaves out, so "zh_CN" equals "zh-Hans-CN", while "zh-TW"
    // is traditional and finds nothing. The territory is not compared: "de-AT" gives "de".
    const QLocale wanted(uiLanguage);
    if (wanted.language() == QLocale::English)
        return QStringLiteral("en");
    for (const Offered &o : languages) {
        const QLocale have(QLatin1String(o.code));
        // Chinese in its simplified script only.
        if (have.language() == wanted.language() && have.script() == wanted.script())
            return QLatin1String(o.code);
    }
    return {};
}

// The pointer is taken by reference and set to null, so a second call does nothing.
void drop(QTranslator *&translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

// The first folder that has the file wins. With none, the translator is freed on return and the
// caller gets null, which drop accepts.
QTranslator *loaded(const QString &name, const QStringList &folders)
{
    auto translator = std::make_unique<QTranslator>();
    for (const QString &folder : folders)
        if (translator->load(name, folder)) {
            QCoreApplication::installTranslator(translator.get());
            return translator.release();
        }
    return nullptr;
}
} // namespace

std::span<const Offered> offered()
{
    return languages;
}

QString resolve(const QString &choice, const QStringList &userLanguages)
{
    if (isOffered(choice) || choice == QLatin1String("en"))
        return choice;
    // For {"pt-BR", "de-AT"} the first matches nothing and the second gives "de".
    for (const QString &uiLanguage : userLanguages)
        if (const QString code = match(uiLanguage); !code.isEmpty())
            return code;
    return QStringLiteral("en");
}

QString apply(const QString &choice)
{
    const QString code = resolve(choice);
    drop(programTexts);
    drop(qtTexts);
    // Set before the loading, so current() gives the new code to handlers of the LanguageChange
    // event that installing sends, and also when no translation file is found.
    used = code;
    if (code == QLatin1String("en"))
        return code;
    programTexts = loaded(QStringLiteral("menuvell_") + code, {QStringLiteral(":/translations")});
    // Qt's own from its installation, or from beside the program where it was
    // shipped without one.
    qtTexts = loaded(
        QStringLiteral("qtbase_") + code,
        {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
         platform::programFolder() + platform::separator() + QStringLiteral("translations")});
    return code;
}

QString current()
{
    return used;
}
} // namespace language

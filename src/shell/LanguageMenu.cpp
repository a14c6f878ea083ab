/*
 * Builds the submenu of interface languages and keeps its check mark in step with the stored
 * setting. Each entry carries a language code, the empty code standing for the system's language;
 * a click stores or removes the setting, applies the code and then moves the mark.
 */
#include "controls/TranslatedTexts.h"
#include "core/Language.h"
#include "core/frmMain.h"
#include "rules/Settings.h"

#include <QActionGroup>
#include <QMenu>

void frmMain::buildLanguageMenu()
{
    mnuViewLanguage = new QMenu(this);
    translated::setTitle(mnuViewLanguage, "frmMain", QT_TR_NOOP("Lan&guage"));
    // A QActionGroup is exclusive by default, so checking one entry unchecks the one before.
    auto *group = new QActionGroup(mnuViewLanguage);
    auto entry = [this, group](const QString &code) {
        QAction *a = mnuViewLanguage->addAction(QString());
        a->setCheckable(true);
        a->setData(code);
        group->addAction(a);
        connect(a, &QAction::triggered, this, [this, code] { mnuViewLanguage_Click(code); });
        return a;
    };
    // Has to stay the first entry: showChosenLanguage falls back on the first checkable one.
    translated::setText(entry(QString()), "frmMain", QT_TR_NOOP("System Default"));
    mnuViewLanguage->addSeparator();
    // Each language by its own name, which no translation changes.
    entry(QStringLiteral("en"))->setText(QStringLiteral("English"));
    for (const language::Offered &offered : language::offered())
        entry(QLatin1String(offered.code))->setText(QString::fromUtf8(offered.name));
    showChosenLanguage();
}

void frmMain::mnuViewLanguage_Click(const QString &code)
{
    if (code.isEmpty())
        settings::remove(settings::Key::Language);
    else
        settings::setValue(settings::Key::Language, code);
    language::apply(code);
    showChosenLanguage();
}

void frmMain::showChosenLanguage()
{
    // A stored language this version does not offer counts as the system's.
    const QString stored = settings::value(settings::Key::Language).toString();
    QAction *chosen = nullptr;
    // The separator has no data and would match an empty setting, hence the test for checkable.
    // With "en" stored, System Default is taken first and English then replaces it; a code that
    // matches nothing leaves System Default.
    for (QAction *a : mnuViewLanguage->actions())
        if (a->isCheckable() && (a->data().toString() == stored || !chosen))
            chosen = a;
    chosen->setChecked(true);
}

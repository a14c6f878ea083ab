#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <span>

// The languages the program speaks besides English, its source language, and
// the one it speaks now.
namespace language {
struct Offered
{
    const char *code; // as in the translation's file name: "de", "zh_CN"
    const char *name; // in the language itself: "Deutsch"
};
std::span<const Offered> offered();

// The language to use for a stored choice: the choice when it is offered or
// "en", else (an empty choice: the system's) the first of the user's languages
// ("de-AT", "zh-Hans-CN") that is offered, up to the first English one; "en"
// when none fits.
QString resolve(const QString &choice,
                const QStringList &userLanguages = QLocale::system().uiLanguages());

// Puts the program's and Qt's own translations for the choice in place of
// those loaded before; every window is told by a LanguageChange event.
// Returns the language now used.
QString apply(const QString &choice);
QString current();
} // namespace language

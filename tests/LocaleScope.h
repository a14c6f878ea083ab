#pragma once

#include "rules/Platform.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Sets the locale variables (LC_ALL, LC_CTYPE, LANG) for one test and puts the
// old values back; an empty value counts as unset. On Windows, where the system's
// ANSI code page decides, it stands in the code page those variables pick.
class LocaleScope
{
public:
    LocaleScope(const char *lcAll, const char *lcCtype, const char *lang)
    {
        const char *values[] = {lcAll, lcCtype, lang};
        for (size_t i = 0; i < 3; ++i) {
            saved[i] = qgetenv(names[i]);
            qputenv(names[i], values[i]);
        }
#ifdef Q_OS_WIN
        savedCodePage = platform::ansiCodePage();
        platform::setAnsiCodePage(platform::codePageForLocale(
            QString::fromLatin1(lcAll), QString::fromLatin1(lcCtype), QString::fromLatin1(lang)));
#endif
    }
    explicit LocaleScope(const char *lcAll)
        : LocaleScope(lcAll, "", "")
    {
    }
    ~LocaleScope()
    {
        for (size_t i = 0; i < 3; ++i)
            if (saved[i].isNull())
                qunsetenv(names[i]);
            else
                qputenv(names[i], saved[i]);
#ifdef Q_OS_WIN
        platform::setAnsiCodePage(savedCodePage);
#endif
    }
    LocaleScope(const LocaleScope &) = delete;
    LocaleScope &operator=(const LocaleScope &) = delete;

private:
    static constexpr const char *names[] = {"LC_ALL", "LC_CTYPE", "LANG"};
    QByteArray saved[3];
#ifdef Q_OS_WIN
    int savedCodePage = 0;
#endif
};

#pragma once

#include <QByteArray>
#include <QtGlobal>

// Sets the locale variables (LC_ALL, LC_CTYPE, LANG) for one test and puts the
// old values back; an empty value counts as unset.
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
    }
    LocaleScope(const LocaleScope &) = delete;
    LocaleScope &operator=(const LocaleScope &) = delete;

private:
    static constexpr const char *names[] = {"LC_ALL", "LC_CTYPE", "LANG"};
    QByteArray saved[3];
};

#include "rules/Settings.h"

#include "rules/Platform.h"

#include <QSettings>

namespace settings {
namespace {
QString name(Key key)
{
    switch (key) {
    case Key::InstallationFolder:
        return QStringLiteral("TC Installation Folder");
    case Key::KeepUnchangedLines:
        return QStringLiteral("Keep Unchanged Lines");
    case Key::RecentFiles:
        return QStringLiteral("Recent Files");
    case Key::CodePage:
        return QStringLiteral("Code Page");
    case Key::UserCommandsFile:
        return QStringLiteral("User Commands File");
    case Key::Language:
        return QStringLiteral("Language");
    }
    return {};
}
} // namespace

QString path(Key key)
{
    // Every key in group "Setting"; no static here, as other files' constants
    // are made from this while the program starts.
    return QStringLiteral("Setting/") + name(key);
}

QVariant value(Key key, const QVariant &fallback)
{
    return platform::settingsStore().value(path(key), fallback);
}

void setValue(Key key, const QVariant &value)
{
    platform::settingsStore().setValue(path(key), value);
}

void remove(Key key)
{
    platform::settingsStore().remove(path(key));
}
} // namespace settings

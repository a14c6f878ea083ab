/*
 * Writes each setting through the settings functions and reads it back both from the raw store,
 * under a literal name, and through settings::value, so a renamed key fails even if it still
 * round-trips.
 */
#include "rules/Platform.h"
#include "rules/Settings.h"

#include <QSettings>
#include <gtest/gtest.h>

// A user's stored settings outlive the program's versions: each key keeps the
// name it has always been stored under.
TEST(Settings, EachKeyIsStoredUnderItsLongStandingName)
{
    struct Case
    {
        settings::Key key;
        const char *stored;
        QVariant value;
    };
    // The values cover text, a boolean, a list and a number, so the comparison also shows that
    // each type survives storage.
    const Case cases[] = {
        {settings::Key::InstallationFolder, "Setting/TC Installation Folder",
         QStringLiteral("C:\\totalcmd\\")},
        {settings::Key::KeepUnchangedLines, "Setting/Keep Unchanged Lines", true},
        {settings::Key::RecentFiles, "Setting/Recent Files",
         QStringList{QStringLiteral("a.mnu"), QStringLiteral("b.mnu")}},
        {settings::Key::CodePage, "Setting/Code Page", 1251},
        {settings::Key::UserCommandsFile, "Setting/User Commands File",
         QStringLiteral("C:\\totalcmd\\usercmd.ini")},
        {settings::Key::Language, "Setting/Language", QStringLiteral("zh_CN")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(settings::path(c.key), QLatin1String(c.stored));
        settings::setValue(c.key, c.value);
        EXPECT_EQ(platform::settingsStore().value(QLatin1String(c.stored)), c.value);
        EXPECT_EQ(settings::value(c.key), c.value);
        settings::remove(c.key);
        EXPECT_FALSE(platform::settingsStore().contains(QLatin1String(c.stored)));
        // With the key removed, the caller's fallback must come back; 7 differs from every value
        // stored above.
        EXPECT_EQ(settings::value(c.key, 7), 7);
    }
}

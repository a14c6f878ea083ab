#include "ScriptedPrompts.h"
#include "core/Application.h"
#include "rules/Platform.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Files without a byte-order mark are read in the locale's code page: every
    // test starts from a locale that gives windows-1252.
    qunsetenv("LC_ALL");
    qunsetenv("LC_CTYPE");
    qputenv("LANG", "C.UTF-8");
#ifdef Q_OS_WIN
    // There the system's ANSI code page decides, whatever the locale variables say.
    platform::setAnsiCodePage(1252);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    // A prompt no test expected fails the test that is running.
    ScriptedPrompts::whenUnexpected
        = [](const QString &what) { ADD_FAILURE() << what.toStdString(); };
    // The program's own application, which catches a command's failed allocation.
    Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Menuvell"));
    // No test may touch the real user's settings.
    QTemporaryDir settingsDir;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    return RUN_ALL_TESTS();
}

/*
 * Parses the command line before any Qt application object exists, then goes one of three ways: it
 * prints a message and leaves, checks a menu file under a QCoreApplication, or shows the editor
 * window and runs its event loop. The exit code comes from the parsed command, from checkMenuFile
 * or from that loop.
 */
#include "check/CommandLine.h"
#include "check/MenuCheckFile.h"
#include "core/Application.h"
#include "core/Language.h"
#include "core/frmMain.h"
#include "rules/Platform.h"
#include "rules/Settings.h"

#include <QDir>
#include <cstdio>
#include <new>
#include <vector>

int main(int argc, char **argv)
{
    // A refusal takes the place of the parsed command, but value_or evaluates its argument either
    // way, so the parser runs even then.
    const CommandLine command
        = refuseUnreadableNames(platform::argumentBytes(argc, argv))
              .value_or(
                  parseCommandLine(platform::programArguments(argc, argv), QDir::currentPath()));
    platform::keepQtMessagesOnStandardError();
    if (command.action != CommandLine::Action::Edit)
        platform::useStartingConsole();
    if (command.action == CommandLine::Action::Exit) {
        std::fputs(command.message.toLocal8Bit().constData(),
                   command.exitCode == 0 ? stdout : stderr);
        return command.exitCode;
    }

    // Qt is given its own options alone, so that no file name is taken for one.
    std::vector<QByteArray> qtArguments{QByteArray(argv[0])};
    if (command.action == CommandLine::Action::Edit)
        for (const QString &option : command.qtArguments)
            qtArguments.push_back(option.toLocal8Bit());
    std::vector<char *> qtArgv;
    for (QByteArray &argument : qtArguments)
        qtArgv.push_back(argument.data());
    // argv ends in a null pointer by C convention; qtArgc does not count it.
    qtArgv.push_back(nullptr);
    // Qt keeps a reference to the count and uses the pointers later, so qtArgc, qtArgv and
    // qtArguments must outlive the application object.
    int qtArgc = int(qtArguments.size());
    if (command.action == CommandLine::Action::Check) {
        // No widgets: it runs where there is no display.
        QCoreApplication app(qtArgc, qtArgv.data());
        QCoreApplication::setApplicationName(QStringLiteral("Menuvell"));
        QTextStream out(stdout);
        QTextStream err(stderr);
        try {
            return checkMenuFile(
                command.menuFile,
                command.commandsFile.isEmpty() ? std::nullopt : std::optional(command.commandsFile),
                out, err);
        } catch (const std::bad_alloc &) {
            err << command.menuFile << ": There is not enough memory to check it." << Qt::endl;
            return 2;
        }
    }

    Application app(qtArgc, qtArgv.data());
    QApplication::setApplicationName(QStringLiteral("Menuvell"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    language::apply(settings::value(settings::Key::Language).toString());
    frmMain window;
    if (!command.menuFile.isEmpty())
        window.openAtStart(command.menuFile);
    window.show();
    return app.exec();
}

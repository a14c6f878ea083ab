#include "controls/Platform.h"
#include "core/CommandLine.h"
#include "core/MenuCheckFile.h"
#include "core/frmMain.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine command = parseCommandLine(arguments, QDir::currentPath());
    if (command.action != CommandLine::Action::Edit)
        platform::useStartingConsole();
    if (command.action == CommandLine::Action::Exit) {
        std::fputs(command.message.toLocal8Bit().constData(),
                   command.exitCode == 0 ? stdout : stderr);
        return command.exitCode;
    }

    // Qt is given no argument of its own: every one was read above, once.
    int qtArgc = 1;
    if (command.action == CommandLine::Action::Check) {
        // No widgets: it runs where there is no display.
        QCoreApplication app(qtArgc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Menuvell"));
        QTextStream out(stdout);
        QTextStream err(stderr);
        return checkMenuFile(command.menuFile,
                             command.commandsFile.isEmpty() ? std::nullopt
                                                            : std::optional(command.commandsFile),
                             out, err);
    }

    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("Menuvell"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    frmMain window;
    if (!command.menuFile.isEmpty())
        window.openAtStart(command.menuFile);
    window.show();
    return app.exec();
}

/*
 * Turns the program's arguments into a CommandLine that says what to do, without printing or
 * exiting itself: help, version and usage errors come back as an exit code and a message. The
 * order of the tests decides which wins: a parse error comes first, then help, then version, and
 * only then the number of files and the rules for --check and --commands. So --help together with
 * two files still gives the help.
 */
#include "core/CommandLine.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

namespace {
CommandLine exitWith(int code, const QString &message)
{
    CommandLine result;
    result.action = CommandLine::Action::Exit;
    result.exitCode = code;
    result.message = message;
    return result;
}
} // namespace

CommandLine parseCommandLine(const QStringList &arguments, const QString &startFolder)
{
    // Named as it is typed: "menuvell", also where its file is menuvell.exe.
    QString program
        = arguments.isEmpty() ? QStringLiteral("menuvell") : QFileInfo(arguments[0]).fileName();
    if (program.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive))
        program.chop(4);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Edits the main-menu files of Total Commander."));
    // Declared here rather than by addHelpOption, which would offer Qt's own
    // options as well; they are never read, as the arguments are parsed first.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays this help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Displays the version."));
    const QCommandLineOption check(
        QStringLiteral("check"),
        QStringLiteral("Checks the menu file without a window: one problem a line as "
                       "FILE:LINE: message; exits 0 when clean, 1 with problems, 2 when a file "
                       "cannot be read."));
    const QCommandLineOption commands(
        QStringLiteral("commands"),
        QStringLiteral("With --check: the Totalcmd.inc to look commands up in, instead of the one "
                       "in the stored installation folder."),
        QStringLiteral("Totalcmd.inc"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(check);
    parser.addOption(commands);
    // This only describes the argument in the help text; the parser accepts any number of files,
    // so they are counted below.
    parser.addPositionalArgument(QStringLiteral("FILE.mnu"),
                                 QStringLiteral("The menu file to open."),
                                 QStringLiteral("[FILE.mnu]"));

    const auto failed = [&program](const QString &error) {
        return exitWith(
            1,
            QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(program, error));
    };
    // parse() reports an error by its result, where process() would print the message and end the
    // program itself.
    if (!parser.parse(arguments))
        return failed(parser.errorText());
    if (parser.isSet(help)) {
        // The parser names the program by the running application, which
        // need not exist yet; the usage line names it by its own argument.
        QString text = parser.helpText();
        // The name runs from after the first space to " [options]". In "Usage: /opt/menuvell
        // [options]" it starts at 7 and the mark stands at 20, so 13 characters are replaced.
        // Spaces within the path do no harm, as the first one follows "Usage:".
        const qsizetype nameStart = text.indexOf(u' ') + 1;
        text.replace(nameStart, text.indexOf(QLatin1String(" [options]")) - nameStart, program);
        return exitWith(0, text);
    }
    if (parser.isSet(version))
        return exitWith(0,
                        QStringLiteral("Menuvell %1.%2.%3\n")
                            .arg(MENUVELL_VERSION_MAJOR)
                            .arg(MENUVELL_VERSION_MINOR)
                            .arg(MENUVELL_VERSION_PATCH));
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return failed(QStringLiteral("Only one menu file can be opened at a time."));
    // A relative name is taken from startFolder, not from the process's current folder:
    // "a/../b.mnu" with "/home/u" gives "/home/u/b.mnu". A name that is already absolute keeps its
    // folder.
    const auto absolute = [&startFolder](const QString &file) {
        return QDir::toNativeSeparators(QDir::cleanPath(QDir(startFolder).absoluteFilePath(file)));
    };
    CommandLine result;
    if (!files.isEmpty())
        result.menuFile = absolute(files[0]);
    // Refused even when a menu file is given, rather than ignored without a word.
    if (parser.isSet(commands) && !parser.isSet(check))
        return failed(QStringLiteral("--commands is used only with --check."));
    if (parser.isSet(check)) {
        if (files.isEmpty())
            return failed(QStringLiteral("--check needs the menu file to check."));
        result.action = CommandLine::Action::Check;
        // The file is named in the problems as it was given.
        result.menuFile = files[0];
        // Unlike the menu file, this one is made absolute. Without the option commandsFile keeps
        // its initial value.
        if (parser.isSet(commands))
            result.commandsFile = absolute(parser.value(commands));
    }
    return result;
}

#include "check/CommandLine.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <iterator>
#include <optional>

namespace {
CommandLine exitWith(int code, const QString &message)
{
    CommandLine result;
    result.action = CommandLine::Action::Exit;
    result.exitCode = code;
    result.message = message;
    return result;
}
// The options every Qt program takes (of QGuiApplication, QApplication and the
// X11 platform), and whether each is followed by a value.
struct QtOption
{
    QLatin1StringView name;
    bool takesValue;
};
constexpr QtOption qtOptions[]{
    {QLatin1StringView("platform"), true},        {QLatin1StringView("platformpluginpath"), true},
    {QLatin1StringView("platformtheme"), true},   {QLatin1StringView("plugin"), true},
    {QLatin1StringView("qwindowgeometry"), true}, {QLatin1StringView("qwindowicon"), true},
    {QLatin1StringView("qwindowtitle"), true},    {QLatin1StringView("session"), true},
    {QLatin1StringView("display"), true},         {QLatin1StringView("geometry"), true},
    {QLatin1StringView("style"), true},           {QLatin1StringView("stylesheet"), true},
    {QLatin1StringView("reverse"), false},        {QLatin1StringView("widgetcount"), false},
    {QLatin1StringView("qmljsdebugger"), false},
};

// The Qt option arg names, with one dash or two and a value after "=" or not.
const QtOption *qtOption(const QString &arg)
{
    if (!arg.startsWith(u'-'))
        return nullptr;
    QStringView name = QStringView(arg).sliced(arg.startsWith(QLatin1String("--")) ? 2 : 1);
    name = name.left(name.indexOf(u'='));
    const auto found = std::find_if(std::begin(qtOptions), std::end(qtOptions),
                                    [&](const QtOption &option) { return option.name == name; });
    return found == std::end(qtOptions) ? nullptr : found;
}

// Takes Qt's options out of arguments (the program first) into qt; after "--"
// every argument is a file name. Fails with the option whose value is missing.
std::optional<QString> takeQtOptions(QStringList &arguments, QStringList &qt)
{
    QStringList own;
    qsizetype i = 0;
    for (; i < arguments.size() && arguments[i] != QLatin1String("--"); ++i) {
        const QString &arg = arguments[i];
        const QtOption *known = i > 0 ? qtOption(arg) : nullptr;
        if (!known) {
            own << arg;
            continue;
        }
        qt << arg;
        if (known->takesValue && !arg.contains(u'=')) {
            if (++i == arguments.size())
                return arg;
            qt << arguments[i];
        }
    }
    own << arguments.mid(i);
    arguments = own;
    return std::nullopt;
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
        QStringLiteral("Edits the main-menu files of Total Commander.\n"
                       "Qt's own options (-style, -platform, -reverse, -stylesheet, ...) are "
                       "passed to Qt."));
    // Declared here rather than by addHelpOption, whose help needs the
    // application object, which is made only once the arguments are read.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays this help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Displays the version."));
    const QCommandLineOption check(
        QStringLiteral("check"),
        QStringLiteral("Checks the menu file without a window: one problem a line as "
                       "FILE:LINE: message; exits 0 when clean, 1 with problems, 2 when a file "
                       "cannot be read or the command line is wrong."));
    const QCommandLineOption commands(
        QStringLiteral("commands"),
        QStringLiteral("With --check: the Totalcmd.inc to look commands up in, instead of the one "
                       "in the stored installation folder."),
        QStringLiteral("Totalcmd.inc"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(check);
    parser.addOption(commands);
    parser.addPositionalArgument(QStringLiteral("FILE.mnu"),
                                 QStringLiteral("The menu file to open."),
                                 QStringLiteral("[FILE.mnu]"));

    const auto failed = [&program](const QString &error) {
        return exitWith(
            2,
            QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(program, error));
    };
    QStringList own = arguments;
    QStringList qt;
    if (const auto lacking = takeQtOptions(own, qt))
        return failed(QStringLiteral("Missing value after '%1'.").arg(*lacking));
    if (!parser.parse(own))
        return failed(parser.errorText());
    if (parser.isSet(help)) {
        // The parser names the program by the running application, which
        // need not exist yet; the usage line names it by its own argument.
        QString text = parser.helpText();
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
    const auto absolute = [&startFolder](const QString &file) {
        return QDir::toNativeSeparators(QDir::cleanPath(QDir(startFolder).absoluteFilePath(file)));
    };
    CommandLine result;
    result.qtArguments = qt;
    if (!files.isEmpty())
        result.menuFile = absolute(files[0]);
    if (parser.isSet(commands) && !parser.isSet(check))
        return failed(QStringLiteral("--commands is used only with --check."));
    if (parser.isSet(check)) {
        if (files.isEmpty())
            return failed(QStringLiteral("--check needs the menu file to check."));
        result.action = CommandLine::Action::Check;
        // The file is named in the problems as it was given.
        result.menuFile = files[0];
        if (parser.isSet(commands))
            result.commandsFile = absolute(parser.value(commands));
    }
    return result;
}

std::optional<CommandLine> refuseUnreadableNames(const QList<QByteArray> &arguments)
{
    for (const QByteArray &argument : arguments) {
        if (QFile::encodeName(QFile::decodeName(argument)) == argument)
            continue;
        // The name is shown in ASCII, every other byte as \xFF.
        QString shown;
        for (const char byte : argument) {
            const uchar b = uchar(byte);
            if (b >= 0x20 && b < 0x7F)
                shown += QLatin1Char(byte);
            else
                shown += QStringLiteral("\\x")
                    + QString::number(b, 16).toUpper().rightJustified(2, u'0');
        }
        const QString program = arguments.isEmpty()
            ? QStringLiteral("menuvell")
            : QFileInfo(QFile::decodeName(arguments[0])).fileName();
        return exitWith(2,
                        QStringLiteral("%1: The name %2 cannot be read in the encoding of this "
                                       "system's file names.\n")
                            .arg(program, shown));
    }
    return std::nullopt;
}

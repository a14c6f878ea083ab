#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// What the program was asked to do by its arguments. Decided before any
// application object exists, so that printing and failing need no display.
struct CommandLine
{
    enum class Action {
        Edit, // start the editor
        Exit, // print the message and end with the exit code
        Check, // check the menu file, with no window
    };
    Action action = Action::Edit;
    int exitCode = 0;
    // On standard output when the exit code is 0, on standard error otherwise.
    QString message;
    // The menu file to open at start: absolute, in native separators; empty for none.
    QString menuFile;
    // For a check: the Totalcmd.inc given, absolute; empty for the stored one.
    QString commandsFile;
    // Qt's own options, such as -style Fusion or -reverse, as given, for the
    // application object of the editor.
    QStringList qtArguments;
};

// arguments as the program received them, the program itself first; a relative
// file is taken from startFolder.
CommandLine parseCommandLine(const QStringList &arguments, const QString &startFolder);

// Refuses arguments that the system's encoding of file names cannot give back
// as the same bytes: such a name would open some other file, or a new one.
std::optional<CommandLine> refuseUnreadableNames(const QList<QByteArray> &arguments);

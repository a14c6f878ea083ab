#pragma once

#include <QString>

// The command of a command item line: the text after its last comma (a caption
// may hold commas of its own) without the spaces around it, with "$" read as "&H".
// A non-zero code means the command is looked up by code, otherwise by name; a
// number outside the qint64 range is no code, and so names no command.
struct CommandWord
{
    QString written; // as the line gives it
    QString text;
    qint64 code = 0;
};

CommandWord commandWord(const QString &line);

// Totalcmd.inc lists pseudo-commands, which stand for parts of other commands
// and which no menu item can run, with negative codes.
bool isPseudoCommandCode(QStringView code);

// The text without the space characters at its ends (tabs stay).
QString stripSpaces(const QString &text);

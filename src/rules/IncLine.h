#pragma once

#include <QString>

enum class IncLineKind { NotCommand, Malformed, Command };

// One line of Totalcmd.inc; the texts are filled for a command line only.
struct IncLine
{
    IncLineKind kind = IncLineKind::NotCommand;
    QString name;
    QString code;
    QString description;
};

// Only the space character is stripped, so a line that starts with a tab is no
// command line.
IncLine splitIncLine(const QString &line);

// The code as a whole number of at least eight digits, so that a text sort of
// the padded codes orders them by value. A code that is not a whole number of at
// least 0 becomes "z" followed by its text: a letter sorts after every digit,
// with or without regard to case and under locale collation as well.
QString paddedCode(const QString &code);

#pragma once

#include <QString>
#include <QStringView>
#include <QVarLengthArray>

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

CommandWord commandWord(QStringView line);

// The same reading as views into the line, for the many look-ups of an Open:
// text is a view into written, or into the word's own buffer where "$" stood.
class CommandWordView
{
public:
    explicit CommandWordView(QStringView line);
    CommandWordView(const CommandWordView &) = delete;
    CommandWordView &operator=(const CommandWordView &) = delete;

    QStringView written() const { return m_written; }
    QStringView text() const { return m_text; }
    qint64 code() const { return m_code; }

private:
    QStringView m_written;
    QStringView m_text;
    qint64 m_code = 0;
    QVarLengthArray<QChar, 32> m_spelled;
};

// Totalcmd.inc lists pseudo-commands, which stand for parts of other commands
// and which no menu item can run, with negative codes.
bool isPseudoCommandCode(QStringView code);

// The text without the space characters at its ends (tabs stay). Inline, as
// resolving a line strips three texts.
inline QStringView stripSpaces(QStringView text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text[from] == u' ')
        ++from;
    while (to > from && text[to - 1] == u' ')
        --to;
    return text.sliced(from, to - from);
}

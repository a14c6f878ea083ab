#pragma once

#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

// What a filter text asks of a command: each of its words must be found, ignoring
// case, in the description or in what its row shows in place of it (where the
// access key's "&" does not count), the command name or the code. A word of decimal digits, or "$" or "&H" and hex digits, also
// matches a code of that value, however the code is written.
class CommandFilter
{
public:
    explicit CommandFilter(const QString &text);

    // A text of nothing but spaces asks nothing: every command matches.
    bool isEmpty() const { return m_words.empty(); }
    bool matches(QStringView description, QStringView name, QStringView code,
                 QStringView shown = {}) const;

private:
    struct Word
    {
        QString text; // in lower case when it is ASCII
        bool ascii;
        std::optional<qint64> value;
    };
    std::vector<Word> m_words;
};

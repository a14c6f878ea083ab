#include "rules/CommandWord.h"

#include "rules/NumberReading.h"

QString stripSpaces(const QString &text)
{
    qsizetype first = 0;
    while (first < text.size() && text[first] == u' ')
        ++first;
    qsizetype last = text.size();
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.sliced(first, last - first);
}

bool isPseudoCommandCode(QStringView code)
{
    // Without a minus sign no reading is negative; most codes are looked at at Open.
    return code.contains(u'-') && readWholeNumber(code).value_or(0) < 0;
}

CommandWord commandWord(const QString &line)
{
    CommandWord word;
    word.written = stripSpaces(line.sliced(line.lastIndexOf(u',') + 1));
    word.text = word.written;
    if (word.text.startsWith(u'$'))
        word.text.replace(0, 1, QStringLiteral("&H"));
    word.code = readWholeNumber(word.text).value_or(0);
    return word;
}

/*
 * Splits the typed filter into words at whitespace and keeps a row only when every word fits it,
 * no matter which field each one fits. A word fits by standing, in either case, in the
 * description, name or code, or by having the code's numeric value: $1F finds code 31. A filter
 * without words keeps every row.
 */
#include "catalogue/CommandFilter.h"

#include "catalogue/NumberReading.h"

#include <QRegularExpression>

namespace {
// Stricter than toLongLong, which would also take a sign, or 0x in base 16. Empty text fails, so a
// lone $ is no number.
bool allDigits(QStringView text, int base)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        const bool digit = c.isDigit() && c.unicode() < 128;
        const bool hex = base == 16 && ((c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'));
        if (!digit && !hex)
            return false;
    }
    return true;
}

// The code a word stands for, when it is written as a number.
std::optional<qint64> wordValue(QStringView word)
{
    QStringView digits = word;
    int base = 10;
    if (word.startsWith(u'$')) {
        digits = word.mid(1);
        base = 16;
    } else if (word.startsWith(u"&H", Qt::CaseInsensitive)) {
        digits = word.mid(2);
        base = 16;
    }
    if (!allDigits(digits, base))
        return std::nullopt;
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok, base);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}
} // namespace

CommandFilter::CommandFilter(const QString &text)
{
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    for (const QString &word : text.split(spaces, Qt::SkipEmptyParts))
        m_words.push_back(Word{word, wordValue(word)});
}

bool CommandFilter::matches(QStringView description, QStringView name, QStringView code) const
{
    // Outlives the block below because description becomes a view into it.
    QString plain;
    if (description.contains(u'&')) {
        plain = description.toString();
        plain.remove(u'&');
        description = plain;
    }
    bool codeRead = false;
    std::optional<qint64> codeValue;
    for (const Word &word : m_words) {
        if (description.contains(word.text, Qt::CaseInsensitive)
            || name.contains(word.text, Qt::CaseInsensitive)
            || code.contains(word.text, Qt::CaseInsensitive))
            continue;
        if (!word.value)
            return false;
        if (!codeRead) {
            codeRead = true;
            // A blank code would read as 0 and match the word 0; left without a value, it equals
            // no word.
            if (!code.trimmed().isEmpty())
                codeValue = readWholeNumber(code);
        }
        if (codeValue != word.value)
            return false;
    }
    return true;
}

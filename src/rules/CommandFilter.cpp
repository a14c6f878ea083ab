#include "rules/CommandFilter.h"

#include "rules/NumberReading.h"

#include <QRegularExpression>
#include <QVarLengthArray>

namespace {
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

// The value of a code; plain decimal digits, the form Totalcmd.inc uses, are read
// without the lenient reader.
std::optional<qint64> codeValue(QStringView code)
{
    code = code.trimmed();
    if (code.isEmpty())
        return std::nullopt;
    if (code.size() > 18 || !allDigits(code, 10))
        return readWholeNumber(code);
    qint64 value = 0;
    for (const QChar c : code)
        value = value * 10 + (c.unicode() - u'0');
    return value;
}

// Whether the text holds a word of ASCII characters given in lower case, with
// ASCII letters compared without regard to case. Filtering runs at every
// keystroke over every row, and Qt's case folding is several times slower.
bool containsAscii(QStringView text, QStringView lowerWord)
{
    const qsizetype length = lowerWord.size();
    for (qsizetype at = 0; at + length <= text.size(); ++at) {
        qsizetype i = 0;
        for (; i < length; ++i) {
            char16_t c = text[at + i].unicode();
            if (c >= u'A' && c <= u'Z')
                c = char16_t(c + (u'a' - u'A'));
            if (c != lowerWord[i].unicode())
                break;
        }
        if (i == length)
            return true;
    }
    return false;
}

bool isAscii(QStringView text)
{
    for (const QChar c : text)
        if (c.unicode() >= 128)
            return false;
    return true;
}
} // namespace

CommandFilter::CommandFilter(const QString &text)
{
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    for (const QString &word : text.split(spaces, Qt::SkipEmptyParts))
        m_words.push_back(
            Word{isAscii(word) ? word.toLower() : word, isAscii(word), wordValue(word)});
}

namespace {
// The text without the access key's "&", kept in plain when there is one to drop.
QStringView withoutAccessKeys(QStringView text, QVarLengthArray<QChar, 128> &plain)
{
    if (!text.contains(u'&'))
        return text;
    for (const QChar c : text)
        if (c != u'&')
            plain.append(c);
    return QStringView(plain.data(), plain.size());
}
} // namespace

bool CommandFilter::matches(QStringView description, QStringView name, QStringView code,
                            QStringView shown) const
{
    QVarLengthArray<QChar, 128> plainDescription;
    QVarLengthArray<QChar, 128> plainShown;
    const bool showsOther = !shown.isNull() && shown != description;
    description = withoutAccessKeys(description, plainDescription);
    if (showsOther)
        shown = withoutAccessKeys(shown, plainShown);
    bool codeRead = false;
    std::optional<qint64> value;
    for (const Word &word : m_words) {
        const auto found = [&word](QStringView field) {
            return word.ascii ? containsAscii(field, word.text)
                              : field.contains(word.text, Qt::CaseInsensitive);
        };
        if (found(description) || (showsOther && found(shown)) || found(name) || found(code))
            continue;
        if (!word.value)
            return false;
        if (!codeRead) {
            codeRead = true;
            value = codeValue(code);
        }
        if (value != word.value)
            return false;
    }
    return true;
}

#include "rules/NumberReading.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {
// Walks the text as if the ignored characters were not there.
class Cursor
{
public:
    explicit Cursor(QStringView text)
        : m_text(text)
    {
        skipIgnored();
    }

    // U+0000 at the end: it fits no number, so the reading stops there either way.
    char16_t peek() const { return m_pos < m_text.size() ? m_text[m_pos].unicode() : u'\0'; }

    void next()
    {
        ++m_pos;
        skipIgnored();
    }

private:
    void skipIgnored()
    {
        while (m_pos < m_text.size()) {
            const char16_t c = m_text[m_pos].unicode();
            if (c != u' ' && c != u'\t' && c != u'\n')
                break;
            ++m_pos;
        }
    }

    QStringView m_text;
    qsizetype m_pos = 0;
};

int digitValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

bool isDecimalDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Past about 2^53 the value is no longer exact, and past DBL_MAX it becomes an
// infinity; neither is undefined.
double readInBase(Cursor &cursor, int base)
{
    double value = 0;
    for (int digit = digitValue(cursor.peek()); digit >= 0 && digit < base;
         digit = digitValue(cursor.peek())) {
        value = value * base + digit;
        cursor.next();
    }
    return value;
}

// A decimal number as significant × 10^exponent, the significant without zeros
// at either end; empty for zero and for a text that is no number.
struct DecimalParts
{
    bool negative = false;
    std::string significant;
    qint64 exponent = 0;
};

DecimalParts readDecimalParts(Cursor &cursor)
{
    DecimalParts parts;
    if (cursor.peek() == u'+' || cursor.peek() == u'-') {
        parts.negative = cursor.peek() == u'-';
        cursor.next();
    }

    std::string &significant = parts.significant;
    qint64 &exponent = parts.exponent;
    bool anyDigit = false;
    const auto takeDigit = [&](char16_t c) {
        anyDigit = true;
        if (!significant.empty() || c != u'0')
            significant.push_back(char(c));
    };
    while (isDecimalDigit(cursor.peek())) {
        takeDigit(cursor.peek());
        cursor.next();
    }
    if (cursor.peek() == u'.') {
        cursor.next();
        while (isDecimalDigit(cursor.peek())) {
            takeDigit(cursor.peek());
            --exponent;
            cursor.next();
        }
    }
    if (!anyDigit)
        return {};

    const char16_t marker = cursor.peek();
    if (marker == u'e' || marker == u'E' || marker == u'd' || marker == u'D') {
        cursor.next();
        bool negativeExponent = false;
        if (cursor.peek() == u'+' || cursor.peek() == u'-') {
            negativeExponent = cursor.peek() == u'-';
            cursor.next();
        }
        // Saturate well before qint64 could overflow; such exponents end in 0 or
        // infinity anyway.
        constexpr qint64 exponentCap = 1'000'000'000'000;
        qint64 written = 0;
        while (isDecimalDigit(cursor.peek())) {
            if (written < exponentCap)
                written = written * 10 + (cursor.peek() - u'0');
            cursor.next();
        }
        exponent += negativeExponent ? -written : written;
    }

    while (!significant.empty() && significant.back() == '0') {
        significant.pop_back();
        ++exponent;
    }
    return parts;
}

double readDecimal(Cursor &cursor)
{
    const auto [negative, significant, exponent] = readDecimalParts(cursor);
    if (significant.empty())
        return 0;

    const double infinity = std::numeric_limits<double>::infinity();
    // The value lies in [10^(magnitude-1), 10^magnitude).
    const qint64 magnitude = qint64(significant.size()) + exponent;
    if (magnitude > 310)
        return negative ? -infinity : infinity;
    if (magnitude < -330)
        return 0;

    const std::string text = significant + 'e' + std::to_string(exponent);
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        value = magnitude > 0 ? infinity : 0.0;
    return negative ? -value : value;
}

// A whole number is read with integers only: a double holds no more than 53 bits,
// so two codes past 2^53 would otherwise read alike.
constexpr quint64 maxMagnitude = quint64(1) << 63; // of a negative value; one less if positive

std::optional<quint64> wholeInBase(Cursor &cursor, int base)
{
    quint64 value = 0;
    bool inRange = true;
    for (int digit = digitValue(cursor.peek()); digit >= 0 && digit < base;
         digit = digitValue(cursor.peek())) {
        if (value > (maxMagnitude - 1 - quint64(digit)) / quint64(base))
            inRange = false;
        else
            value = value * quint64(base) + quint64(digit);
        cursor.next();
    }
    return inRange ? std::optional<quint64>(value) : std::nullopt;
}

// significant × 10^exponent, rounded half to even; nullopt past limit.
std::optional<quint64> roundedDecimal(const std::string &significant, qint64 exponent,
                                      quint64 limit)
{
    if (significant.empty())
        return 0;
    const qint64 wholeDigits = qint64(significant.size()) + exponent;
    if (wholeDigits > 20)
        return std::nullopt;
    quint64 value = 0;
    for (qint64 i = 0; i < wholeDigits; ++i) {
        const quint64 digit
            = i < qint64(significant.size()) ? quint64(significant[size_t(i)] - '0') : 0;
        if (value > (limit - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    // The digits after the point: the first decides, a tie goes to the even side.
    // Trailing zeros are gone, so any digit after a 5 makes it more than a half.
    const qint64 firstDropped = std::max<qint64>(wholeDigits, 0);
    const bool dropsSome = firstDropped < qint64(significant.size());
    if (wholeDigits < 0 || !dropsSome)
        return value;
    const char first = significant[size_t(firstDropped)];
    const bool more = firstDropped + 1 < qint64(significant.size());
    if (first > '5' || (first == '5' && (more || value % 2 == 1))) {
        if (value == limit)
            return std::nullopt;
        ++value;
    }
    return value;
}
// Past the "&": the base its letter names, 0 for a letter that names none.
int readRadix(Cursor &cursor)
{
    const char16_t radix = cursor.peek();
    cursor.next();
    return radix == u'h' || radix == u'H' ? 16 : radix == u'o' || radix == u'O' ? 8 : 0;
}
} // namespace

double readNumber(QStringView text)
{
    Cursor cursor(text);
    if (cursor.peek() != u'&')
        return readDecimal(cursor);
    cursor.next();
    const int base = readRadix(cursor);
    return base == 0 ? 0 : readInBase(cursor, base);
}

namespace {
// The value of a text in one of the plain forms nearly every code takes: digits
// with an optional minus sign, "&H" and hex digits, or a text that cannot
// begin a number at all, which reads as 0. Nullopt for any other text, which
// takes the whole reading.
std::optional<qint64> plainWholeNumber(QStringView text)
{
    if (text.isEmpty())
        return 0;
    const char16_t first = text[0].unicode();
    if (first == u'&') {
        // Up to fifteen digits stay below 2^60.
        if (text.size() < 3 || text.size() > 17 || (text[1] != u'H' && text[1] != u'h'))
            return std::nullopt;
        qint64 value = 0;
        for (qsizetype i = 2; i < text.size(); ++i) {
            const int digit = digitValue(text[i].unicode());
            if (digit < 0)
                return std::nullopt;
            value = value * 16 + digit;
        }
        return value;
    }
    const bool negative = first == u'-';
    if (!negative && !isDecimalDigit(first)) {
        const bool mayBeginANumber
            = first == u'+' || first == u'.' || first == u' ' || first == u'\t' || first == u'\n';
        return mayBeginANumber ? std::nullopt : std::optional<qint64>(0);
    }
    // Up to eighteen digits stay below 10^18.
    const qsizetype from = negative ? 1 : 0;
    if (text.size() == from || text.size() - from > 18)
        return std::nullopt;
    qint64 value = 0;
    for (qsizetype i = from; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (!isDecimalDigit(c))
            return std::nullopt;
        value = value * 10 + (c - u'0');
    }
    return negative ? -value : value;
}
} // namespace

std::optional<qint64> readWholeNumber(QStringView text)
{
    if (const auto plain = plainWholeNumber(text))
        return plain;
    Cursor cursor(text);
    if (cursor.peek() == u'&') {
        cursor.next();
        const int base = readRadix(cursor);
        if (base == 0)
            return 0;
        const auto value = wholeInBase(cursor, base);
        return value ? std::optional<qint64>(qint64(*value)) : std::nullopt;
    }
    const DecimalParts parts = readDecimalParts(cursor);
    const quint64 limit = parts.negative ? maxMagnitude : maxMagnitude - 1;
    const auto magnitude = roundedDecimal(parts.significant, parts.exponent, limit);
    if (!magnitude)
        return std::nullopt;
    // The magnitude of the smallest value has no positive counterpart.
    return parts.negative ? qint64(0 - *magnitude) : qint64(*magnitude);
}

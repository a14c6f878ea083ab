/*
 * Reads the number at the start of a text, in decimal or after &H or &O, and stops at the first
 * character that does not fit; a text that starts with no number gives 0. One Cursor is passed
 * along, so each reader goes on where the last one stopped, with blanks inside a number skipped:
 * "1 234" is 1234. Whole numbers are the same reading, rounded and held to the range of qint64.
 */
#include "catalogue/NumberReading.h"

#include <charconv>
#include <cmath>
#include <limits>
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

    // May be called at the end, as readNumber does for a lone "&"; peek() then still gives U+0000.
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

double readDecimal(Cursor &cursor)
{
    bool negative = false;
    if (cursor.peek() == u'+' || cursor.peek() == u'-') {
        negative = cursor.peek() == u'-';
        cursor.next();
    }

    // The value is significant × 10^exponent; leading zeros are dropped as read.
    std::string significant;
    qint64 exponent = 0;
    bool anyDigit = false;
    const auto takeDigit = [&](char16_t c) {
        anyDigit = true;
        // A dropped zero still counts as a digit read, so "0" is told apart from no number.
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
            // Counts dropped zeros too: ".05" becomes 5 with exponent -2.
            --exponent;
            cursor.next();
        }
    }
    if (!anyDigit)
        return 0;

    const char16_t marker = cursor.peek();
    // A marker without digits after it changes nothing: "12e" is 12, and "1d3" is 1000.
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
            // Digits past the cap are still consumed, only no longer added.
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
    if (significant.empty())
        return 0;

    const double infinity = std::numeric_limits<double>::infinity();
    // The value lies in [10^(magnitude-1), 10^magnitude).
    const qint64 magnitude = qint64(significant.size()) + exponent;
    // "12.5" is 125 with exponent -1, so its magnitude is 2. Both bounds lie outside what a double
    // can hold; values near its limits are left to from_chars.
    if (magnitude > 310)
        return negative ? -infinity : infinity;
    if (magnitude < -330)
        return 0;

    const std::string text = significant + 'e' + std::to_string(exponent);
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars leaves value untouched here, so the magnitude tells overflow from underflow.
    if (result.ec == std::errc::result_out_of_range)
        value = magnitude > 0 ? infinity : 0.0;
    return negative ? -value : value;
}
} // namespace

// A sign is read only in decimal: "-&H1F" gives 0.
double readNumber(QStringView text)
{
    Cursor cursor(text);
    if (cursor.peek() != u'&')
        return readDecimal(cursor);
    cursor.next();
    const char16_t radix = cursor.peek();
    cursor.next();
    if (radix == u'h' || radix == u'H')
        return readInBase(cursor, 16);
    if (radix == u'o' || radix == u'O')
        return readInBase(cursor, 8);
    return 0;
}

qint64 readWholeNumber(QStringView text)
{
    const double value = readNumber(text);
    if (std::isnan(value))
        return 0;
    double rounded = std::floor(value);
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. For an infinity
    // the fraction is NaN, both tests fail, and the limits below catch it.
    const double fraction = value - rounded;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(rounded, 2.0) != 0.0))
        rounded += 1.0;
    // The largest qint64 has no exact double, so the upper test includes 2^63 itself, while -2^63
    // still converts. Casting a value outside the range would be undefined.
    constexpr double limit = 9223372036854775808.0; // 2^63
    if (rounded >= limit)
        return std::numeric_limits<qint64>::max();
    if (rounded < -limit)
        return std::numeric_limits<qint64>::min();
    return qint64(rounded);
}

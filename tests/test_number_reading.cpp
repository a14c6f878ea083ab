/*
 * Feeds texts to readNumber, which gives a double, and to readWholeNumber, which gives a 64-bit
 * integer or nothing, and compares the results exactly. Each test walks a table of texts and
 * expected values and names the current text in a trace, so a failure shows its row. The first
 * tables pin the lenient grammar: blanks, tabs and line feeds are skipped, &H and &O open
 * hexadecimal and octal, and reading ends at the first character that does not fit. The later ones
 * pin rounding of halves to even, the limits of double and exactness across the qint64 range.
 */
#include "rules/NumberReading.h"

#include <QString>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace {
// Row of the two readNumber tables. The whole-number tests declare their own rows, because their
// expected value may also be absent.
struct NumberCase
{
    QString text;
    double expected;
};

// Expected past the largest double, with the sign kept: "-1e400" reads as minus infinity.
constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr qint64 largest = std::numeric_limits<qint64>::max();
// Lies one further from zero than largest does, so "-9223372036854775808" has a value while the
// same digits without the sign have none.
constexpr qint64 smallest = std::numeric_limits<qint64>::min();

QString repeated(QChar c, qsizetype count)
{
    return QString(count, c);
}
} // namespace

TEST(NumberReading, ReadsTheLenientForms)
{
    // "&H12C" is 1*256 + 2*16 + 12 = 300, while "&H12G" ends at the G and leaves 1*16 + 2 = 18. An
    // exponent without digits is dropped, so "1e+" is 1, and D serves as an exponent letter like
    // E.
    const NumberCase cases[] = {
        // plain and ignored characters
        {"300", 300},
        {" 3 0 0 ", 300},
        {"1\t2\n3", 123},
        {"\n\t 42", 42},
        {"12\r34", 12}, // a carriage return is not ignored
        // hexadecimal and octal
        {"&H12C", 300},
        {"&h12c", 300},
        {"& H 1\t2\nC", 300},
        {"&H12G", 18},
        {"&H8000", 32768},
        {"&HFFFF", 65535},
        {"&H7FFFFFFF", 2147483647.0},
        {"&HFFFFFFFF", 4294967295.0},
        {"&O17", 15},
        {"&o777", 511},
        {"&O19", 1},
        {"&O8", 0},
        {"&H", 0},
        {"&", 0},
        {"&X12", 0},
        {"-&H10", 0},
        // sign, fraction, exponent
        {"-42", -42},
        {"+7", 7},
        {"- 4 2", -42},
        {"1.5", 1.5},
        {".5", 0.5},
        {"5.", 5},
        {"-0.25", -0.25},
        {"0.1", 0.1},
        {"1e3", 1000},
        {"1E+3", 1000},
        {"25e-2", 0.25},
        {"1D3", 1000},
        {"2d-1", 0.2},
        {"1.5e1x", 15},
        {"1 e 2", 100},
        {"1e", 1},
        {"1e+", 1},
        {"1e-x", 1},
        {"1.2.3", 1.2},
        // not a number, or trailing junk
        {"", 0},
        {"   ", 0},
        {"300abc", 300},
        {"1,5", 1},
        {"$12C", 0},
        {"abc", 0},
        {"cm_Foo", 0},
        {"-", 0},
        {".", 0},
        {"+.e5", 0},
        {"e5", 0},
        {"0", 0},
        {"0000", 0},
        {"0e999", 0},
    };
    for (const NumberCase &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // The comparison has no tolerance: "0.1" must read as the very double the compiler makes
        // of 0.1.
        EXPECT_EQ(readNumber(c.text), c.expected);
    }
}

TEST(NumberReading, HugeAndTinyValuesStayDefined)
{
    // Neither digits nor exponent may overflow on the way: a 1 with 400 zeros and "e-400" is
    // 10^400 * 10^-400 = 1, though the digits alone exceed a double. The 300 hexadecimal Fs and
    // the 400 octal sevens both stand for 2^1200 - 1, beyond the range that ends just below
    // 2^1024.
    const NumberCase cases[] = {
        {"1e400", infinity},
        {"-1e400", -infinity},
        {"1.8e308", infinity},
        {"1.7976931348623157e308", std::numeric_limits<double>::max()},
        {"1e-400", 0},
        {"1e-330", 0},
        {"1e99999999999999999999999999", infinity},
        {"1e-99999999999999999999999999", 0},
        {repeated(u'9', 400), infinity},
        {"0." + repeated(u'0', 400) + "1", 0},
        // the exponent and the position of the point must cancel exactly
        {"1" + repeated(u'0', 400) + "e-400", 1},
        {"0." + repeated(u'0', 400) + "1e401", 1},
        {"&H" + repeated(u'F', 300), infinity},
        {"&O" + repeated(u'7', 400), infinity},
        {repeated(u'1', 1'000'000), infinity},
        {repeated(u' ', 1'000'000) + "7", 7},
    };
    for (const NumberCase &c : cases) {
        // Cut to 40 characters, since some texts hold a million.
        SCOPED_TRACE(c.text.left(40).toStdString());
        EXPECT_EQ(readNumber(c.text), c.expected);
    }
}

TEST(NumberReading, WholeNumbersRoundHalvesToEven)
{
    const struct
    {
        QString text;
        // A text without a number expects 0, not an empty optional; "" and "abc" are such rows.
        std::optional<qint64> expected;
    } cases[] = {
        {"2.5", 2},        {"3.5", 4},      {"-2.5", -2},
        {"-3.5", -4},      {"0.5", 0},      {"1.5", 2},
        {"-0.5", 0},       {"2.4999", 2},   {"2.5001", 3},
        {"-2.5001", -3},   {"-0.4", 0},     {"0.05", 0},
        {"7", 7},          {"300abc", 300}, {"&H8000", 32768},
        {"&HFFFF", 65535}, {"&O17", 15},    {"1e18", 1'000'000'000'000'000'000},
        {"25e-1", 2},      {"1 5e-1", 2},   {"", 0},
        {"abc", 0},        {"1e-400", 0},   {"0e87", 0},
        {"-0.0e999", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.left(40).toStdString());
        EXPECT_EQ(readWholeNumber(c.text), c.expected);
    }
}

// The forms nearly every code takes, at the edges where a longer reading takes over.
TEST(NumberReading, PlainCodesReadAsTheirValue)
{
    // Length alone must not decide: the long runs of leading zeros still read as 42 and 1. A
    // fraction is rounded, not cut off, so ".6" gives 1 while the tie ".5" goes to the even 0.
    // U+0661, a digit one outside ASCII, counts as no digit.
    const struct
    {
        QString text;
        std::optional<qint64> expected;
    } cases[] = {
        {"0", 0},
        {"-0", 0},
        {"-", 0},
        {"+", 0},
        {"+5", 5},
        {"007", 7},
        {"-524", -524},
        {"999999999999999999", 999'999'999'999'999'999},
        {"-999999999999999999", -999'999'999'999'999'999},
        {"0000000000000000000000042", 42},
        {"-0000000000000000000000042", -42},
        {"12 3", 123},
        {"12x", 12},
        {"-12x", -12},
        {"\t12", 12},
        {" -12", -12},
        {"\n7", 7},
        {".5", 0},
        {".6", 1},
        {"&H", 0},
        {"&h1f", 31},
        {"&HFFFFFFFFFFFFFFF", 0xFFF'FFFF'FFFF'FFFF},
        {"&H1000000000000000", 0x1000'0000'0000'0000},
        {"&H000000000000000000001", 1},
        {"&H12G", 18},
        {"&H 1 2", 18},
        {"&O17", 15},
        {"&X1", 0},
        {"cm_Copy", 0},
        {"em_user", 0},
        {"x1", 0},
        {QString::fromUtf16(u"\u0661"), 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(readWholeNumber(c.text), c.expected);
    }
}

// Codes past 2^53 differ in digits a double cannot hold; a value past the
// range is no code rather than the nearest end of it.
TEST(NumberReading, WholeNumbersAreExactAcrossTheRangeAndNoneOutsideIt)
{
    // 2^53 is 9007199254740992, so the odd number after it shows whether a double was used on the
    // way. Likewise 0.50000000000000000000001 would collapse to 0.5 and round to 0 instead of 1.
    // Rounding comes before the range check: 9223372036854775807.5 ties to the even ...808, which
    // no longer fits, whereas -9223372036854775808.5 ties back to ...808 and does.
    const struct
    {
        QString text;
        std::optional<qint64> expected;
    } cases[] = {
        {"9007199254740993", 9'007'199'254'740'993},
        {"&H20000000000001", 9'007'199'254'740'993},
        {"&h20000000000001", 9'007'199'254'740'993},
        {"9007199254740993.5", 9'007'199'254'740'994},
        {"9007199254740992.5", 9'007'199'254'740'992},
        {"0.50000000000000000000001", 1},
        {"-0.50000000000000000000001", -1},
        {"9223372036854775807", largest},
        {"&H7FFFFFFFFFFFFFFF", largest},
        {"&O777777777777777777777", largest},
        {"922337203685477580.7e1", largest},
        {"9223372036854775806.5", 9'223'372'036'854'775'806},
        {"-9223372036854775808", smallest},
        {"-9223372036854775808.5", smallest},
        {"9223372036854775807.5", std::nullopt},
        {"9223372036854775808", std::nullopt},
        {"-9223372036854775809", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"&H8000000000000000", std::nullopt},
        {"&HFFFFFFFFFFFFFFFF", std::nullopt},
        {"&O1000000000000000000000", std::nullopt},
        {"1e19", std::nullopt},
        {"1e400", std::nullopt},
        {"-1e400", std::nullopt},
        {"&H" + repeated(u'F', 300), std::nullopt},
        {repeated(u'1', 1'000'000), std::nullopt},
        {"0." + repeated(u'0', 400) + "1e401", 1},
        {"1" + repeated(u'0', 400) + "e-400", 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.left(40).toStdString());
        EXPECT_EQ(readWholeNumber(c.text), c.expected);
    }
}

// The lenient number reading of command codes, on any text.

#include "rules/NumberReading.h"

#include <QString>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {
[[noreturn]] void fail(const char *what, const QString &text)
{
    std::fprintf(stderr, "finding: %s\n%s\n", what, qPrintable(text.toUtf8().toPercentEncoding()));
    std::abort();
}

bool ignored(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool sameValue(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

// What a plain whole number reads as, found with the standard library's integer
// reading: "&H" or "&O" and digits, or decimal digits that no fraction or exponent
// follows. Nothing (nullopt) for the other forms; an optional holding nullopt for
// a value outside the range.
std::optional<std::optional<qint64>> integerModel(const QString &bare)
{
    const std::string text = bare.toStdString();
    std::optional<qint64> outside;
    if (text.size() >= 1 && text[0] == '&') {
        const char radix = text.size() > 1 ? char(std::tolower(text[1])) : '\0';
        if (radix != 'h' && radix != 'o')
            return std::optional<qint64>(0);
        const int base = radix == 'h' ? 16 : 8;
        const char *first = text.data() + 2;
        const char *last = text.data() + text.size();
        quint64 value = 0;
        const auto result = std::from_chars(first, last, value, base);
        if (result.ptr == first)
            return std::optional<qint64>(0);
        if (result.ec == std::errc::result_out_of_range
            || value > quint64(std::numeric_limits<qint64>::max()))
            return outside;
        return std::optional<qint64>(qint64(value));
    }
    size_t digits = text.size() >= 1 && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    const size_t start = digits;
    while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits])))
        ++digits;
    if (digits == start
        || (digits < text.size() && text[digits] != '\0' && std::strchr(".eEdD", text[digits])))
        return std::nullopt;
    // from_chars takes a minus but no plus.
    const char *first = text.data() + (text[0] == '+' ? 1 : 0);
    qint64 value = 0;
    const auto result = std::from_chars(first, text.data() + digits, value);
    if (result.ec == std::errc::result_out_of_range)
        return outside;
    return std::optional<qint64>(value);
}

void check(const QString &text)
{
    const double value = readNumber(text);
    if (std::isnan(value))
        fail("the reading gave no number", text);

    // Ignored characters are ignored anywhere, so leaving them out changes nothing.
    QString bare;
    for (QChar c : text)
        if (!ignored(c))
            bare += c;
    if (!sameValue(readNumber(bare), value))
        fail("spaces, tabs or line feeds changed the value", text);
    if (bare.startsWith(QLatin1String("&H"), Qt::CaseInsensitive) && value < 0)
        fail("a hexadecimal value is negative", text);

    const std::optional<qint64> whole = readWholeNumber(text);
    if (const auto integer = integerModel(bare)) {
        if (whole != *integer)
            fail("a whole number is not read exactly", text);
        return;
    }
    // Fractions and exponents: the double is the value correctly rounded, which
    // tells where the range ends and, far from a half, the rounded value.
    constexpr double limit = 9223372036854775808.0; // 2^63
    const double size = std::fabs(value);
    if (size > limit * (1 + 1e-9) && whole)
        fail("a value outside the range reads as a code", text);
    if (size < limit * (1 - 1e-9) && !whole)
        fail("a value inside the range reads as no code", text);
    constexpr double exactUpTo = 4503599627370496.0; // 2^52
    if (size < exactUpTo && std::fabs(size - std::floor(size) - 0.5) > 1e-6
        && whole != qint64(std::nearbyint(value)))
        // The default rounding mode is to nearest with halves to even.
        fail("the whole number is not the value rounded", text);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const char *bytes = reinterpret_cast<const char *>(data);
    check(QString::fromUtf8(bytes, qsizetype(size)));
    // The same bytes as UTF-16 code units, lone surrogates and all.
    std::vector<char16_t> units(size / 2);
    if (!units.empty())
        std::memcpy(units.data(), data, units.size() * 2);
    check(QString(reinterpret_cast<const QChar *>(units.data()), qsizetype(units.size())));
    return 0;
}

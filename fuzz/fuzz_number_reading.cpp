// The lenient number reading of command codes, on any text.

#include "catalogue/NumberReading.h"

#include <QString>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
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

    const qint64 whole = readWholeNumber(text);
    constexpr double limit = 9223372036854775808.0; // 2^63
    if (value >= limit) {
        if (whole != std::numeric_limits<qint64>::max())
            fail("a value above the range does not saturate", text);
    } else if (value < -limit) {
        if (whole != std::numeric_limits<qint64>::min())
            fail("a value below the range does not saturate", text);
    } else if (whole != qint64(std::nearbyint(value))) {
        // The default rounding mode is to nearest with halves to even.
        fail("the whole number is not the value rounded half to even", text);
    }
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

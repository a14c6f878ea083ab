// The caption between a line's double quotes, the classification of menu
// lines, and putting a new caption into a kept line.

#include "rules/MenuLine.h"

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>

namespace {
// Percent-encoding keeps control characters and line ends in the input from breaking up the
// report; the abort makes the fuzzer record the input as a crash.
[[noreturn]] void fail(const char *what, const QString &line, const QString &caption = QString())
{
    std::fprintf(stderr, "finding: %s\nline: %s\ncaption: %s\n", what,
                 qPrintable(line.toUtf8().toPercentEncoding()),
                 qPrintable(caption.toUtf8().toPercentEncoding()));
    std::abort();
}

// Only a to z move, each down by 32, so q (113) becomes Q (81). QString::toUpper would also change
// other letters, and even the length, as ß becomes SS.
QString asciiUpper(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    return out;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider provider(data, size);
    // The string ends at a backslash followed by another character, or at the end of the data, so
    // the fuzzer itself can move the border between line and caption.
    const QString line = QString::fromStdString(provider.ConsumeRandomLengthString());
    const QString caption = QString::fromStdString(provider.ConsumeRemainingBytesAsString());

    const QString quoted = GetQuotedCaption(line);
    if (quoted.contains(u'"'))
        fail("a caption holds a double quote", line);
    // An empty caption is contained in any line, so the first test passes it; without a quote in
    // the line, only an empty one is allowed.
    if (!line.contains(quoted) || (!line.contains(u'"') && !quoted.isEmpty()))
        fail("a caption that is not taken from between the quotes", line);

    // Blanks around a line and the case of its ASCII letters never change its kind.
    const MenuLineKind kind = classifyMenuLine(line);
    if (classifyMenuLine(QStringLiteral(" \t ") + line + QStringLiteral("\t \t")) != kind)
        fail("blanks around the line change its kind", line);
    if (classifyMenuLine(asciiUpper(line)) != kind)
        fail("capitals change the line's kind", line);

    const auto replaced = replaceQuotedCaption(line, caption);
    if (replaced.has_value() != (line.count(u'"') >= 2))
        fail("a caption is put into a line without a pair of quotes, or not into one with a pair",
             line, caption);
    // A caption with a quote of its own is left out, since a caption that is read never holds one.
    if (replaced && !caption.contains(u'"') && GetQuotedCaption(*replaced) != caption)
        fail("the new caption does not read back", line, caption);
    // Everything outside the caption must survive too: putting A back into POPUP "A" x has to give
    // exactly that line.
    if (replaced && replaceQuotedCaption(line, quoted) != line)
        fail("putting back the same caption changes the line", line);
    return 0;
}

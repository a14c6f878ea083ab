/*
 * Splits a command list line of the form name=code;description and turns a code into a key that
 * sorts as text.
 */
#include "rules/IncLine.h"

#include "rules/CommandWord.h"

#include <QStringView>
#include <algorithm>

namespace {
bool isDecimalDigit(QChar c)
{
    // QChar::isDigit would also take the digits of other scripts.
    return c >= u'0' && c <= u'9';
}
} // namespace

IncLine splitIncLine(const QString &line)
{
    const QStringView text = stripSpaces(line);
    if (!text.startsWith(u"cm_", Qt::CaseInsensitive))
        return {IncLineKind::NotCommand, {}, {}, {}};

    const qsizetype equals = text.indexOf(u'=');
    const qsizetype semicolon = text.indexOf(u';');
    // A missing semicolon is -1, so this one comparison covers both its absence and its standing
    // before the "=".
    if (equals < 0 || semicolon < equals)
        return {IncLineKind::Malformed, {}, {}, {}};

    return {IncLineKind::Command, stripSpaces(text.first(equals)).toString(),
            stripSpaces(text.sliced(equals + 1, semicolon - equals - 1)).toString(),
            stripSpaces(text.sliced(semicolon + 1)).toString()};
}

QString paddedCode(const QString &code)
{
    const QStringView text = QStringView(code).trimmed();
    if (text.isEmpty() || !std::all_of(text.begin(), text.end(), isDecimalDigit))
        return QStringLiteral("z") + text.toString();

    // The last digit stays, so "000" gives "0" and then "00000000".
    qsizetype firstKept = 0;
    while (firstKept < text.size() - 1 && text[firstKept] == u'0')
        ++firstKept;
    const QStringView digits = text.sliced(firstKept);
    // "42" becomes "00000042"; nine digits or more get no padding.
    return QString(std::max<qsizetype>(0, 8 - digits.size()), u'0') + digits.toString();
}

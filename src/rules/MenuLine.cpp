#include "rules/MenuLine.h"

#include <string_view>

namespace {
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// The keywords are plain ASCII, so only ASCII letters are folded: a letter that
// merely folds to one of theirs (the Kelvin sign, the long s) is no keyword.
char16_t foldedAscii(QChar c)
{
    const char16_t u = c.unicode();
    return u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u;
}

bool equalsKeyword(QStringView text, std::string_view keyword)
{
    if (text.size() != qsizetype(keyword.size()))
        return false;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (foldedAscii(text[i]) != char16_t(keyword[size_t(i)]))
            return false;
    return true;
}

bool startsWithKeyword(QStringView text, std::string_view keyword)
{
    return text.size() >= qsizetype(keyword.size())
        && equalsKeyword(text.first(qsizetype(keyword.size())), keyword);
}

// The first double quote from a position on; -1 for none.
qsizetype quoteFrom(QStringView line, qsizetype from)
{
    for (qsizetype at = from; at < line.size(); ++at)
        if (line[at] == u'"')
            return at;
    return -1;
}
} // namespace

QStringView trimBlanks(QStringView text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && isBlank(text[from]))
        ++from;
    while (to > from && isBlank(text[to - 1]))
        --to;
    return text.sliced(from, to - from);
}

MenuLineKind classifyMenuLine(QStringView raw)
{
    return classifyTrimmedMenuLine(trimBlanks(raw));
}

MenuLineKind classifyTrimmedMenuLine(QStringView line)
{
    if (line.isEmpty())
        return MenuLineKind::Other;
    // The first character tells which keywords could match; the separator, a
    // whole line, is tested before the command its first five letters begin.
    switch (foldedAscii(line.front())) {
    case u';':
        return MenuLineKind::Comment;
    case u'm':
        if (equalsKeyword(line, "menuitem separator"))
            return MenuLineKind::Separator;
        return startsWithKeyword(line, "menui") ? MenuLineKind::CommandItem : MenuLineKind::Other;
    case u's':
        return equalsKeyword(line, "startmenu") ? MenuLineKind::StartMenu : MenuLineKind::Other;
    case u'h':
        return equalsKeyword(line, "help_break") ? MenuLineKind::HelpBreak : MenuLineKind::Other;
    case u'p':
        return startsWithKeyword(line, "popup") ? MenuLineKind::PopupStart : MenuLineKind::Other;
    case u'e':
        return startsWithKeyword(line, "end_p") ? MenuLineKind::PopupEnd : MenuLineKind::Other;
    default:
        return MenuLineKind::Other;
    }
}

QStringView commentText(QStringView raw)
{
    const qsizetype semicolon = raw.indexOf(u';');
    return semicolon < 0 ? QStringView() : raw.sliced(semicolon + 1);
}

QString GetQuotedCaption(QStringView line)
{
    const qsizetype open = quoteFrom(line, 0);
    if (open < 0)
        return {};
    const qsizetype close = quoteFrom(line, open + 1);
    return (close < 0 ? line.sliced(open + 1) : line.sliced(open + 1, close - open - 1)).toString();
}

QString captionOf(QString text)
{
    return text.replace(u'"', u'\'');
}

std::optional<QString> replaceQuotedCaption(const QString &line, const QString &caption)
{
    const qsizetype open = line.indexOf(u'"');
    if (open < 0)
        return std::nullopt;
    const qsizetype close = line.indexOf(u'"', open + 1);
    if (close < 0)
        return std::nullopt;
    return line.first(open + 1) + caption + line.sliced(close);
}

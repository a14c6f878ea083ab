#include "rules/MenuLine.h"

#include <string_view>

namespace {
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// The keywords are plain ASCII, so only ASCII letters are folded: a letter that
// merely folds to one of theirs (the Kelvin sign, the long s) is no keyword.
bool equalsKeyword(QStringView text, std::string_view keyword)
{
    if (text.size() != qsizetype(keyword.size()))
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t c = text[i].unicode();
        if (c >= u'A' && c <= u'Z')
            c += u'a' - u'A';
        if (c != char16_t(keyword[size_t(i)]))
            return false;
    }
    return true;
}

struct Rule
{
    std::string_view keyword;
    bool wholeLine;
    MenuLineKind kind;
};

// The first rule that matches wins, so the whole-line tests come first.
constexpr Rule rules[] = {
    {"menuitem separator", true, MenuLineKind::Separator},
    {"startmenu", true, MenuLineKind::StartMenu},
    {"help_break", true, MenuLineKind::HelpBreak},
    {"popup", false, MenuLineKind::PopupStart},
    {"end_p", false, MenuLineKind::PopupEnd},
    {"menui", false, MenuLineKind::CommandItem},
};
} // namespace

QStringView trimBlanks(QStringView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

MenuLineKind classifyMenuLine(QStringView raw)
{
    const QStringView line = trimBlanks(raw);
    if (line.startsWith(u';'))
        return MenuLineKind::Comment;
    for (const Rule &rule : rules) {
        const qsizetype length = qsizetype(rule.keyword.size());
        const QStringView tested
            = rule.wholeLine || line.size() < length ? line : line.first(length);
        if (equalsKeyword(tested, rule.keyword))
            return rule.kind;
    }
    return MenuLineKind::Other;
}

QStringView commentText(QStringView raw)
{
    const qsizetype semicolon = raw.indexOf(u';');
    return semicolon < 0 ? QStringView() : raw.sliced(semicolon + 1);
}

QString GetQuotedCaption(QStringView line)
{
    const qsizetype open = line.indexOf(u'"');
    if (open < 0)
        return {};
    const qsizetype close = line.indexOf(u'"', open + 1);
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

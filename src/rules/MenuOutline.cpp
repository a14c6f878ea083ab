#include "rules/MenuOutline.h"

#include "rules/TextFile.h"

std::vector<OutlineItem> readMenuOutline(QStringView text, qsizetype *tail)
{
    std::vector<OutlineItem> items;
    // An item a line at most. Room never used is never touched, so it costs no
    // memory, where growing by copies would hold the items twice at the peak.
    items.reserve(lineCountEstimate(text));
    int openMenu = -1;
    int lineNumber = 0;
    // Where the lines that belong to the next item begin.
    qsizetype from = 0;
    forEachLine(text, [&](QStringView raw) {
        ++lineNumber;
        const qsizetype start = raw.data() - text.data();
        const LineSpan span{from, start, lineEndAfter(text, start + raw.size())};
        const QStringView line = trimBlanks(raw);
        const MenuLineKind kind = classifyMenuLine(line);
        switch (kind) {
        case MenuLineKind::Other:
            return true;
        case MenuLineKind::PopupEnd:
            // One with no menu open is a foreign line of the next item's.
            if (openMenu >= 0) {
                items[size_t(openMenu)].endSpan = span;
                openMenu = items[size_t(openMenu)].parent;
                from = span.next;
            }
            return true;
        default:
            break;
        }
        OutlineItem &item = items.emplace_back();
        item.kind = kind;
        item.parent = openMenu;
        item.lineNumber = lineNumber;
        item.span = span;
        from = span.next;
        if (kind == MenuLineKind::PopupStart || kind == MenuLineKind::CommandItem)
            item.caption = GetQuotedCaption(raw);
        else if (kind == MenuLineKind::Comment)
            item.caption = commentText(raw).toString();
        if (kind == MenuLineKind::CommandItem)
            item.line = line;
        if (kind == MenuLineKind::PopupStart)
            openMenu = int(items.size() - 1);
        return true;
    });
    if (tail)
        *tail = from;
    return items;
}

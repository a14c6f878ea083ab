/*
 * Turns the text of a menu file into numbered items in one forward pass. The reader skips lines
 * that make no item, tracks the open menus on a stack and hands out a single record that each step
 * overwrites, so callers copy what they keep. The outline and the count are both loops over that
 * reader.
 */
#include "rules/MenuOutline.h"

#include "rules/TextFile.h"

QString MenuItemLine::caption() const
{
    switch (kind) {
    case MenuLineKind::PopupStart:
    case MenuLineKind::CommandItem:
        return GetQuotedCaption(raw);
    case MenuLineKind::Comment:
        return commentText(raw).toString();
    default:
        return {};
    }
}

const MenuItemLine *MenuItemReader::next()
{
    while (m_at < m_text.size()) {
        const qsizetype start = m_at;
        const qsizetype end = lineEndFrom(m_text, start);
        m_at = lineEndAfter(m_text, end);
        // Counted before the skips below, so foreign lines keep their place in the numbering.
        ++m_read.lineNumber;
        const QStringView raw = m_text.sliced(start, end - start);
        const QStringView line = trimBlanks(raw);
        const MenuLineKind kind = classifyTrimmedMenuLine(line);
        if (kind == MenuLineKind::Other)
            continue;
        // One with no menu open is a foreign line of the next item's.
        if (kind == MenuLineKind::PopupEnd && m_open.empty())
            continue;
        m_read.kind = kind;
        m_read.raw = raw;
        m_read.line = line;
        // Skipped lines leave m_from alone and so join this item: with foreign text at 0 to 20 and
        // the item's line ending at 35, the span is {0, 20, 35}.
        m_read.span = {m_from, start, m_at};
        m_from = m_at;
        if (kind == MenuLineKind::PopupEnd) {
            m_read.item = m_open.back();
            m_open.pop_back();
        } else {
            m_read.item = m_items++;
        }
        // Read after the pop and before the push, so a menu's start and end both report the menu
        // around it, not itself.
        m_read.parent = m_open.empty() ? -1 : m_open.back();
        m_read.depth = int(m_open.size());
        if (kind == MenuLineKind::PopupStart)
            m_open.push_back(m_read.item);
        return &m_read;
    }
    return nullptr;
}

std::vector<OutlineItem> readMenuOutline(QStringView text, qsizetype *tail)
{
    std::vector<OutlineItem> items;
    // An item a line at most. Room never used is never touched, so it costs no
    // memory, where growing by copies would hold the items twice at the peak.
    items.reserve(lineCount(text));
    MenuItemReader reader(text);
    while (const MenuItemLine *read = reader.next()) {
        if (read->kind == MenuLineKind::PopupEnd) {
            // The number is also the index here, as every other line read appends one item.
            items[size_t(read->item)].endSpan = read->span;
            continue;
        }
        OutlineItem &item = items.emplace_back();
        item.kind = read->kind;
        item.caption = read->caption();
        if (read->kind == MenuLineKind::CommandItem)
            item.line = read->line;
        item.parent = read->parent;
        item.lineNumber = read->lineNumber;
        item.span = read->span;
    }
    if (tail)
        *tail = reader.tail();
    return items;
}

size_t menuItemCount(QStringView text)
{
    size_t count = 0;
    MenuItemReader reader(text);
    while (const MenuItemLine *read = reader.next())
        count += read->kind == MenuLineKind::PopupEnd ? 0 : 1;
    return count;
}

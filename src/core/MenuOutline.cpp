/*
 * One pass turns the lines into a flat list, with the index of the open menu as its only nesting
 * state; the parent links serve as the stack.
 */
#include "core/MenuOutline.h"

#include "core/TextFile.h"

std::vector<OutlineItem> readMenuOutline(QStringView text)
{
    std::vector<OutlineItem> items;
    int openMenu = -1;
    int lineNumber = 0;
    forEachLine(text, [&](QStringView raw) {
        // Counted before any line is skipped, so the numbers stay those of the text.
        ++lineNumber;
        const MenuLineKind kind = classifyMenuLine(raw);
        switch (kind) {
        case MenuLineKind::Other:
            return true;
        case MenuLineKind::PopupEnd:
            // Closing goes back to the enclosing menu, or to -1 from the top level.
            if (openMenu >= 0)
                openMenu = items[size_t(openMenu)].parent;
            return true;
        default:
            break;
        }
        OutlineItem item;
        item.kind = kind;
        item.parent = openMenu;
        item.lineNumber = lineNumber;
        if (kind == MenuLineKind::PopupStart || kind == MenuLineKind::CommandItem)
            item.caption = GetQuotedCaption(raw.toString());
        else if (kind == MenuLineKind::Comment)
            item.caption = commentText(raw).toString();
        if (kind == MenuLineKind::CommandItem)
            item.line = trimBlanks(raw).toString();
        items.push_back(std::move(item));
        // Only after the push, so the menu's own parent is the one around it.
        if (kind == MenuLineKind::PopupStart)
            openMenu = int(items.size() - 1);
        return true;
    });
    return items;
}

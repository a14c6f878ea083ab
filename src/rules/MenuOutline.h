#pragma once

#include "rules/MenuLine.h"

#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

// Where a line stands in the text: from the first of the blank and foreign
// lines before it, which belong to it, through its own line and its line end.
struct LineSpan
{
    qsizetype from = 0;
    qsizetype line = 0;
    qsizetype next = 0;
};

// A line of a menu text that makes an item, or the END_POPUP that closes a
// menu, as the reader meets it; its views are into the text read.
struct MenuItemLine
{
    // Never Other; PopupEnd for the END_POPUP that closes the menu `item`.
    MenuLineKind kind = MenuLineKind::Other;
    QStringView raw; // the line without its line end
    QStringView line; // the line without the blanks at its ends
    int item = 0; // the item's number in file order, from 0
    int parent = -1; // the number of the enclosing menu; -1 at the top level
    int depth = 0; // the menus around the item
    int lineNumber = 0; // from 1
    LineSpan span;

    // Menus and command items: the quoted caption of the line as read;
    // comments: the text after the ";"; the others none.
    QString caption() const;
};

// Reads the items of a menu text one at a time in file order, a menu before
// its contents, holding none of them: each can be made into what it stands for
// as it is read. An END_POPUP with no menu open is ignored; menus still open at
// the end close there. The text must outlive the reader.
class MenuItemReader
{
public:
    explicit MenuItemReader(QStringView text)
        : m_text(text)
    {
    }
    // The next item or menu end; nullptr at the end of the text.
    const MenuItemLine *next();
    // Once next() has given nullptr: where the lines after the last item begin.
    qsizetype tail() const { return m_from; }

private:
    QStringView m_text;
    qsizetype m_at = 0;
    // Where the lines that belong to the next item begin.
    qsizetype m_from = 0;
    int m_items = 0;
    // The numbers of the menus open, the innermost last.
    std::vector<int> m_open;
    MenuItemLine m_read;
};

// One item of a menu file, read by the line rules before any node is made.
struct OutlineItem
{
    MenuLineKind kind = MenuLineKind::Other; // never PopupEnd or Other
    // As MenuItemLine::caption gives it.
    QString caption;
    // Command items: the line without the blanks at its ends, a view into the
    // text read, which must outlive the items.
    QStringView line;
    int parent = -1; // the index of the enclosing menu; -1 at the top level
    int lineNumber = 0; // from 1
    LineSpan span;
    // Menus: their END_POPUP line; none for a menu still open at the end.
    std::optional<LineSpan> endSpan;
};

// The items of a menu text in file order, as MenuItemReader reads them.
// With tail given, it is where the lines after the last item's begin.
std::vector<OutlineItem> readMenuOutline(QStringView text, qsizetype *tail = nullptr);

// How many items a menu text holds.
size_t menuItemCount(QStringView text);

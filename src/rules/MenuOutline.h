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

// One item of a menu file, read by the line rules before any node is made.
struct OutlineItem
{
    MenuLineKind kind = MenuLineKind::Other; // never PopupEnd or Other
    // Menus and command items: the quoted caption of the line as read; comments:
    // the text after the ";".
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

// The items of a menu text in file order (a menu before its contents). An
// END_POPUP with no menu open is ignored; menus still open at the end close there.
// With tail given, it is where the lines after the last item's begin.
std::vector<OutlineItem> readMenuOutline(QStringView text, qsizetype *tail = nullptr);

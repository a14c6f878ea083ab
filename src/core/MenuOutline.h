#pragma once

#include "core/MenuLine.h"

#include <QString>
#include <QStringView>
#include <vector>

// One item of a menu file, read by the line rules before any node is made.
struct OutlineItem
{
    MenuLineKind kind = MenuLineKind::Other; // never PopupEnd or Other
    // Menus and command items: the quoted caption of the line as read; comments:
    // the text after the ";".
    QString caption;
    QString line; // command items: the line without the blanks at its ends
    int parent = -1; // the index of the enclosing menu; -1 at the top level
    int lineNumber = 0; // from 1
};

// The items of a menu text in file order (a menu before its contents). An
// END_POPUP with no menu open is ignored; menus still open at the end close there.
std::vector<OutlineItem> readMenuOutline(QStringView text);

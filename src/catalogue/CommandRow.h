#pragma once

#include "controls/ListControl.h"

#include <QString>

// Adds a row of the command list: its description and picture, the command's
// name, its code, and the code as the list sorts it.
ListControl::RowId addCommandRow(ListControl &list, const QString &description, int icon,
                                 const QString &name, const QString &code, const QString &padded);

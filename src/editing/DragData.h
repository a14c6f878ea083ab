#pragma once

#include "controls/ListControl.h"

#include <QMimeData>
#include <QString>
#include <optional>

// What a drag inside the window carries beside its text: the node of the tree
// or the row of the command list it started from. Each names this process, so
// that a drag from another copy of the program counts as text only.
namespace dragdata {
void setNode(QMimeData &data, const QString &key);
void setRow(QMimeData &data, ListControl::RowId row);
std::optional<QString> node(const QMimeData &data);
std::optional<ListControl::RowId> row(const QMimeData &data);
} // namespace dragdata

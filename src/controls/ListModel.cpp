/*
 * Answers the view's questions about cells and headers straight from the control's rows, columns,
 * palette and images. A view row is first turned into a position in m_rows through fromView, as
 * the filter and the order can make the two differ. Structural changes come in pairs: reset or
 * inserted is called with begin true, the rows change, then the same method is called with begin
 * false.
 */
#include "controls/ListModel.h"

#include "controls/ImageList.h"

QVariant ListModel::data(const QModelIndex &index, int role) const
{
    const int at = index.isValid() ? c->fromView(index.row()) : -1;
    if (at < 0 || at >= int(c->m_rows.size()))
        return {};
    const ListControl::Row &r = c->m_rows[size_t(at)];
    const int col = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (col == 0)
            return r.text;
        return col <= ListControl::cellCount ? r.cell(col).toString() : QString();
    case Qt::DecorationRole:
        if (col == 0 && c->m_images)
            if (auto icon = c->m_images->icon(r.icon))
                return *icon;
        return {};
    case Qt::ForegroundRole:
        // Cells start at column 1 but cellColours at 0, so column 3 reads cellColours[2]. An
        // invalid colour there means the cell has none of its own, and the row's colour is used.
        if (col > 0 && col <= ListControl::cellCount)
            if (const QColor &own = c->m_palette[r.cellColours[size_t(col - 1)]]; own.isValid())
                return own;
        return c->shownColour(c->m_palette[r.colour]);
    case Qt::ToolTipRole: {
        const QString tip = c->m_toolTips.value(r.id);
        return tip.isEmpty() ? QVariant() : QVariant(tip);
    }
    default:
        return {};
    }
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= int(c->m_columns.size()))
        return {};
    const ListControl::Column &col = c->m_columns[size_t(section)];
    if (role == Qt::DisplayRole)
        return col.caption;
    if (role == Qt::DecorationRole && col.icon > 0 && c->m_images)
        if (auto icon = c->m_images->icon(col.icon))
            return *icon;
    return {};
}

Qt::ItemFlags ListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == 0)
        f |= Qt::ItemIsEditable;
    return f;
}

void ListModel::reset(bool begin)
{
    if (begin) {
        // Told before the reset begins, while the row numbers the view knows still hold.
        c->tellChangedRows();
        beginResetModel();
    } else {
        endResetModel();
        accessibility::rowsChanged(c->widget());
    }
}

void ListModel::inserted(int at, bool begin)
{
    if (begin) {
        c->tellChangedRows();
        beginInsertRows({}, at, at);
    } else {
        endInsertRows();
        accessibility::rowsChanged(c->widget());
    }
}

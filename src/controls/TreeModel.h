#pragma once

#include "controls/TreeControl.h"

#include <QAbstractItemModel>

// The nodes as the view sees them: one column, an index's internal id is the
// node's slot in the control's storage.
class TreeModel : public QAbstractItemModel
{
public:
    enum Role {
        KeyRole = Qt::UserRole + 1,
        ColoursRole,
        GreyedRole,
        // The picture the node shows while it is the current node, in place of
        // its decoration; none when it shows its decoration then too.
        SelectedDecorationRole,
    };

    explicit TreeModel(TreeControl *control)
        : QAbstractItemModel(control)
        , c(control)
    {
    }

    const TreeControl::Node *nodeAt(const QModelIndex &index) const
    {
        if (!index.isValid())
            return nullptr;
        const auto at = index.internalId();
        return at < c->m_store.size() && c->m_store[at].alive ? &c->m_store[at] : nullptr;
    }
    int slotOf(const QModelIndex &index) const
    {
        return nodeAt(index) ? int(index.internalId()) : -1;
    }

    QModelIndex index(int row, int column, const QModelIndex &parent) const override
    {
        if (column != 0 || row < 0 || (parent.isValid() && !nodeAt(parent)))
            return {};
        const SlotRow &rows = c->siblings(slotOf(parent));
        if (row >= int(rows.size()))
            return {};
        return createIndex(row, 0, quintptr(rows[size_t(row)]));
    }
    QModelIndex parent(const QModelIndex &child) const override
    {
        const TreeControl::Node *n = nodeAt(child);
        return n ? c->indexOf(n->parent) : QModelIndex();
    }
    int rowCount(const QModelIndex &parent) const override
    {
        if (parent.column() > 0 || (parent.isValid() && !nodeAt(parent)))
            return 0;
        return int(c->siblings(slotOf(parent)).size());
    }
    int columnCount(const QModelIndex &) const override { return 1; }
    bool hasChildren(const QModelIndex &parent) const override { return rowCount(parent) > 0; }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        if (!nodeAt(index))
            return Qt::NoItemFlags;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    }

    QVariant data(const QModelIndex &index, int role) const override;
    QModelIndex make(int row, int at) const { return createIndex(row, 0, quintptr(at)); }

    // The control changes its storage between these; the model only tells.
    using QAbstractItemModel::beginInsertRows;
    using QAbstractItemModel::beginMoveRows;
    using QAbstractItemModel::beginRemoveRows;
    using QAbstractItemModel::beginResetModel;
    using QAbstractItemModel::endInsertRows;
    using QAbstractItemModel::endMoveRows;
    using QAbstractItemModel::endRemoveRows;
    using QAbstractItemModel::endResetModel;

private:
    TreeControl *c;
};

// Here rather than with the control: the model asks for it on every parent().
inline QModelIndex TreeControl::indexOf(int at) const
{
    if (at < 0 || m_resetPending)
        return {};
    return m_model->make(m_store[size_t(at)].row, at);
}

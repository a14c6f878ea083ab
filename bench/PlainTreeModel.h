/*
 * A read-only item model with one column and one top-level row, kept as a flat vector of nodes.
 * The caller builds the whole vector and hands it to replace(), which resets the views. From then
 * on index() stores a node's place in the vector as the internal id, and parent(), rowCount() and
 * data() reach the node through that id without searching.
 */
#pragma once

#include <QAbstractItemModel>
#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <initializer_list>
#include <vector>

// The floors' tree: one struct a node in a vector, an index's internal id the
// node's place in it, each picture a square of one colour.
class PlainTreeModel : public QAbstractItemModel
{
public:
    // The links are places in the vector. parent is negative for the top-level node, which must
    // come first, and row must equal the node's place in its parent's children, because parent()
    // builds its index from it.
    struct Node
    {
        QString text;
        int parent;
        int row;
        // The place of a colour in the list given to the constructor, from 0.
        int picture;
        int command; // the row of the list, or -1
        std::vector<int> children;
    };

    explicit PlainTreeModel(std::initializer_list<QColor> pictures)
    {
        for (const QColor &colour : pictures) {
            QPixmap picture(16, 16);
            picture.fill(colour);
            m_icons.emplace_back(picture);
        }
    }

    const std::vector<Node> &nodes() const { return m_nodes; }
    void replace(std::vector<Node> nodes)
    {
        // The swap must stay between these two calls: ids held from before would name other nodes
        // in the new vector.
        beginResetModel();
        m_nodes = std::move(nodes);
        endResetModel();
    }

    QModelIndex index(int row, int column, const QModelIndex &parent) const override
    {
        if (column != 0 || row < 0)
            return {};
        if (!parent.isValid())
            return row == 0 && !m_nodes.empty() ? createIndex(0, 0, quintptr(0)) : QModelIndex();
        const Node &p = m_nodes[parent.internalId()];
        return row < int(p.children.size()) ? createIndex(row, 0, quintptr(p.children[size_t(row)]))
                                            : QModelIndex();
    }
    QModelIndex parent(const QModelIndex &child) const override
    {
        if (!child.isValid())
            return {};
        const int up = m_nodes[child.internalId()].parent;
        return up < 0 ? QModelIndex() : createIndex(m_nodes[size_t(up)].row, 0, quintptr(up));
    }
    int rowCount(const QModelIndex &parent) const override
    {
        if (!parent.isValid())
            return m_nodes.empty() ? 0 : 1;
        return int(m_nodes[parent.internalId()].children.size());
    }
    int columnCount(const QModelIndex &) const override { return 1; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        const Node &n = m_nodes[index.internalId()];
        if (role == Qt::DisplayRole)
            return n.text;
        if (role == Qt::DecorationRole)
            return m_icons[size_t(n.picture)];
        return {};
    }

private:
    std::vector<Node> m_nodes;
    std::vector<QIcon> m_icons;
};

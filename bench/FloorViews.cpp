#include "FloorViews.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QIcon>
#include <QPixmap>
#include <QTableView>
#include <QTreeView>
#include <array>
#include <vector>

namespace {
QString readLatin1(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

// The text between the first pair of double quotes.
QString quoted(QStringView line)
{
    const qsizetype open = line.indexOf(u'"');
    const qsizetype close = open < 0 ? -1 : line.indexOf(u'"', open + 1);
    return close < 0 ? QString() : line.mid(open + 1, close - open - 1).toString();
}

template<typename Visit> void forEachLine(const QString &text, Visit visit)
{
    qsizetype from = 0;
    while (from < text.size()) {
        qsizetype end = text.indexOf(u'\n', from);
        if (end < 0)
            end = text.size();
        visit(QStringView(text).mid(from, end - from).trimmed());
        from = end + 1;
    }
}
} // namespace

// One struct a node; an index's internal id is the node's place in the vector.
class FloorTreeModel : public QAbstractItemModel
{
public:
    struct Node
    {
        QString text;
        int icon;
        int parent;
        int row;
        std::vector<int> children;
    };

    FloorTreeModel()
    {
        for (const QColor colour : {Qt::darkBlue, Qt::darkYellow, Qt::darkGreen, Qt::gray}) {
            QPixmap picture(16, 16);
            picture.fill(colour);
            m_icons.emplace_back(picture);
        }
    }

    void replace(std::vector<Node> nodes)
    {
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
            return m_icons[size_t(n.icon)];
        return {};
    }

private:
    std::vector<Node> m_nodes;
    std::vector<QIcon> m_icons;
};

class FloorTableModel : public QAbstractTableModel
{
public:
    using Row = std::array<QString, 3>;

    void replace(std::vector<Row> rows)
    {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }
    int rowCount(const QModelIndex &parent) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    int columnCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : 3; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        return m_rows[size_t(index.row())][size_t(index.column())];
    }

private:
    std::vector<Row> m_rows;
};

FloorTree::FloorTree()
    : m_model(std::make_unique<FloorTreeModel>())
    , m_view(std::make_unique<QTreeView>())
{
    m_view->setHeaderHidden(true);
    m_view->setUniformRowHeights(true);
    m_view->setModel(m_model.get());
    m_view->resize(400, 600);
    m_view->show();
}

FloorTree::~FloorTree() = default;

int FloorTree::open(const QString &path)
{
    std::vector<FloorTreeModel::Node> nodes;
    nodes.push_back({QStringLiteral("Total Commander Main Menu"), 0, -1, 0, {}});
    int menu = 0;
    auto add = [&](QString text, int icon) {
        const int at = int(nodes.size());
        std::vector<int> &siblings = nodes[size_t(menu)].children;
        nodes.push_back({std::move(text), icon, menu, int(siblings.size()), {}});
        nodes[size_t(menu)].children.push_back(at);
        return at;
    };
    forEachLine(readLatin1(path), [&](QStringView line) {
        if (line.startsWith(u"POPUP"))
            menu = add(quoted(line), 1);
        else if (line.startsWith(u"END_POPUP"))
            menu = menu > 0 ? nodes[size_t(menu)].parent : 0;
        else if (line.startsWith(u"MENUITEM SEPARATOR"))
            add(QString(32, u'-'), 3);
        else if (line.startsWith(u"MENUITEM"))
            add(quoted(line), 2);
    });
    const int count = int(nodes.size());
    m_model->replace(std::move(nodes));
    m_view->expand(m_model->index(0, 0, {}));
    return count;
}

FloorTable::FloorTable()
    : m_model(std::make_unique<FloorTableModel>())
    , m_view(std::make_unique<QTableView>())
{
    m_view->setModel(m_model.get());
    m_view->resize(500, 600);
    m_view->show();
}

FloorTable::~FloorTable() = default;

int FloorTable::load(const QString &path)
{
    std::vector<FloorTableModel::Row> rows;
    forEachLine(readLatin1(path), [&](QStringView line) {
        const qsizetype equals = line.indexOf(u'=');
        const qsizetype semicolon = line.indexOf(u';', equals + 1);
        if (line.startsWith(u'[') || equals < 0 || semicolon < 0)
            return;
        rows.push_back({line.mid(semicolon + 1).toString(), line.left(equals).toString(),
                        line.mid(equals + 1, semicolon - equals - 1).toString()});
    });
    const int count = int(rows.size());
    m_model->replace(std::move(rows));
    return count;
}

/*
 * Reads a menu file into a tree and a command list into a table, with no more work than splitting
 * lines and copying text. Both go through readLatin1 and forEachLine, collect their rows in a
 * local vector and hand it to a model in one replacement. Commands are not looked up and tree and
 * table know nothing of each other, so either can be used alone.
 */
#include "FloorViews.h"
#include "PlainTreeModel.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QIcon>
#include <QPixmap>
#include <QTableView>
#include <QTreeView>
#include <array>
#include <vector>

namespace {
// A file that cannot be opened reads as an empty text, so FloorTree::open then returns 1, the
// root, and FloorTable::load 0.
QString readLatin1(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

// The text between the first pair of double quotes.
QString quoted(QStringView line)
{
    // Unlike a missing character elsewhere in the line, a missing quote empties the whole result:
    // POPUP "File gives no caption.
    const qsizetype open = line.indexOf(u'"');
    const qsizetype close = open < 0 ? -1 : line.indexOf(u'"', open + 1);
    return close < 0 ? QString() : line.mid(open + 1, close - open - 1).toString();
}

// The views passed to visit point into text, so whatever is kept must be copied. Trimming takes
// off the indentation and the carriage return, which lets callers test how a line starts.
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

// The four colours stand in the order of the picture numbers that FloorTree::open uses: root 0,
// menu 1, separator 3 and command 2 between them.
class FloorTreeModel : public PlainTreeModel
{
public:
    FloorTreeModel()
        : PlainTreeModel({Qt::darkBlue, Qt::darkYellow, Qt::darkGreen, Qt::gray})
    {
    }
};

class FloorTableModel : public QAbstractTableModel
{
public:
    using Row = std::array<QString, 3>;

    // The swap lies between the reset signals, so that the view drops its old indexes and reads
    // the row count anew.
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
    // Spares the view from measuring the rows one by one.
    m_view->setUniformRowHeights(true);
    m_view->setModel(m_model.get());
    m_view->resize(400, 600);
    m_view->show();
}

// The view is declared after the model and is destroyed before it, here and in FloorTable.
FloorTree::~FloorTree() = default;

int FloorTree::open(const QString &path)
{
    std::vector<FloorTreeModel::Node> nodes;
    nodes.push_back({QStringLiteral("Total Commander Main Menu"), -1, 0, 0, -1, {}});
    int menu = 0;
    auto add = [&](QString text, int icon) {
        const int at = int(nodes.size());
        // This reference may dangle once push_back has moved the nodes, so the children are looked
        // up again below.
        std::vector<int> &siblings = nodes[size_t(menu)].children;
        nodes.push_back({std::move(text), menu, int(siblings.size()), icon, -1, {}});
        nodes[size_t(menu)].children.push_back(at);
        return at;
    };
    // "MENUITEM SEPARATOR" must be tested before "MENUITEM", or separators would become commands
    // with empty captions. An END_POPUP at the root stays there.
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
        // In "cm_Command00000=100;Description 00000" the signs are at 15 and 19, which leaves
        // "100" between them. The code stays text here.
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

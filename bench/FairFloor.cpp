/*
 * Reads a command list and a menu file into two plain Qt models shown side by side, and links them
 * by row number. loadList must run before open: it fills the table and builds the two hashes in
 * which open looks up the command of a menu line. open turns the lines into a flat vector of nodes
 * joined by indices, marks the table rows that the nodes refer to and then hands the vector to the
 * tree model. Names are hashed and compared with their case folded, by the same fold that
 * recognises the keywords.
 */
#include "FairFloor.h"
#include "PlainTreeModel.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>
#include <QSplitter>
#include <QTableView>
#include <QTreeView>
#include <QWidget>
#include <algorithm>
#include <array>
#include <vector>

namespace {
// Windows-1252 to UTF-16: the bytes 0x80 to 0x9F differ from Latin-1.
constexpr std::array<char16_t, 32> cp1252High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Built once, on first use. Bytes outside 0x80 to 0x9F stand for themselves; those inside are
// looked up with 0x80 taken off, so 0x85 takes entry 5.
const std::array<char16_t, 256> &cp1252()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        for (int b = 0; b < 256; ++b)
            t[size_t(b)] = b >= 0x80 && b < 0xA0 ? cp1252High[size_t(b - 0x80)] : char16_t(b);
        return t;
    }();
    return table;
}

// One byte gives one UTF-16 unit, so the text can be sized up front and filled in place. A file
// that cannot be opened reads as an empty text.
QString readCp1252(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    QString text(bytes.size(), Qt::Uninitialized);
    const auto &table = cp1252();
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    // The cast to uchar matters: where char is signed, a byte from 0x80 up would otherwise give a
    // negative index.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = table[uchar(bytes[i])];
    return text;
}

// Works on a single UTF-16 unit, with a short way for ASCII, which makes up the keywords, and Qt's
// case folding for the rest.
char16_t fold(char16_t c)
{
    if (c < 0x80)
        return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
    return QChar(c).toCaseFolded().unicode();
}

// Whether text begins with the lower-case ASCII word, in any case.
bool startsFolded(QStringView text, QStringView word)
{
    if (text.size() < word.size())
        return false;
    for (qsizetype i = 0; i < word.size(); ++i)
        if (fold(text[i].unicode()) != word[i].unicode())
            return false;
    return true;
}

bool equalsFolded(QStringView text, QStringView word)
{
    return text.size() == word.size() && startsFolded(text, word);
}

// Cuts spaces alone. A tab stays, and in front of a keyword it keeps the line from being
// recognised.
QStringView trimSpaces(QStringView s)
{
    qsizetype from = 0;
    qsizetype to = s.size();
    while (from < to && s[from] == u' ')
        ++from;
    while (to > from && s[to - 1] == u' ')
        --to;
    return s.mid(from, to - from);
}

// The text between the first two quotes. Without a closing quote it runs to the end of the line,
// and without an opening one it is empty.
QStringView caption(QStringView line)
{
    const qsizetype open = line.indexOf(u'"');
    if (open < 0)
        return {};
    const qsizetype close = line.indexOf(u'"', open + 1);
    return close < 0 ? line.mid(open + 1) : line.mid(open + 1, close - open - 1);
}

// A number in the given base, or -1 when the text is empty or holds another character.
int number(QStringView digits, int base)
{
    if (digits.isEmpty() || digits.size() > 9)
        return -1;
    int value = 0;
    for (const QChar c : digits) {
        // Folding lets hex digits come in either case. "3E8" in base 16 goes 3, then 3 * 16 + 14 =
        // 62, then 62 * 16 + 8 = 1000.
        const int d = c.isDigit() ? c.digitValue()
            : base == 16 && fold(c.unicode()) >= u'a' && fold(c.unicode()) <= u'f'
            ? fold(c.unicode()) - u'a' + 10
            : -1;
        if (d < 0 || d >= base)
            return -1;
        value = value * base + d;
    }
    return value;
}

// FNV-1a over folded UTF-16 units. Names that differ only in case get the same hash, without which
// byName would start at the wrong slot.
uint foldedHash(QStringView s)
{
    uint h = 2166136261u;
    for (const QChar c : s)
        h = (h ^ fold(c.unicode())) * 16777619u;
    return h;
}

// Carries the high bits down into the low ones, which are what the mask keeps. Unmixed, a list of
// even codes would start from even slots alone.
uint intHash(uint v)
{
    v ^= v >> 16;
    v *= 0x7feb352du;
    v ^= v >> 15;
    return v;
}

// Keep in step with the six colours that FairTreeModel hands on. Pictures comes last and so equals
// their number.
enum Picture { Root, ClosedMenu, Command, Separator, StartMenu, HelpBreak, Pictures };
} // namespace

class FairTreeModel : public PlainTreeModel
{
public:
    FairTreeModel()
        : PlainTreeModel(
            {Qt::darkBlue, Qt::darkYellow, Qt::darkGreen, Qt::gray, Qt::darkRed, Qt::darkCyan})
    {
    }
};

// The command list: description, name and code a row, with open-addressing
// hashes from the folded name and from the code to the row, and a mark a row.
class FairTableModel : public QAbstractTableModel
{
public:
    // What the open menu says of one row: the item that uses it, as an index into the nodes of
    // FairFloor::open, or -1 when the menu does not use it.
    struct Mark
    {
        QString caption;
        int node = -1;
        bool inMenu = false;
    };

    FairTableModel()
    {
        QPixmap picture(16, 16);
        picture.fill(Qt::darkGreen);
        m_inMenuIcon = QIcon(picture);
    }

    int load(const QString &path)
    {
        beginResetModel();
        m_rows.clear();
        const QString text = readCp1252(path);
        qsizetype from = 0;
        while (from < text.size()) {
            qsizetype end = text.indexOf(u'\n', from);
            if (end < 0)
                end = text.size();
            const QStringView line = QStringView(text).mid(from, end - from).trimmed();
            from = end + 1;
            // "cm_Command00919=1558;Description 00863" gives a name, the code 1558 and a
            // description. The semicolon is sought after the equals sign, so one inside the name
            // does no harm. Section headings in brackets and lines without both signs are passed
            // over.
            const qsizetype equals = line.indexOf(u'=');
            const qsizetype semicolon = line.indexOf(u';', equals + 1);
            if (line.startsWith(u'[') || equals < 0 || semicolon < 0)
                continue;
            // The views point into text, which ends with this call, so the row takes copies. A
            // code that is no number is stored as -1, and the row can then be found by name alone.
            m_rows.push_back({line.mid(semicolon + 1).toString(), line.left(equals).toString(),
                              number(line.mid(equals + 1, semicolon - equals - 1), 10)});
        }
        // data() reads both vectors at the same row, so they must have equal length before the
        // reset ends.
        m_marks.assign(m_rows.size(), Mark{});
        buildHashes();
        endResetModel();
        return int(m_rows.size());
    }

    // Walks on from the hashed slot until the name or an empty slot turns up. It ends because
    // buildHashes leaves at least half the slots empty. A load must have run first, even of an
    // empty list, as there are no slots until then.
    int byName(QStringView name) const
    {
        for (size_t at = foldedHash(name) & m_mask;; at = (at + 1) & m_mask) {
            const int row = m_names[at];
            if (row < 0)
                return -1;
            if (sameFolded(m_rows[size_t(row)].name, name))
                return row;
        }
    }
    // Takes the -1 that number() gives for unreadable text and finds nothing for it. In the loop
    // an empty slot holds -1 too, so one test serves both outcomes.
    int byCode(int code) const
    {
        if (code < 0)
            return -1;
        for (size_t at = intHash(uint(code)) & m_mask;; at = (at + 1) & m_mask) {
            const int row = m_codes[at];
            if (row < 0 || m_rows[size_t(row)].code == code)
                return row;
        }
    }

    void clearMarks() { std::fill(m_marks.begin(), m_marks.end(), Mark{}); }
    // A row used by several menu items keeps the last one marked, which in open is the last in
    // file order.
    void mark(int row, const QString &caption, int node)
    {
        m_marks[size_t(row)] = {caption, node, true};
    }
    // One signal covers the whole table instead of one a row. An empty table has no last row to
    // name, hence the test.
    void marksChanged()
    {
        if (!m_rows.empty())
            emit dataChanged(index(0, 0), index(int(m_rows.size()) - 1, 2));
    }
    int markedRows() const
    {
        return int(
            std::count_if(m_marks.begin(), m_marks.end(), [](const Mark &m) { return m.inMenu; }));
    }

    int rowCount(const QModelIndex &parent) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    int columnCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : 3; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        const Row &row = m_rows[size_t(index.row())];
        const bool inMenu = m_marks[size_t(index.row())].inMenu;
        switch (role) {
        case Qt::DisplayRole:
            return index.column() == 0 ? row.description
                : index.column() == 1  ? row.name
                                       : QString::number(row.code);
        case Qt::ForegroundRole:
            return inMenu ? QVariant(QColor(Qt::darkGreen)) : QVariant();
        case Qt::DecorationRole:
            return inMenu && index.column() == 0 ? QVariant(m_inMenuIcon) : QVariant();
        default:
            return {};
        }
    }

private:
    struct Row
    {
        QString description;
        QString name;
        int code;
    };

    static bool sameFolded(QStringView a, QStringView b)
    {
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i)
            if (fold(a[i].unicode()) != fold(b[i].unicode()))
                return false;
        return true;
    }

    // The capacity is a power of two, so that the mask can stand in for a remainder, and at least
    // twice the rows: 3000 rows need 6000 slots and get 8192, with the mask 8191.
    void buildHashes()
    {
        size_t capacity = 16;
        while (capacity < 2 * m_rows.size())
            capacity *= 2;
        m_mask = capacity - 1;
        m_names.assign(capacity, -1);
        m_codes.assign(capacity, -1);
        for (size_t r = 0; r < m_rows.size(); ++r) {
            // A repeated name gets a slot further along the same walk, so byName meets the
            // earliest row first.
            size_t at = foldedHash(m_rows[r].name) & m_mask;
            while (m_names[at] >= 0)
                at = (at + 1) & m_mask;
            m_names[at] = int(r);
            // The first row with a code keeps it. byCode can be asked while the table is still
            // filling, since the mask is set and the unused slots already hold -1.
            if (m_rows[r].code < 0 || byCode(m_rows[r].code) >= 0)
                continue;
            at = intHash(uint(m_rows[r].code)) & m_mask;
            while (m_codes[at] >= 0)
                at = (at + 1) & m_mask;
            m_codes[at] = int(r);
        }
    }

    std::vector<Row> m_rows;
    std::vector<Mark> m_marks;
    std::vector<int> m_names;
    std::vector<int> m_codes;
    size_t m_mask = 0;
    QIcon m_inMenuIcon;
};

FairFloor::FairFloor()
    : m_tree(std::make_unique<FairTreeModel>())
    , m_table(std::make_unique<FairTableModel>())
    , m_window(std::make_unique<QWidget>())
{
    auto *splitter = new QSplitter(m_window.get());
    m_view = new QTreeView(splitter);
    m_view->setHeaderHidden(true);
    m_view->setUniformRowHeights(true);
    m_view->setModel(m_tree.get());
    auto *table = new QTableView(splitter);
    table->setModel(m_table.get());
    auto *layout = new QHBoxLayout(m_window.get());
    layout->addWidget(splitter);
    m_window->resize(1000, 700);
    m_window->show();
}

// The window is declared after the models and so goes first, taking its views with it while the
// models still exist.
FairFloor::~FairFloor() = default;

// The table model with no view attached. The caller owns it; a file that cannot be read leaves it
// without rows.
std::unique_ptr<QAbstractItemModel> fairCommandList(const QString &path)
{
    auto list = std::make_unique<FairTableModel>();
    list->load(path);
    return list;
}

int FairFloor::loadList(const QString &path)
{
    return m_table->load(path);
}

int FairFloor::open(const QString &path)
{
    using Node = FairTreeModel::Node;
    const QString text = readCp1252(path);
    std::vector<Node> nodes;
    // A guess of one node for every 24 characters, which spares most of the regrowth; a wrong
    // guess changes nothing in the result.
    nodes.reserve(size_t(text.size() / 24) + 1);
    nodes.push_back({QStringLiteral("Total Commander Main Menu"), -1, 0, Root, -1, {}});
    int menu = 0;
    // Appends a child to the current menu and returns its index. The command is a row of the
    // table, or -1 for none, and not a command code.
    auto add = [&](QString caption, int picture, int command) {
        const int at = int(nodes.size());
        // Good only until push_back, which may move the nodes; that is why the parent's children
        // are looked up again afterwards.
        std::vector<int> &siblings = nodes[size_t(menu)].children;
        nodes.push_back({std::move(caption), menu, int(siblings.size()), picture, command, {}});
        nodes[size_t(menu)].children.push_back(at);
        return at;
    };
    // "$3E8", "&h3E8" and "1000" all ask for the code 1000; text that starts otherwise is taken as
    // a name.
    auto resolve = [&](QStringView command) {
        if (command.startsWith(u'$'))
            return m_table->byCode(number(command.mid(1), 16));
        if (startsFolded(command, u"&h"))
            return m_table->byCode(number(command.mid(2), 16));
        if (!command.isEmpty() && command[0].isDigit())
            return m_table->byCode(number(command, 10));
        return m_table->byName(command);
    };
    // The separator is tested before "menui", which it also begins with. A popup becomes the
    // current menu and an end goes back to its parent; an end too many stays at the root. Lines
    // that match nothing are dropped.
    auto line = [&](QStringView raw) {
        const QStringView test = trimSpaces(raw);
        if (equalsFolded(test, u"menuitem separator"))
            add(QString(32, u'-'), Separator, -1);
        else if (equalsFolded(test, u"startmenu"))
            add(QStringLiteral("STARTMENU"), StartMenu, -1);
        else if (equalsFolded(test, u"help_break"))
            add(QStringLiteral("HELP_BREAK"), HelpBreak, -1);
        else if (startsFolded(test, u"popup"))
            menu = add(caption(raw).toString(), ClosedMenu, -1);
        else if (startsFolded(test, u"end_p"))
            menu = menu > 0 ? nodes[size_t(menu)].parent : 0;
        else if (startsFolded(test, u"menui")) {
            // The last comma is the one that counts, since a caption may hold commas of its own.
            const int row = resolve(trimSpaces(raw.mid(raw.lastIndexOf(u',') + 1)));
            // An unresolved line is kept whole, to be written back as it was.
            add(row < 0 ? raw.toString() : caption(raw).toString(), Command, row);
        }
    };
    qsizetype from = 0;
    const qsizetype size = text.size();
    const QChar *chars = text.constData();
    while (from < size) {
        qsizetype end = from;
        while (end < size && chars[end] != u'\r' && chars[end] != u'\n')
            ++end;
        line(QStringView(chars + from, end - from));
        // A carriage return and line feed together end one line, either alone ends one too. In
        // "A\r\nB" the first line ends at 1 and the next starts at 3.
        from = end + (end + 1 < size && chars[end] == u'\r' && chars[end + 1] == u'\n' ? 2 : 1);
    }
    // The count and the marks are taken from the nodes here, as replace below moves them away.
    const int count = int(nodes.size());
    m_table->clearMarks();
    for (int n = 0; n < count; ++n)
        if (nodes[size_t(n)].command >= 0)
            m_table->mark(nodes[size_t(n)].command, nodes[size_t(n)].text, n);
    m_tree->replace(std::move(nodes));
    m_table->marksChanged();
    // Asked for after replace, so that the index belongs to the new tree.
    m_view->expand(m_tree->index(0, 0, {}));
    return count;
}

int FairFloor::markedRows() const
{
    return m_table->markedRows();
}

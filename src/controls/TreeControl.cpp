/*
 * Keeps a tree of keyed nodes in one flat vector of slots and shows it through a Qt model and
 * view. A call turns its key into a slot number through a hash index, edits the store, tells the
 * model, and for most edits emits a Change. Clearing opens a model reset that stays open until
 * settle(); meanwhile edits skip the row signals, and calls that need the view settle first.
 * Changes of look are collected and told in runs. Apart from parent and row, a list linked through
 * the slots keeps the order in which nodes were added, and freed slots are reused.
 */
#include "controls/TreeControl.h"

#include "controls/ItemEditing.h"
#include "controls/PostOnce.h"
#include "controls/TreeModel.h"
#include "controls/TreeViewWidget.h"
#include "controls/ViewAccessibility.h"
#include "controls/WorkProgress.h"
#include "rules/NodeKey.h"

#include <QHeaderView>
#include <algorithm>
#include <utility>

TreeControl::TreeControl(QWidget *parent)
    : QObject(parent)
    , m_model(new TreeModel(this))
    , m_view(new TreeViewWidget(this, parent))
{
    m_view->setObjectName(QStringLiteral("TreeView1"));
    m_view->setModel(m_model);
    m_view->header()->hide();
    // The editor shows its own colour roles; the view's selection, which would
    // also paint the branch area, is not used, only its current item.
    m_view->setSelectionMode(QAbstractItemView::NoSelection);
    // A label is edited only when the program asks: the view's own F2 would edit
    // its current item, which need not be the node the program acts on.
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setItemDelegate(new TreeDelegate(this));
    // The view measures one row and takes its height for the rest, so what the delegate draws has
    // to keep to a single row height.
    m_view->setUniformRowHeights(true);
    m_view->setExpandsOnDoubleClick(true);
    // The view is the one that knows of an expansion by mouse or keyboard, so the stored flag
    // follows its signal. Calls to expand() made in this class arrive here too and merely write
    // the value the flag already has.
    connect(m_view, &QTreeView::expanded, this, [this](const QModelIndex &index) {
        const int at = m_model->slotOf(index);
        if (at < 0)
            return;
        // The user can expand one level more with a key or a click, or all of
        // them with "*": take back what goes too deep.
        if (depth(at, maxExpandedDepth) >= maxExpandedDepth) {
            // This comes back through the collapsed handler below, which leaves the stored flag
            // false.
            m_view->collapse(index);
            return;
        }
        m_store[size_t(at)].expanded = true;
    });
    connect(m_view, &QTreeView::collapsed, this, [this](const QModelIndex &index) {
        if (const int at = m_model->slotOf(index); at >= 0)
            m_store[size_t(at)].expanded = false;
    });
    applyStyle();
    accessibility::expose(this);
    // Set last and cleared first in the destructor: tellAsReset() reports to accessibility only in
    // between.
    m_view->live = true;
}

TreeControl::~TreeControl()
{
    // The order matters. With live off, the reset that dropAll() opens is not reported to
    // accessibility; with the view disconnected, its signals no longer reach handlers that index
    // the store being emptied.
    m_view->live = false;
    m_view->disconnect(this);
    dropAll();
    // dropAll() leaves a model reset open, and Qt needs each beginResetModel() paired with an
    // endResetModel() before the view goes on using the model.
    settle();
}

// Settles before handing the view out, so that a caller never gets one whose model is in the
// middle of a reset.
QTreeView *TreeControl::widget() const
{
    settle();
    return m_view;
}

// An unknown key goes on as slot -1, the number that stands for the top level wherever a parent is
// expected.
QModelIndex TreeControl::modelIndex(const QString &key) const
{
    settle();
    return indexOf(slot(key));
}

std::optional<QString> TreeControl::keyAt(const QModelIndex &index) const
{
    return keyOf(m_model->slotOf(index));
}

// Gives -1 for an unknown key. A slot number stays with its node until the node is freed; after
// that another node may take it, so it must not be kept across a removal.
int TreeControl::slot(const QString &key) const
{
    return find(key, keyNumber(key));
}

// Gives the 32-bit number that places a key in the index: its serial where it has one, otherwise
// its hash. Different keys can share a number, so it narrows a search but does not prove a match.
// Qt may seed qHash() anew for each run, so the number must not be stored outside the process.
quint32 TreeControl::keyNumber(QStringView key)
{
    if (const auto serial = nodekey::serialOf(key))
        return quint32(*serial);
    return quint32(qHash(key));
}

// The shift is 32 less the binary logarithm of the table's size. With 16 places it is 28, and the
// numbers 1, 2 and 3 land on places 9, 3 and 13. An empty table goes with a shift of 32, which C++
// leaves undefined for a 32-bit value, so nothing may ask for a home before growIndex() has made
// places.
size_t TreeControl::home(quint32 number) const
{
    // Fibonacci hashing: the top bits of the product, so that neither a run of
    // serials nor serials a power of two apart crowd into one stretch.
    return size_t(quint32(number * 0x9e3779b9u) >> m_indexShift);
}

// Walks from the key's home to the first empty place, wrapping at the end. The walk ends because
// growIndex() keeps some places empty. The numbers are compared first, so strings are compared
// only when those agree.
int TreeControl::find(const QString &key, quint32 number) const
{
    // After dropAll() the table has no places at all: the mask would wrap round to all ones and
    // the shift would be out of range.
    if (m_index.empty())
        return -1;
    const size_t mask = m_index.size() - 1;
    for (size_t i = home(number);; i = (i + 1) & mask) {
        const int at = m_index[i];
        if (at < 0)
            return -1;
        const Node &n = m_store[size_t(at)];
        if (n.keyNumber == number && n.key == key)
            return at;
    }
}

// Takes the number of keys that must fit, not the number to add. Eleven keys fit 16 places (110
// against 112); a twelfth gives 120 against 112, so the table goes to 32 places and the shift to
// 27. Sizes are powers of two, as the masks require.
void TreeControl::growIndex(size_t keys)
{
    // At most seven places in ten taken, so that a miss ends soon.
    if (keys * 10 <= m_index.size() * 7)
        return;
    size_t places = 16;
    int shift = 28;
    while (keys * 10 > places * 7) {
        places *= 2;
        --shift;
    }
    const std::vector<int> old = std::exchange(m_index, std::vector<int>(places, -1));
    // Must be set before the loop below, since home() reads it to find the places in the new
    // table.
    m_indexShift = shift;
    const size_t mask = places - 1;
    for (int at : old) {
        if (at < 0)
            continue;
        // The number kept in the node is used again, so growing the table hashes no string.
        size_t i = home(m_store[size_t(at)].keyNumber);
        while (m_index[i] >= 0)
            i = (i + 1) & mask;
        m_index[i] = at;
    }
}

// Expects the slot's keyNumber to be set and its key to be absent from the index; it looks for no
// duplicate, so callers check with find() or exists() first.
void TreeControl::addToIndex(int at)
{
    // Growing comes before the mask is taken, because it can replace the table. It also makes the
    // first places after a clear.
    growIndex(size_t(m_keyCount) + 1);
    const size_t mask = m_index.size() - 1;
    size_t i = home(m_store[size_t(at)].keyNumber);
    while (m_index[i] >= 0)
        i = (i + 1) & mask;
    m_index[i] = at;
    ++m_keyCount;
}

// The slot must be in the index and still hold its keyNumber: the search compares slot numbers and
// stops only at a match. Callers therefore take a node out of the index before they blank it.
void TreeControl::removeFromIndex(int at)
{
    const size_t mask = m_index.size() - 1;
    size_t hole = home(m_store[size_t(at)].keyNumber);
    while (m_index[hole] != at)
        hole = (hole + 1) & mask;
    // The places after the hole, up to the next empty one, close it up: each
    // key moves into it when the hole lies between its home and its place, so
    // every key stays reachable from its home without a marker left behind.
    for (size_t i = (hole + 1) & mask; m_index[i] >= 0; i = (i + 1) & mask) {
        // Distances are masked so that they hold across the table's end. With 16 places, a hole at
        // 15 and a key at 1 whose home is 14, the key is 3 from home and 2 from the hole, so it
        // moves. If its home were 0, the distance would be 1 and it would stay, since a walk from
        // 0 never passes the hole.
        const size_t from = home(m_store[size_t(m_index[i])].keyNumber);
        if (((i - from) & mask) >= ((i - hole) & mask)) {
            m_index[hole] = m_index[i];
            hole = i;
        }
    }
    m_index[hole] = -1;
    --m_keyCount;
}

// The pointer leads into the store's vector, so it lasts only until a node is added or the store
// is dropped.
const TreeControl::Node *TreeControl::node(const QString &key) const
{
    const int at = slot(key);
    return at < 0 ? nullptr : &m_store[size_t(at)];
}

// Restores the rule that a node's row equals its place in its parent's list. To be called after
// each insertion or removal, from the first row that shifted; a parent of -1 means the top level.
void TreeControl::renumber(int parent, int from)
{
    const SlotRow &rows = siblings(parent);
    for (size_t i = size_t(from); i < rows.size(); ++i)
        m_store[size_t(rows[i])].row = int(i);
}

// Counts the ancestors, 0 for a top node, and stops at the limit so that deep chains cost little.
// With a limit of 3, a node ten levels down gives 3, so a result equal to the limit means that
// deep or deeper.
int TreeControl::depth(int at, int limit) const
{
    int d = 0;
    for (int up = m_store[size_t(at)].parent; up >= 0 && d < limit; up = m_store[size_t(up)].parent)
        ++d;
    return d;
}

// A node counts as inside its own subtree, so the move functions refuse a node as its own parent
// with the same test that refuses its descendants.
bool TreeControl::inSubtree(int at, int root) const
{
    for (int up = at; up >= 0; up = m_store[size_t(up)].parent)
        if (up == root)
            return true;
    return false;
}

std::optional<QString> TreeControl::keyOf(int at) const
{
    if (at < 0)
        return std::nullopt;
    return m_store[size_t(at)].key;
}

// Describes a place by the keys of the parent and of the sibling before it. Without a previous the
// node is the first child; without a parent it is at the top level.
TreeControl::Position TreeControl::positionOf(int at) const
{
    const Node &n = m_store[size_t(at)];
    const SlotRow &rows = siblings(n.parent);
    return Position{keyOf(n.parent), n.row > 0 ? keyOf(rows[size_t(n.row - 1)]) : std::nullopt};
}

// A previous sibling must be a child of just the parent named. parent() gives nothing for an
// unknown key as well as for a top node, hence the exists() before it: an unknown previous would
// otherwise pass for one at the top level.
bool TreeControl::fits(const Position &at) const
{
    if (at.parent && !exists(*at.parent))
        return false;
    return !at.previous || (exists(*at.previous) && parent(*at.previous) == at.parent);
}

// Gives each name a number, so that nodes hold a small value and equal pictures compare as equal
// numbers. An empty name is 0. Once the names fill the range of Picture, a new name gets 0 as
// well, while known names keep their numbers. dropAll() leaves the table alone.
TreeControl::Picture TreeControl::picture(const QString &name)
{
    if (name.isEmpty())
        return 0;
    const auto known = m_pictureNumbers.constFind(name);
    if (known != m_pictureNumbers.cend())
        return *known;
    if (m_pictureNames.size() > std::numeric_limits<Picture>::max())
        return 0;
    const auto number = Picture(m_pictureNames.size());
    m_pictureNames.push_back(name);
    m_pictureNumbers.insert(name, number);
    return number;
}

void TreeControl::reserveNodes(size_t more)
{
    // Freed slots are used before the vector grows: 10 more nodes with 4 free slots need room for
    // 6.
    const size_t reused = std::min(more, m_free.size());
    const size_t needed = m_store.size() + more - reused;
    // Reserving just what is needed would copy the whole store on each single add(). At a full
    // capacity of 100, one more node reserves 150 instead of 101.
    if (needed > m_store.capacity())
        m_store.reserve(std::max(needed, m_store.capacity() + m_store.capacity() / 2));
    growIndex(size_t(m_keyCount) + more);
}

// Fills a slot and enters its key, but gives the node no place: the caller still has to link it
// into the order of adding and into a parent's list. The key must not be in use yet.
int TreeControl::newNode(NewNode &&record, bool expanded, quint32 number)
{
    int at;
    if (m_free.empty()) {
        at = int(m_store.size());
        m_store.emplace_back();
    } else {
        // A reused slot was blanked when it was freed, so the fields not set below start from
        // their defaults just as in a new one.
        at = m_free.back();
        m_free.pop_back();
    }
    Node &n = m_store[size_t(at)];
    n.key = std::move(record.key);
    n.keyNumber = number;
    // The key and its number must be in the slot by now: addToIndex() reads the number for the new
    // entry, and again later whenever the table grows.
    addToIndex(at);
    n.text = std::move(record.text);
    n.image = record.image;
    n.selectedImage = record.selectedImage;
    if (!record.toolTip.isEmpty())
        m_toolTips.insert(at, std::move(record.toolTip));
    n.warnings = 0;
    n.greyed = record.greyed;
    n.italic = record.italic;
    n.expanded = expanded;
    n.alive = true;
    return at;
}

// Warnings, bold and colours are not taken from a record, so a node put back starts without them.
int TreeControl::newNode(const NodeRecord &record)
{
    return newNode(NewNode{.key = record.key,
                           .text = record.text,
                           .image = picture(record.image),
                           .selectedImage = picture(record.selectedImage),
                           .toolTip = record.toolTip,
                           .greyed = record.greyed,
                           .italic = record.italic},
                   record.expanded, keyNumber(record.key));
}

// Puts a slot behind another in the order of adding, or at the front when after is -1. With A and
// B in the list, X put after A gets A before it and B after it; then A's forward link and B's
// backward link both turn to X. At either end m_firstAdded or m_lastAdded stands in for the
// missing neighbour.
void TreeControl::linkAdded(int at, int after)
{
    Node &n = m_store[size_t(at)];
    n.addedBefore = after;
    // Read before the next statement overwrites it; otherwise the rest of the list would be lost.
    n.addedAfter = after < 0 ? m_firstAdded : m_store[size_t(after)].addedAfter;
    (after < 0 ? m_firstAdded : m_store[size_t(after)].addedAfter) = at;
    (n.addedAfter < 0 ? m_lastAdded : m_store[size_t(n.addedAfter)].addedBefore) = at;
}

// Joins the two neighbours but leaves the node's own links as they were, so the slot has to be
// blanked or linked again afterwards.
void TreeControl::unlinkAdded(int at)
{
    const Node &n = m_store[size_t(at)];
    (n.addedBefore < 0 ? m_firstAdded : m_store[size_t(n.addedBefore)].addedAfter) = n.addedAfter;
    (n.addedAfter < 0 ? m_lastAdded : m_store[size_t(n.addedAfter)].addedBefore) = n.addedBefore;
}

// The row may run from 0 to the number of children, which appends. Children already hanging under
// the node come into the tree with it, as the model is told of one row only.
void TreeControl::attach(int at, int parent, int row)
{
    SlotRow &rows = siblings(parent);
    const bool tell = !m_resetPending;
    // While a reset is open the model needs no row signals, as the end of the reset announces
    // everything. Otherwise Qt wants the begin call before the list changes and the end call once
    // the rows are consistent again.
    if (tell)
        m_model->beginInsertRows(indexOf(parent), row, row);
    rows.insert(rows.begin() + row, at);
    m_store[size_t(at)].parent = parent;
    renumber(parent, row);
    if (tell)
        m_model->endInsertRows();
}

// Takes the node out of its parent's list and closes the gap in the row numbers. Its children and
// its place in the order of adding remain, for freeSubtree() to deal with.
void TreeControl::detach(int at)
{
    const Node &n = m_store[size_t(at)];
    const int parent = n.parent;
    const int row = n.row;
    const bool tell = !m_resetPending;
    if (tell)
        m_model->beginRemoveRows(indexOf(parent), row, row);
    SlotRow &rows = siblings(parent);
    rows.erase(rows.begin() + row);
    renumber(parent, row);
    if (tell)
        m_model->endRemoveRows();
}

// The root must not be in any list of children when this is called: either detach() has taken it
// out or it was never put in. Descendants need no detaching, because their parents go with them.
void TreeControl::freeSubtree(int root)
{
    // Plain slots: no node owns another, so even the deepest chain goes
    // without recursion.
    std::vector<int> stack{root};
    while (!stack.empty()) {
        const int at = stack.back();
        stack.pop_back();
        Node &n = m_store[size_t(at)];
        // The children, the links and the key number are all read before the slot is blanked
        // below.
        stack.insert(stack.end(), n.children.begin(), n.children.end());
        unlinkAdded(at);
        removeFromIndex(at);
        // Warning texts and tool tips are kept by slot number. Left behind, they would turn up on
        // the next node to use this slot.
        if (n.warnings == explicitWarning)
            m_warningTexts.remove(at);
        m_toolTips.remove(at);
        n = Node();
        m_free.push_back(at);
        WorkProgress::step();
    }
}

// Lists the subtree parent before child: R with the children A and B, and C under A, gives R, A,
// C, B. insertSubtree() can build from this in a single pass. addedAfter names the node added just
// before, which may lie outside the subtree, so the order of adding can be restored too.
std::vector<TreeControl::NodeRecord> TreeControl::records(int root, qsizetype lineEach) const
{
    std::vector<NodeRecord> out;
    std::vector<int> stack{root};
    while (!stack.empty()) {
        const int at = stack.back();
        stack.pop_back();
        const Node &n = m_store[size_t(at)];
        out.push_back(NodeRecord{
            .key = n.key,
            .parent = keyOf(n.parent),
            .addedAfter = keyOf(n.addedBefore),
            .text = n.text,
            .image = pictureName(n.image),
            .selectedImage = pictureName(n.selectedImage),
            .toolTip = toolTipOf(at),
            .greyed = n.greyed,
            .italic = n.italic,
            .expanded = n.expanded,
        });
        // Pushed last child first, so that the first child is the next one popped.
        stack.insert(stack.end(), n.children.rbegin(), n.children.rend());
        WorkProgress::step(lineEach);
    }
    return out;
}

std::vector<TreeControl::NodeRecord> TreeControl::subtree(const QString &key) const
{
    const int at = slot(key);
    return at < 0 ? std::vector<NodeRecord>{} : records(at);
}

// Marks a node to be redrawn. The flag keeps it from being listed twice between two rounds of
// telling; during a reset nothing is listed, because the view will read everything anew.
void TreeControl::dataChanged(int at)
{
    Node &n = m_store[size_t(at)];
    if (m_resetPending || n.changed)
        return;
    n.changed = true;
    m_changed.push_back(at);
    // The view hears of the changed nodes before it next draws, and at the
    // latest once the event loop runs again.
    postOnce(this, m_tellPosted, [this] { tellChanged(); });
}

void TreeControl::tellChanged()
{
    if (m_changed.empty())
        return;
    // One signal for each run of siblings next to each other: a view looks up
    // every single changed node among the rows it shows.
    std::vector<std::pair<int, int>> places;
    places.reserve(m_changed.size());
    for (int at : m_changed) {
        // A slot may have been freed since it was listed. Clearing the flag on the first visit
        // also means that a slot listed twice gives one place only.
        Node &n = m_store[size_t(at)];
        if (n.alive && n.changed)
            places.push_back({n.parent, n.row});
        n.changed = false;
    }
    m_changed.clear();
    // Sorting by parent and then by row brings neighbouring siblings together. Rows 4, 2, 7 and 3
    // of one parent become 2, 3, 4, 7 and are told as two runs, 2 to 4 and 7 alone.
    std::sort(places.begin(), places.end());
    for (size_t i = 0; i < places.size();) {
        size_t last = i;
        while (last + 1 < places.size() && places[last + 1].first == places[i].first
               && places[last + 1].second == places[last].second + 1)
            ++last;
        const SlotRow &rows = siblings(places[i].first);
        emit m_model->dataChanged(indexOf(rows[size_t(places[i].second)]),
                                  indexOf(rows[size_t(places[last].second)]));
        i = last + 1;
    }
}

// Closes the reset left open by dropAll() and brings the view up to date; does nothing when none
// is open. It is const because queries such as selectedKey() need it as well.
void TreeControl::settle() const
{
    if (!m_resetPending)
        return;
    // Cleared before the reset ends: code that the model's signal calls may settle again, and must
    // not end the same reset twice.
    m_resetPending = false;
    m_newDocument = false;
    auto *self = const_cast<TreeControl *>(this);
    self->m_model->endResetModel();
    self->showAllExpanded();
}

void TreeControl::showAllExpanded()
{
    // A reset view knows of no expanded node. Each one is expanded again, one
    // inside a collapsed menu too, so that it opens as it was when its menu
    // does; only the ones in sight are news for a tool.
    struct Place
    {
        int at;
        int depth;
        bool shown;
    };
    std::vector<Place> stack;
    for (auto top = m_top.rbegin(); top != m_top.rend(); ++top)
        stack.push_back({*top, 0, true});
    while (!stack.empty()) {
        const Place place = stack.back();
        stack.pop_back();
        Node &n = m_store[size_t(place.at)];
        // A flag can come from a record or a change made during the reset and be too deep to show.
        // It is cleared here, so the children pushed below count as not shown.
        if (n.expanded && place.depth >= maxExpandedDepth) {
            n.expanded = false;
        } else if (n.expanded) {
            // A blocker given a null pointer blocks nothing. For a node out of sight the view's
            // signals are held back; the store loses nothing by it, as the flag is already true.
            const QSignalBlocker quiet(place.shown ? nullptr : m_view);
            m_view->expand(indexOf(place.at));
        }
        for (auto child = n.children.rbegin(); child != n.children.rend(); ++child)
            stack.push_back({*child, place.depth + 1, place.shown && n.expanded});
    }
}

// Brings the view in line with the stored flags after a subtree was put in or moved deeper. The
// depth is counted once for the root and passed down, instead of climbing up from each node.
void TreeControl::showExpanded(int root)
{
    // Only expanded menus are looked into, and only down to the limit; an
    // expanded menu now too deep is collapsed.
    std::vector<std::pair<int, int>> stack{{root, depth(root, maxExpandedDepth)}};
    while (!stack.empty()) {
        const auto [at, d] = stack.back();
        stack.pop_back();
        Node &n = m_store[size_t(at)];
        if (!n.expanded)
            continue;
        if (d >= maxExpandedDepth) {
            // Cleared directly, because the view emits collapsed only for an index it held as
            // expanded, which a node just put in is not.
            n.expanded = false;
            m_view->collapse(indexOf(at));
            continue;
        }
        m_view->expand(indexOf(at));
        for (int child : n.children)
            stack.push_back({child, d + 1});
    }
}

// Adds one node and reports it. Without a relative it goes to the end of the top level, whatever
// the relationship. A key in use or an unknown relative gives false, before anything has changed.
bool TreeControl::add(const std::optional<QString> &relative, Relationship relationship,
                      const QString &key, const QString &text, const QString &image,
                      const QString &selectedImage)
{
    const quint32 number = keyNumber(key);
    if (find(key, number) >= 0)
        return false;
    int rel = -1;
    if (relative) {
        rel = slot(*relative);
        if (rel < 0)
            return false;
    }
    const auto [parent, row] = placeFor(rel, relationship);
    reserveNodes(1);
    const int at = newNode(NewNode{.key = key,
                                   .text = text,
                                   .image = picture(image),
                                   .selectedImage = picture(selectedImage)},
                           false, number);
    // Last in the order of adding, whatever row it gets among its siblings.
    linkAdded(at, m_lastAdded);
    attach(at, parent, row);
    emit changed(
        Change{.kind = Change::Added, .key = key, .to = positionOf(at), .nodes = records(at)});
    return true;
}

// Turns a relationship into a parent and a row. For a relative in row 2, Next gives row 3 and
// Child the end of its own children; any other relationship gives row 2, which puts the new node
// before it.
std::pair<int, int> TreeControl::placeFor(int relative, Relationship relationship) const
{
    if (relative < 0)
        return {-1, int(m_top.size())};
    const Node &n = m_store[size_t(relative)];
    if (relationship == Child)
        return {relative, int(n.children.size())};
    return {n.parent, n.row + (relationship == Next ? 1 : 0)};
}

// Collects new nodes outside the tree until finish() puts them in. An unknown relative leaves the
// object closed, so that add() returns -1 and finish() does nothing. The parent and row are worked
// out here once, so the siblings there must not change before finish().
TreeControl::Bulk::Bulk(TreeControl &tree, const std::optional<QString> &relative,
                        Relationship relationship, size_t expected, Report report)
    : m_tree(tree)
    , m_report(report)
{
    const int rel = relative ? tree.slot(*relative) : -1;
    if (relative && rel < 0)
        return;
    std::tie(m_parent, m_row) = tree.placeFor(rel, relationship);
    m_open = true;
    tree.reserveNodes(expected);
    m_made.reserve(expected);
}

// Returns the node's number within this batch, not its slot, for use as the parent of later nodes:
// the first gives 0, and add(0, ...) then puts a child under it. A parent that is no such number,
// -1 included, puts the node at the level of the batch itself. A key in use gives -1.
int TreeControl::Bulk::add(int parent, NewNode &&node)
{
    if (!m_open)
        return -1;
    const quint32 number = keyNumber(node.key);
    if (m_tree.find(node.key, number) >= 0)
        return -1;
    // The key enters the index at once, so a repeat within the batch is refused and lookups find
    // the node even before it has its place.
    const int at = m_tree.newNode(std::move(node), false, number);
    m_tree.linkAdded(at, m_tree.m_lastAdded);
    if (parent >= 0 && size_t(parent) < m_made.size()) {
        // Inside a node the model has not been told of yet.
        const int up = m_made[size_t(parent)];
        SlotRow &rows = m_tree.m_store[size_t(up)].children;
        Node &n = m_tree.m_store[size_t(at)];
        n.parent = up;
        n.row = int(rows.size());
        rows.push_back(at);
    } else {
        m_block.push_back(at);
    }
    m_made.push_back(at);
    return int(m_made.size()) - 1;
}

// Puts the nodes from up to, but not including, to into their rows. Those before from must already
// be in place, as the row counts on them: starting at row 4, three nodes placed one at a time go
// to rows 4, 5 and 6.
void TreeControl::Bulk::place(size_t from, size_t to)
{
    TreeControl &t = m_tree;
    const int row = m_row + int(from);
    const bool tell = !t.m_resetPending;
    if (tell)
        t.m_model->beginInsertRows(t.indexOf(m_parent), row, m_row + int(to) - 1);
    SlotRow &rows = t.siblings(m_parent);
    rows.insert(rows.begin() + row, m_block.begin() + qsizetype(from),
                m_block.begin() + qsizetype(to));
    for (size_t i = from; i < to; ++i)
        t.m_store[size_t(m_block[i])].parent = m_parent;
    t.renumber(m_parent, row);
    // Recorded before the model's end signal goes out: if something called from there throws, the
    // destructor must not free nodes that are already in the tree.
    m_inPlace = to;
    if (tell)
        t.m_model->endInsertRows();
}

// Works in two ways. A new document, cleared and not settled since, takes the whole block at once
// without any Change; otherwise each top node of the block is put in and reported with its
// subtree.
void TreeControl::Bulk::finish()
{
    if (!m_open)
        return;
    // Closed before any signal goes out, so neither a second finish() nor an add() from a receiver
    // can touch the batch.
    m_open = false;
    if (m_report == Report::NewDocument && m_tree.m_newDocument) {
        if (!m_block.empty())
            place(0, m_block.size());
        return;
    }
    // Each one put in place as it is reported, so that a report that
    // throws leaves only reported nodes in the tree.
    for (size_t i = 0; i < m_block.size(); ++i) {
        place(i, i + 1);
        const int at = m_block[i];
        emit m_tree.changed(Change{.kind = Change::Added,
                                   .key = m_tree.m_store[size_t(at)].key,
                                   .to = m_tree.positionOf(at),
                                   .nodes = m_tree.records(at)});
    }
}

// Nodes that never got a place, because finish() was not called or a report threw, are freed with
// their subtrees. They are in the index and in the order of adding already, so simply forgetting
// them would leave their keys taken.
TreeControl::Bulk::~Bulk()
{
    for (size_t i = m_inPlace; i < m_block.size(); ++i)
        m_tree.freeSubtree(m_block[i]);
}

bool TreeControl::remove(const QString &key)
{
    const int at = slot(key);
    if (at < 0)
        return false;
    // The position and the records are read while the node is still in the tree; afterwards
    // neither its neighbours nor its texts could be told. They are in the form insertSubtree()
    // takes.
    Change removed{
        .kind = Change::Removed, .key = key, .from = positionOf(at), .nodes = records(at, 1)};
    detach(at);
    freeSubtree(at);
    emit changed(removed);
    return true;
}

// Leaves the reset open on purpose, so that nodes added next cost no row signals. m_newDocument
// lasts until settle(), and lets a Bulk made for a new document skip its reports.
void TreeControl::clear()
{
    dropAll();
    m_newDocument = true;
    emit changed(Change{.kind = Change::Cleared});
}

// Opens a reset unless one is open already, since Qt does not nest them. settle() is its
// counterpart.
void TreeControl::tellAsReset()
{
    if (!m_resetPending) {
        m_model->beginResetModel();
        m_resetPending = true;
        if (m_view->live)
            accessibility::treeReset(m_view);
    }
}

void TreeControl::dropAll()
{
    // Comes first, because the model has to announce the reset while the data its indexes refer to
    // still exists.
    tellAsReset();
    // Given back, so that the next document's nodes are made in room of their own size.
    m_store = {};
    // The free slots lay in the store just given up; the next document numbers its slots from 0
    // again. For the same reason the texts kept by slot number have to go.
    m_free.clear();
    m_top.clear();
    m_index = {};
    m_indexShift = 32;
    m_keyCount = 0;
    m_warningTexts.clear();
    m_toolTips.clear();
    m_firstAdded = m_lastAdded = -1;
    m_changed.clear();
}

// Visits the nodes in the order they were added. The link to the next one is read after the visit,
// so the callback must not remove the node it was given; keysInOrder() gives copies for callers
// that change the tree.
void TreeControl::forEachNode(const std::function<void(const QString &)> &visit) const
{
    for (int at = m_firstAdded; at >= 0; at = m_store[size_t(at)].addedAfter)
        visit(m_store[size_t(at)].key);
}

std::vector<QString> TreeControl::keysInOrder() const
{
    std::vector<QString> out;
    out.reserve(size_t(m_keyCount));
    for (int at = m_firstAdded; at >= 0; at = m_store[size_t(at)].addedAfter)
        out.push_back(m_store[size_t(at)].key);
    return out;
}

std::optional<QString> TreeControl::text(const QString &key) const
{
    if (const Node *n = node(key))
        return n->text;
    return std::nullopt;
}

// Returns false only for an unknown key. Setting the text it already has succeeds without a redraw
// or a Change, and the other setters treat an equal value alike.
bool TreeControl::setText(const QString &key, const QString &text)
{
    const int at = slot(key);
    if (at < 0)
        return false;
    QString &field = m_store[size_t(at)].text;
    if (field == text)
        return true;
    const QString before = std::exchange(field, text);
    dataChanged(at);
    emit changed(Change{.kind = Change::Text, .key = key, .oldValue = before, .newValue = text});
    return true;
}

std::optional<QString> TreeControl::image(const QString &key) const
{
    if (const Node *n = node(key))
        return pictureName(n->image);
    return std::nullopt;
}

std::optional<QString> TreeControl::selectedImage(const QString &key) const
{
    if (const Node *n = node(key))
        return pictureName(n->selectedImage);
    return std::nullopt;
}

bool TreeControl::setImage(const QString &key, const QString &image)
{
    const int at = slot(key);
    if (at < 0)
        return false;
    // Compared as numbers, and the old name for the report is looked up from the number that was
    // stored.
    const Picture number = picture(image);
    Picture &field = m_store[size_t(at)].image;
    if (field == number)
        return true;
    const QString before = pictureName(std::exchange(field, number));
    dataChanged(at);
    emit changed(Change{.kind = Change::Image, .key = key, .oldValue = before, .newValue = image});
    return true;
}

bool TreeControl::setToolTip(const QString &key, const QString &tip)
{
    const int at = slot(key);
    if (at < 0)
        return false;
    const QString before = toolTipOf(at);
    if (before == tip)
        return true;
    if (tip.isEmpty())
        m_toolTips.remove(at);
    else
        m_toolTips.insert(at, tip);
    dataChanged(at);
    emit changed(Change{.kind = Change::ToolTip, .key = key, .oldValue = before, .newValue = tip});
    return true;
}

// Sets a warning with a text of its own. The node's warnings value is then the marker
// explicitWarning and the text lies in m_warningTexts; other values that are not 0 are flags, from
// which warningText() has a text made on request. An empty warning clears either kind.
bool TreeControl::setWarning(const QString &key, const QString &warning)
{
    const int at = slot(key);
    if (at < 0)
        return false;
    Node &n = m_store[size_t(at)];
    // Both the marker and the text must agree. An empty warning on a node that has flags has no
    // stored text to differ from, yet still has to clear the flags.
    if (n.warnings == (warning.isEmpty() ? 0 : explicitWarning)
        && m_warningTexts.value(at) == warning)
        return true;
    n.warnings = warning.isEmpty() ? 0 : explicitWarning;
    if (warning.isEmpty())
        m_warningTexts.remove(at);
    else
        m_warningTexts.insert(at, warning);
    dataChanged(at);
    accessibility::itemChanged(m_view, key);
    return true;
}

bool TreeControl::setWarningFlags(const QString &key, quint8 flags)
{
    const int at = slot(key);
    if (at < 0)
        return false;
    Node &n = m_store[size_t(at)];
    if (n.warnings == flags)
        return true;
    // Flags replace an explicit warning, so its text is dropped with it.
    if (n.warnings == explicitWarning)
        m_warningTexts.remove(at);
    n.warnings = flags;
    warningChanged(at);
    return true;
}

// Takes one value for each child, in row order, and refuses the lot when the counts differ. It
// handles a whole family with a single key lookup and emits no Change.
bool TreeControl::setChildWarningFlags(const QString &key, std::span<const quint8> flags)
{
    const Node *n = node(key);
    if (!n || n->children.size() != flags.size())
        return false;
    // Siblings are all shown or all inside a collapsed menu.
    const bool shown = n->expanded;
    for (size_t i = 0; i < flags.size(); ++i) {
        const int at = n->children[i];
        Node &child = m_store[size_t(at)];
        if (child.warnings == flags[i])
            continue;
        if (child.warnings == explicitWarning)
            m_warningTexts.remove(at);
        child.warnings = flags[i];
        if (shown)
            tellWarning(at);
    }
    return true;
}

// Looks at the direct parent only. A node in an expanded menu that itself lies in a collapsed one
// is therefore told of too, which costs a signal but changes nothing in sight.
void TreeControl::warningChanged(int at)
{
    const int parent = m_store[size_t(at)].parent;
    if (parent < 0 || m_store[size_t(parent)].expanded)
        tellWarning(at);
}

void TreeControl::tellWarning(int at)
{
    dataChanged(at);
    accessibility::itemChanged(m_view, m_store[size_t(at)].key);
}

QString TreeControl::warningText(int at) const
{
    const Node &n = m_store[size_t(at)];
    if (n.warnings == 0)
        return {};
    if (n.warnings == explicitWarning)
        return m_warningTexts.value(at);
    // The text is made anew at each request and not stored; without a maker set, flags give an
    // empty text.
    return m_makeWarning ? m_makeWarning(n.key, n.warnings) : QString();
}

std::optional<QString> TreeControl::warning(const QString &key) const
{
    const int at = slot(key);
    if (at < 0)
        return std::nullopt;
    return warningText(at);
}

std::optional<QString> TreeControl::toolTip(const QString &key) const
{
    const int at = slot(key);
    if (at < 0)
        return std::nullopt;
    return toolTipOf(at);
}

std::optional<bool> TreeControl::expanded(const QString &key) const
{
    if (const Node *n = node(key))
        return n->expanded;
    return std::nullopt;
}

// Refuses to expand a node at or below the depth limit, but lets any known node be collapsed.
bool TreeControl::setExpanded(const QString &key, bool expanded)
{
    const int at = slot(key);
    if (at < 0 || (expanded && depth(at, maxExpandedDepth) >= maxExpandedDepth))
        return false;
    settle();
    // Written here as well as by the view's signals, because the view emits none when it already
    // has the node in this state.
    m_store[size_t(at)].expanded = expanded;
    m_view->setExpanded(indexOf(at), expanded);
    return true;
}

std::optional<bool> TreeControl::bold(const QString &key) const
{
    if (const Node *n = node(key))
        return n->bold;
    return std::nullopt;
}

// Redraws the node but, unlike setGreyed() and setItalic(), emits no Change. The same goes for
// setColours().
bool TreeControl::setBold(const QString &key, bool bold)
{
    const int at = slot(key);
    if (at < 0)
        return false;
    if (std::exchange(m_store[size_t(at)].bold, bold) != bold)
        dataChanged(at);
    return true;
}

std::optional<TreeControl::Colours> TreeControl::colours(const QString &key) const
{
    if (const Node *n = node(key))
        return n->colours;
    return std::nullopt;
}

bool TreeControl::setColours(const QString &key, Colours colours)
{
    const int at = slot(key);
    if (at < 0)
        return false;
    if (std::exchange(m_store[size_t(at)].colours, colours) != colours)
        dataChanged(at);
    return true;
}

// Shared by the flags whose changes are reported: the member pointer picks the field, and the kind
// tells receivers which one it was.
bool TreeControl::setFlag(const QString &key, bool Node::*flag, Change::Kind kind, bool value)
{
    const int at = slot(key);
    if (at < 0)
        return false;
    const bool before = std::exchange(m_store[size_t(at)].*flag, value);
    if (before == value)
        return true;
    dataChanged(at);
    emit changed(Change{.kind = kind, .key = key, .oldFlag = before, .newFlag = value});
    return true;
}

bool TreeControl::setGreyed(const QString &key, bool greyed)
{
    return setFlag(key, &Node::greyed, Change::Greyed, greyed);
}

bool TreeControl::setItalic(const QString &key, bool italic)
{
    return setFlag(key, &Node::italic, Change::Italic, italic);
}

std::optional<bool> TreeControl::italic(const QString &key) const
{
    if (const Node *n = node(key))
        return n->italic;
    return std::nullopt;
}

std::optional<bool> TreeControl::greyed(const QString &key) const
{
    if (const Node *n = node(key))
        return n->greyed;
    return std::nullopt;
}

// Gives nothing both for a top node and for an unknown key; exists() tells the two apart.
std::optional<QString> TreeControl::parent(const QString &key) const
{
    const Node *n = node(key);
    return n ? keyOf(n->parent) : std::nullopt;
}

std::optional<QString> TreeControl::child(const QString &key) const
{
    const Node *n = node(key);
    return n && !n->children.empty() ? keyOf(n->children.front()) : std::nullopt;
}

std::optional<int> TreeControl::children(const QString &key) const
{
    if (const Node *n = node(key))
        return int(n->children.size());
    return std::nullopt;
}

std::optional<QString> TreeControl::firstSibling(const QString &key) const
{
    const Node *n = node(key);
    // The list holds at least the node itself, so it has a first element, and for lastSibling() a
    // last one.
    return n ? keyOf(siblings(n->parent).front()) : std::nullopt;
}

std::optional<QString> TreeControl::lastSibling(const QString &key) const
{
    const Node *n = node(key);
    return n ? keyOf(siblings(n->parent).back()) : std::nullopt;
}

std::optional<QString> TreeControl::next(const QString &key) const
{
    const Node *n = node(key);
    if (!n)
        return std::nullopt;
    const SlotRow &rows = siblings(n->parent);
    return size_t(n->row + 1) < rows.size() ? keyOf(rows[size_t(n->row + 1)]) : std::nullopt;
}

std::optional<QString> TreeControl::previous(const QString &key) const
{
    const Node *n = node(key);
    if (!n || n->row == 0)
        return std::nullopt;
    return keyOf(siblings(n->parent)[size_t(n->row - 1)]);
}

std::vector<QString> TreeControl::childKeys(const QString &key) const
{
    std::vector<QString> out;
    if (const Node *n = node(key)) {
        out.reserve(n->children.size());
        for (int child : n->children)
            out.push_back(m_store[size_t(child)].key);
    }
    return out;
}

// Hands out pointers into the store instead of copies. They hold until the tree or those texts
// change; the caller's vector is emptied first and can be used again without a new allocation.
void TreeControl::childTexts(const QString &key, std::vector<ChildText> &out) const
{
    out.clear();
    if (const Node *n = node(key))
        for (int child : n->children)
            out.push_back({&m_store[size_t(child)].key, &m_store[size_t(child)].text});
}

// Visits each group of siblings once, the top level first with a null key; childless nodes get no
// visit. The order is not that of the rows: if A and B at the top both have children, B's come
// before A's. The pointers and the vector are good only during the visit, which must not change
// the tree.
void TreeControl::forEachFamily(
    const std::function<void(const QString *key, const std::vector<ChildText> &children)> &visit)
    const
{
    // A stack of its own, so that no nesting exhausts the call stack.
    std::vector<int> parents{-1};
    std::vector<ChildText> children;
    while (!parents.empty()) {
        const int parent = parents.back();
        parents.pop_back();
        children.clear();
        for (int child : siblings(parent)) {
            const Node &n = m_store[size_t(child)];
            children.push_back({&n.key, &n.text});
            if (!n.children.empty())
                parents.push_back(child);
        }
        if (!children.empty())
            visit(parent < 0 ? nullptr : &m_store[size_t(parent)].key, children);
    }
}

// A position without a previous sibling is the first one, so the node becomes the first child of
// its new parent.
bool TreeControl::setParent(const QString &key, const QString &newParent)
{
    return moveTo(key, Position{newParent, std::nullopt});
}

// Moves a node with its subtree. It refuses an unknown key, a place that does not fit, the node as
// its own previous sibling, and a target inside its own subtree, which would cut a ring off from
// the tree.
bool TreeControl::moveTo(const QString &key, const Position &at)
{
    const int moving = slot(key);
    if (moving < 0 || !fits(at) || at.previous == key)
        return false;
    const int target = at.parent ? slot(*at.parent) : -1;
    if (target >= 0 && inSubtree(target, moving))
        return false;
    const Position from = positionOf(moving);
    // Besides sparing a needless report, this keeps a move onto the node's own place from
    // beginMoveRows(), which Qt does not accept.
    if (from == at)
        return true;
    Node &n = m_store[size_t(moving)];
    const int source = n.parent;
    const int row = n.row;
    // The place among the target's children as they are before the move.
    const int before = at.previous ? m_store[size_t(slot(*at.previous))].row + 1 : 0;
    const int depthBefore = depth(moving, maxExpandedDepth);
    const bool tell = !m_resetPending;
    // Qt counts the destination row as it is before the move, so before goes in uncorrected here.
    if (tell)
        m_model->beginMoveRows(indexOf(source), row, row, indexOf(target), before);
    SlotRow &out = siblings(source);
    out.erase(out.begin() + row);
    renumber(source, row);
    // Within one parent, taking the node out shifts the later rows up by one. With A, B, C, D and
    // A moved after C, before is 3; without A the list is B, C, D, and putting it in at 2 gives B,
    // C, A, D.
    const int into = source == target && before > row ? before - 1 : before;
    SlotRow &in = siblings(target);
    in.insert(in.begin() + into, moving);
    n.parent = target;
    renumber(target, into);
    if (tell)
        m_model->endMoveRows();
    // Only a move to a greater depth can push expanded menus past the limit. During a reset
    // showAllExpanded() sees to it later.
    if (tell && depth(moving, maxExpandedDepth) > depthBefore)
        showExpanded(moving);
    emit changed(Change{.kind = Change::Moved, .key = key, .from = from, .to = at});
    return true;
}

// Puts all children of one node in front of those of another and keeps their order. A target that
// is the source or lies inside it is refused; a source without children succeeds with no report.
bool TreeControl::moveChildren(const QString &from, const QString &to)
{
    const int source = slot(from);
    const int target = slot(to);
    if (source < 0 || target < 0 || inSubtree(target, source))
        return false;
    SlotRow moving = std::move(m_store[size_t(source)].children);
    m_store[size_t(source)].children.clear();
    if (moving.empty())
        return true;
    // Reported as the moves of one child after the other, from the last.
    std::vector<Change> reports;
    reports.reserve(moving.size());
    // Built before anything is relinked, while the old neighbours are known. For A, B and C the
    // reports read: C from behind B to the front, B from behind A to the front, then A. Replayed
    // one by one with moveTo(), they give A, B, C again.
    for (size_t i = moving.size(); i-- > 0;)
        reports.push_back(Change{.kind = Change::Moved,
                                 .key = m_store[size_t(moving[i])].key,
                                 .from = {from, i > 0 ? keyOf(moving[i - 1]) : std::nullopt},
                                 .to = {to, std::nullopt}});
    const bool tell = !m_resetPending;
    // Siblings share one depth, so the first child speaks for all of them, here and after the
    // move.
    const int depthBefore = depth(moving.front(), maxExpandedDepth);
    if (tell) {
        // Put back for the moment: the model must be told before it changes.
        m_store[size_t(source)].children = moving;
        m_model->beginMoveRows(indexOf(source), 0, int(moving.size()) - 1, indexOf(target), 0);
        m_store[size_t(source)].children.clear();
    }
    SlotRow &in = m_store[size_t(target)].children;
    in.insert(in.begin(), moving.begin(), moving.end());
    for (int child : moving)
        m_store[size_t(child)].parent = target;
    renumber(target, 0);
    if (tell)
        m_model->endMoveRows();
    if (tell && depth(moving.front(), maxExpandedDepth) > depthBefore)
        for (int child : moving)
            showExpanded(child);
    // Sent when the whole move is done, so a receiver of the first report already finds all the
    // children at their target.
    for (const Change &report : reports)
        emit changed(report);
    return true;
}

// Puts back a subtree as recorded, its root at the given position. The first record must be the
// root, and keys must be new; on failure the nodes made so far are taken back and false is
// returned.
bool TreeControl::insertSubtree(const std::vector<NodeRecord> &nodes, const Position &at)
{
    if (nodes.empty() || !fits(at) || exists(nodes.front().key))
        return false;
    // Records come as records() gives them: in pre-order, and mostly in the
    // order they were added. One pass makes the nodes, each finding its parent
    // on the path down to it; the order of adding is looked up by key only
    // for records out of that order.
    const size_t storeBefore = m_store.size();
    reserveNodes(nodes.size());
    std::vector<int> made;
    made.reserve(nodes.size());
    // Undoes the nodes made so far, newest first, so that slots added to the store come off its
    // end in turn and reused ones return to the free list. It does not touch the order of adding
    // or the model, so it may run only before the nodes are linked or attached.
    auto takeBack = [&] {
        for (auto it = made.rbegin(); it != made.rend(); ++it) {
            removeFromIndex(*it);
            m_toolTips.remove(*it);
            if (size_t(*it) >= storeBefore) {
                m_store.pop_back();
            } else {
                m_store[size_t(*it)] = Node();
                m_free.push_back(*it);
            }
        }
        return false;
    };
    const auto &firstAfter = nodes.front().addedAfter;
    // The root must either have been the first node added or name one that exists now, before any
    // record becomes a node.
    bool inOrder = !firstAfter || exists(*firstAfter);
    bool preOrder = true;
    std::vector<int> path; // record numbers from the root down to the last one made
    for (size_t i = 0; i < nodes.size(); ++i) {
        WorkProgress::step();
        const NodeRecord &r = nodes[i];
        // Only the first record may lack a parent. Records made earlier are in the index already,
        // so this finds a key repeated within the records too.
        if (i > 0 && (!r.parent || exists(r.key)))
            return takeBack();
        int parent = -1;
        if (i > 0) {
            // Climbs back up the path to the parent. For R, A, C, B with C under A and B under R,
            // the path at B is R, A, C; C and A are popped and R remains.
            while (!path.empty() && nodes[size_t(path.back())].key != *r.parent)
                path.pop_back();
            if (path.empty()) {
                // Out of pre-order: any record made before it may be its parent.
                preOrder = false;
                const int up = slot(*r.parent);
                // Being in the tree is not enough: a parent must be one of the nodes made here, or
                // the record would hang outside this subtree.
                const auto it = std::find(made.begin(), made.end(), up);
                if (up < 0 || it == made.end())
                    return takeBack();
                // The path now starts at this parent, without its ancestors. A later record under
                // one of those comes through this search again.
                path.push_back(int(it - made.begin()));
            }
            parent = made[size_t(path.back())];
            inOrder = inOrder && r.addedAfter == nodes[i - 1].key;
        }
        const int node = newNode(r);
        made.push_back(node);
        path.push_back(int(i));
        if (parent >= 0) {
            // Linked without telling the model, which learns of the whole subtree when its root is
            // attached.
            SlotRow &rows = m_store[size_t(parent)].children;
            m_store[size_t(node)].parent = parent;
            m_store[size_t(node)].row = int(rows.size());
            rows.push_back(node);
        }
    }
    if (inOrder) {
        linkAdded(made.front(), firstAfter ? slot(*firstAfter) : -1);
        for (size_t i = 1; i < made.size(); ++i)
            linkAdded(made[i], made[i - 1]);
    } else if (!linkInRecordedOrder(nodes, made)) {
        // Taking back is still possible, because linkInRecordedOrder() fails only before it has
        // linked its first node.
        return takeBack();
    }

    const int root = made.front();
    const int parent = at.parent ? slot(*at.parent) : -1;
    attach(root, parent, at.previous ? m_store[size_t(slot(*at.previous))].row + 1 : 0);
    // A shown tree collapses a menu put back too deep to show expanded.
    const bool asRecorded
        = preOrder && inOrder && nodes.front().parent == at.parent && m_resetPending;
    if (!m_resetPending)
        showExpanded(root);
    // The given records are passed on only where order, parent and expanded flags are known to
    // match; otherwise they are read from the tree again, as showExpanded() may have cleared
    // flags.
    emit changed(Change{.kind = Change::Added,
                        .key = nodes.front().key,
                        .to = at,
                        .nodes = asRecorded ? nodes : records(root)});
    return true;
}

// First works out who follows whom and checks it, then links. Say R names X from outside, A names
// B, and B names R: the chain starts at R behind X and runs on to B and A, whatever order the
// records come in.
bool TreeControl::linkInRecordedOrder(const std::vector<NodeRecord> &nodes,
                                      const std::vector<int> &made)
{
    // Each record follows its addedAfter node in the order of adding; a node
    // outside the records starts a chain that runs on through the records.
    QHash<QString, int> recorded;
    recorded.reserve(qsizetype(nodes.size()));
    for (int i = 0; i < int(nodes.size()); ++i)
        recorded.insert(nodes[size_t(i)].key, i);
    std::vector<int> successor(nodes.size(), -1);
    std::vector<int> after(nodes.size(), -1); // the slot outside the records, where one is named
    for (size_t i = 0; i < nodes.size(); ++i) {
        WorkProgress::step(0);
        const auto &named = nodes[i].addedAfter;
        if (!named)
            continue;
        const auto it = recorded.constFind(*named);
        if (it == recorded.constEnd()) {
            // Not among the records, so the name must belong to a node that was there before; if
            // it is gone, the order cannot be restored.
            after[i] = slot(*named);
            if (after[i] < 0)
                return false;
        } else if (std::exchange(successor[size_t(*it)], int(i)) >= 0) {
            // Two records claim to follow the same one, which no single order can satisfy.
            return false;
        }
    }
    std::vector<bool> ordered(nodes.size(), false);
    auto enter = [&](size_t i, int previous) {
        linkAdded(made[i], previous);
        ordered[i] = true;
        return made[i];
    };
    for (size_t i = 0; i < nodes.size(); ++i) {
        // Skips a record that follows another record; it is reached through that one's chain. What
        // remains starts a chain, at the very front if it names no node.
        if (nodes[i].addedAfter && after[i] < 0)
            continue;
        int last = enter(i, after[i]);
        for (int next = successor[i]; next >= 0 && !ordered[size_t(next)];
             next = successor[size_t(next)])
            last = enter(size_t(next), last);
    }
    // Records whose chain leads back to themselves have no place; they go last.
    for (size_t i = 0; i < nodes.size(); ++i)
        if (!ordered[i])
            enter(i, m_lastAdded);
    return true;
}

bool TreeControl::setSelected(const QString &key)
{
    const int at = slot(key);
    if (at < 0)
        return false;
    // The current item can be set only through a valid index, so an open reset has to end first.
    settle();
    m_view->setCurrentIndex(indexOf(at));
    return true;
}

std::optional<QString> TreeControl::selectedKey() const
{
    settle();
    const int at = m_model->slotOf(m_view->currentIndex());
    return keyOf(at);
}

// Opens the ancestors and scrolls to the node. A node below the depth limit cannot be shown, so
// its nearest ancestor that can be is shown instead and the result is false: with a limit of 3, a
// node at depth 5 leads to its ancestor at depth 3. An unknown key gives false too, but moves
// nothing.
bool TreeControl::ensureVisible(const QString &key)
{
    int at = slot(key);
    if (at < 0)
        return false;
    settle();
    bool whole = true;
    for (int d = depth(at); d > maxExpandedDepth; --d) {
        at = m_store[size_t(at)].parent;
        whole = false;
    }
    for (int up = m_store[size_t(at)].parent; up >= 0; up = m_store[size_t(up)].parent) {
        m_store[size_t(up)].expanded = true;
        m_view->expand(indexOf(up));
    }
    m_view->scrollTo(indexOf(at));
    return whole;
}

void TreeControl::setVisible(bool visible)
{
    settle();
    // Hidden for a bulk change, the tree hands the focus on; it takes it back when shown.
    if (!visible && m_view->hasFocus())
        m_focusWhenShown = true;
    m_view->setUpdatesEnabled(visible);
    m_view->setVisible(visible);
    // The exchange uses the mark up, so the focus is given back once and not at each later call.
    if (visible && std::exchange(m_focusWhenShown, false))
        m_view->setFocus();
}

// Qt's answer covers the ancestors as well: a view inside a hidden window counts as not visible.
bool TreeControl::isVisible() const
{
    return m_view->isVisible();
}

void TreeControl::setFocus()
{
    settle();
    m_view->setFocus();
}

// Edits the view's current item. The view may decline, so the result tells whether an editor is
// really open.
bool TreeControl::startLabelEdit()
{
    settle();
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid())
        return false;
    m_view->edit(current);
    return isEditing();
}

bool TreeControl::isEditing() const
{
    return m_view->editing();
}

void TreeControl::finishLabelEdit()
{
    if (isEditing())
        finishItemEdit(m_view);
}

// A value outside 0 to 7 is refused and leaves the style as it was.
bool TreeControl::setStyle(int style)
{
    if (style < 0 || style > 7)
        return false;
    m_style = style;
    applyStyle();
    return true;
}

void TreeControl::applyStyle()
{
    // The pictures' column is one indentation wide, so lines meet them exactly.
    m_view->setIndentation(16);
    // The root stands alone at the top; as in the classic tree, it has neither
    // a line nor a box of its own.
    m_view->setRootIsDecorated(false);
    // The view is not handed the style's number, so it would not know by itself that it has to
    // repaint.
    m_view->viewport()->update();
}

// Works on a copy of the view's font, so a family set earlier survives, as the size does in
// setFontName(). QFont needs a size above zero.
void TreeControl::setFontSize(double points)
{
    QFont f = m_view->font();
    f.setPointSizeF(points);
    m_view->setFont(f);
}

void TreeControl::setFontName(const QString &name)
{
    QFont f = m_view->font();
    f.setFamily(name);
    m_view->setFont(f);
}

QFont TreeControl::font() const
{
    return m_view->font();
}

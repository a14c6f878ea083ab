#pragma once

#include "controls/SlotRow.h"

#include <QHash>
#include <QModelIndex>
#include <QObject>
#include <QString>
#include <QTreeView>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <vector>

class ImageList;
class TreeModel;
class TreeViewWidget;

// The menu tree as the editor sees it: nodes addressed by key, relationships,
// enumeration in the order nodes were added, and the events the editor handles.
// Every look-up is a hash look-up, a node key hashed by the serial it holds; an
// operation on a key that no node has fails by returning false or nullopt. The
// nodes are plain records held by the control itself and shown through its own
// item model.
class TreeControl : public QObject
{
    Q_OBJECT
public:
    enum Relationship { Next = 2, Previous = 3, Child = 4 };
    enum class Colours : quint8 { Plain, Selected, CurrentMenu };
    // No node with this many menus above it is ever expanded: the view lays out
    // expanded rows recursively, one stack frame a level, and a longer chain of
    // expanded menus would exhaust the stack. Deeper nodes stay inside their
    // collapsed menu.
    static constexpr int maxExpandedDepth = 1000;

    // Where a node stands: under its parent (none at the top), after its
    // previous sibling (none when it comes first).
    struct Position
    {
        std::optional<QString> parent{};
        std::optional<QString> previous{};
        bool operator==(const Position &) const = default;
    };
    // One node as plain values. addedAfter is the node before it in the order
    // nodes were added (none when it is the first), so that a node put back
    // takes its old place in that order too.
    struct NodeRecord
    {
        QString key{};
        std::optional<QString> parent{};
        std::optional<QString> addedAfter{};
        QString text{};
        QString image{};
        QString selectedImage{};
        QString toolTip{};
        bool greyed = false;
        bool italic = false;
        bool expanded = false;
        bool operator==(const NodeRecord &) const = default;
    };
    // What changed reports after each change the control makes, with the values
    // before and after, so that every change can be taken back:
    // - Added: a node or a subtree (nodes, in pre-order) now stands at `to`;
    //   removing `key` takes it back.
    // - Removed: the subtree (nodes, in pre-order) stood at `from`;
    //   insertSubtree(nodes, from) puts it back.
    // - Moved: `key` with its subtree went from `from` to `to`; moveTo(key, from).
    // - Text, Image, ToolTip: oldValue became newValue; Greyed, Italic: oldFlag
    //   became newFlag.
    // - Cleared: every node is gone; it starts a new document and carries no records.
    // Selection, expansion, bold and colours are the view's business and are not reported.
    struct Change
    {
        enum Kind { Added, Removed, Moved, Text, Image, ToolTip, Greyed, Italic, Cleared };
        Kind kind{};
        QString key{};
        Position from{};
        Position to{};
        QString oldValue{};
        QString newValue{};
        bool oldFlag = false;
        bool newFlag = false;
        std::vector<NodeRecord> nodes{};
        bool operator==(const Change &) const = default;
    };

    // A picture as nodes hold it: the number of its name, 0 for none.
    using Picture = quint16;
    // A node for a Bulk; its pictures are numbers from picture(), so that a
    // bulk of many nodes looks each name up once, not once a node.
    struct NewNode
    {
        QString key{};
        QString text{};
        Picture image = 0;
        Picture selectedImage = 0;
        QString toolTip{};
        bool greyed = false;
        bool italic = false;
    };
    // How a Bulk tells of the nodes it added.
    enum class Report {
        // Once they are all in: one Added for each node that stands where the
        // bulk went, with the records of its subtree.
        Subtrees,
        // Nothing: they are the new document that the Cleared before them
        // announced, which no step records. As Subtrees once the view has
        // been told of the tree since it was cleared.
        NewDocument,
    };
    // Adds many nodes in one go, as add() called for each in turn would, each
    // node made in place: the first one that stands where the bulk goes
    // beside or under the relative, the others of them each after the one
    // before, every other node as the last child of its parent. They are put
    // in place and reported by finish(); nothing is added meanwhile but
    // through it. The nodes not put in place when it goes, as when a report
    // throws, are taken out again: a bulk cut short leaves no node that
    // was not reported.
    class Bulk
    {
    public:
        // Room is made for the expected number of nodes. Nothing is added
        // when the relative is no node.
        Bulk(TreeControl &tree, const std::optional<QString> &relative, Relationship relationship,
             size_t expected, Report report);
        ~Bulk();
        Bulk(const Bulk &) = delete;
        Bulk &operator=(const Bulk &) = delete;
        // Adds the node as the last child of an earlier node of the bulk, by
        // the number this gave it, or for -1 where the bulk goes. Gives the
        // node's number; -1 when its key is in use (it is left out) or the
        // relative was no node.
        int add(int parent, NewNode &&node);
        void finish();

    private:
        // Puts the nodes that go where the bulk goes, from..to, in place at once.
        void place(size_t from, size_t to);

        TreeControl &m_tree;
        Report m_report;
        bool m_open = false;
        int m_parent = -1;
        int m_row = 0;
        // The slot of each node added, by its number; those where the bulk
        // goes, and how many of them are in place.
        std::vector<int> m_made;
        std::vector<int> m_block;
        size_t m_inPlace = 0;
    };

    explicit TreeControl(QWidget *parent = nullptr);
    ~TreeControl() override;

    QTreeView *widget() const;
    // The node's index in the view's model; invalid for no node.
    QModelIndex modelIndex(const QString &key) const;
    void setImageList(const ImageList *images) { m_images = images; }
    // The number of a picture's name, the same for as long as the control
    // lives; 0, no picture, for a name beyond the many thousand it numbers.
    Picture picture(const QString &name);
    // The key of the node that an index of the view stands for.
    std::optional<QString> keyAt(const QModelIndex &index) const;
    // What assistive tools read as a node's description, asked for when they read it.
    void setDescriber(std::function<QString(const QString &key)> describe)
    {
        m_describe = std::move(describe);
    }
    QString description(const QString &key) const
    {
        return m_describe && exists(key) ? m_describe(key) : QString();
    }
    // What assistive tools read as a node's name; its text while none is given.
    // What assistive tools read as the name of the box that edits a label.
    void setEditorName(const QString &name) { m_editorName = name; }
    QString editorName() const { return m_editorName; }
    void setNamer(std::function<QString(const QString &key)> name) { m_name = std::move(name); }
    QString accessibleName(const QString &key) const
    {
        return !exists(key) ? QString() : m_name ? m_name(key) : text(key).value_or(QString());
    }

    // Adds a node; without a relative the node is top-level. Fails when the key
    // is in use or the relative is no node.
    bool add(const std::optional<QString> &relative, Relationship relationship, const QString &key,
             const QString &text, const QString &image, const QString &selectedImage = QString());
    bool remove(const QString &key);
    void clear();
    // The view hears of every change from here until it next asks as one reset:
    // for a bulk change that adds more nodes than the tree holds, cheaper than
    // a signal for each node.
    void tellAsReset();

    bool exists(const QString &key) const { return slot(key) >= 0; }
    int count() const { return m_keyCount; }
    // Every key, in the order the nodes were added.
    void forEachNode(const std::function<void(const QString &key)> &visit) const;
    std::vector<QString> keysInOrder() const;

    std::optional<QString> text(const QString &key) const;
    bool setText(const QString &key, const QString &text);
    std::optional<QString> image(const QString &key) const;
    std::optional<QString> selectedImage(const QString &key) const;
    bool setImage(const QString &key, const QString &image);
    bool setToolTip(const QString &key, const QString &tip);
    // A warning is the view's business, like the selection: it shows as the
    // warning picture, with its text in the tooltip, and is no reported change.
    bool setWarning(const QString &key, const QString &warning);
    // A warning as bits of problems, its text made by the warning maker only
    // when it is shown or asked for. No notice for a node of a collapsed menu:
    // the view asks again when the menu opens.
    bool setWarningFlags(const QString &key, quint8 flags);
    // The same for every child of a node, in order; flags holds one for each.
    bool setChildWarningFlags(const QString &key, std::span<const quint8> flags);
    void setWarningMaker(std::function<QString(const QString &key, quint8 flags)> make)
    {
        m_makeWarning = std::move(make);
    }
    std::optional<QString> warning(const QString &key) const;
    std::optional<QString> toolTip(const QString &key) const;
    std::optional<bool> expanded(const QString &key) const;
    // Fails, too, for a node too deep to be expanded.
    bool setExpanded(const QString &key, bool expanded);
    std::optional<bool> bold(const QString &key) const;
    bool setBold(const QString &key, bool bold);
    std::optional<Colours> colours(const QString &key) const;
    bool setColours(const QString &key, Colours colours);
    bool setGreyed(const QString &key, bool greyed);
    std::optional<bool> greyed(const QString &key) const;
    bool setItalic(const QString &key, bool italic);
    std::optional<bool> italic(const QString &key) const;

    // Relationships; nullopt when there is no such node.
    std::optional<QString> parent(const QString &key) const;
    std::optional<QString> child(const QString &key) const;
    std::optional<int> children(const QString &key) const;
    std::optional<QString> firstSibling(const QString &key) const;
    std::optional<QString> lastSibling(const QString &key) const;
    std::optional<QString> next(const QString &key) const;
    std::optional<QString> previous(const QString &key) const;
    // The children of a node in display order.
    std::vector<QString> childKeys(const QString &key) const;
    // A child's key and text as the tree holds them, for reading many with no
    // copy: valid until the tree next changes.
    struct ChildText
    {
        const QString *key;
        const QString *text;
    };
    // The key and text of every child, in order, into out; none for no node.
    void childTexts(const QString &key, std::vector<ChildText> &out) const;
    // The children of every node that has any, one node after another, parents
    // before their children: visit gets the node's key, or none for the nodes
    // at the top level, and its children's keys and texts.
    void forEachFamily(
        const std::function<void(const QString *key, const std::vector<ChildText> &children)>
            &visit) const;

    // Moves the node with its subtree to the front of the new parent's children.
    bool setParent(const QString &key, const QString &newParent);
    // Moves all the children of a node, in their order, to the front of another
    // node's children, as setParent on each from the last would; reported so.
    bool moveChildren(const QString &from, const QString &to);
    // Moves the node with its subtree to the position. Fails for a position
    // inside its own subtree or beside itself.
    bool moveTo(const QString &key, const Position &at);
    // Puts recorded nodes back at the position: the first is the subtree's root,
    // every other one names a parent recorded before it. Fails, changing
    // nothing, when a key is in use or the records or the position do not fit.
    bool insertSubtree(const std::vector<NodeRecord> &nodes, const Position &at);
    // The node and its subtree as records, as insertSubtree takes them; none for no node.
    std::vector<NodeRecord> subtree(const QString &key) const;

    // Makes the node the control's selected node; raises no event.
    bool setSelected(const QString &key);
    std::optional<QString> selectedKey() const;
    // Expands the menus above the node; fails when it is too deep to be shown.
    bool ensureVisible(const QString &key);

    void setVisible(bool visible);
    bool isVisible() const;
    void setFocus();
    // Starts editing the selected node's label; BeforeLabelEdit may refuse it.
    bool startLabelEdit();
    bool isEditing() const;
    // Ends an open edit as Enter would, before the caller goes on.
    void finishLabelEdit();

    int style() const { return m_style; }
    bool setStyle(int style);
    void setFontSize(double points);
    void setFontName(const QString &name);
    QFont font() const;

signals:
    void nodeClick(const QString &key);
    void beforeLabelEdit(bool &cancel);
    void afterLabelEdit(bool &cancel, const QString &key, const QString &newText);
    void mouseUp(Qt::MouseButton button, const QPoint &globalPos);
    void changed(const TreeControl::Change &change);

private:
    friend class TreeModel;
    friend class TreeViewWidget;
    friend class TreeDelegate;

    // Kept small, one for every item of a menu that may hold tens of
    // thousands: pictures are small numbers of names kept once, the children
    // one pointer wide, a tooltip in a table beside the nodes.
    struct Node
    {
        QString key;
        QString text;
        SlotRow children;
        int parent = -1;
        int row = 0;
        int addedBefore = -1;
        int addedAfter = -1;
        quint32 keyNumber = 0; // what the key table hashes
        Picture image = 0;
        Picture selectedImage = 0;
        Colours colours = Colours::Plain;
        quint8 warnings = 0; // problem bits, or explicitWarning
        bool greyed = false;
        bool italic = false;
        bool bold = false;
        bool expanded = false;
        bool alive = false;
        bool changed = false;
    };

    int slot(const QString &key) const;
    // The number a key is found by: a node key's serial, for any other text a
    // hash of it. Two keys may share one; the table compares the keys too.
    static quint32 keyNumber(QStringView key);
    int find(const QString &key, quint32 number) const;
    size_t home(quint32 number) const;
    void growIndex(size_t keys);
    void addToIndex(int at);
    void removeFromIndex(int at);
    const Node *node(const QString &key) const;
    // In the header, as the model asks for them on every index it makes.
    SlotRow &siblings(int parent) { return parent < 0 ? m_top : m_store[size_t(parent)].children; }
    const SlotRow &siblings(int parent) const
    {
        return parent < 0 ? m_top : m_store[size_t(parent)].children;
    }
    void renumber(int parent, int from);
    // How many menus stand above the node, counted up to the limit.
    int depth(int at, int limit = std::numeric_limits<int>::max()) const;
    bool inSubtree(int at, int root) const;
    // Defined with the model, in TreeModel.h.
    QModelIndex indexOf(int at) const;
    std::optional<QString> keyOf(int at) const;
    Position positionOf(int at) const;
    bool fits(const Position &at) const;
    // Where a node added beside or under the relative slot goes: its parent and row.
    std::pair<int, int> placeFor(int relative, Relationship relationship) const;
    // Room for this many more nodes, growing by at least half each time.
    void reserveNodes(size_t more);
    int newNode(NewNode &&record, bool expanded, quint32 number);
    int newNode(const NodeRecord &record);
    const QString &pictureName(Picture number) const { return m_pictureNames[number]; }
    QString toolTipOf(int at) const { return m_toolTips.value(at); }
    void linkAdded(int at, int after);
    void unlinkAdded(int at);
    void attach(int at, int parent, int row);
    void detach(int at);
    void freeSubtree(int root);
    // lineEach: how much each record made adds to the work under way.
    std::vector<NodeRecord> records(int root, qsizetype lineEach = 0) const;
    // Links the nodes made for records into the order of adding as each
    // record's addedAfter names; false, linking nothing, when that order
    // cannot be.
    bool linkInRecordedOrder(const std::vector<NodeRecord> &nodes, const std::vector<int> &made);
    void dataChanged(int at);
    bool setFlag(const QString &key, bool Node::*flag, Change::Kind kind, bool value);
    // Tells the view of the nodes changed since it was last told.
    void tellChanged();
    void showExpanded(int root);
    void showAllExpanded();
    void settle() const;
    void dropAll();
    void applyStyle();

    TreeModel *m_model;
    TreeViewWidget *m_view;
    const ImageList *m_images = nullptr;
    // The bits of a warning given as text, kept in m_warningTexts.
    static constexpr quint8 explicitWarning = 0x80;
    QString warningText(int at) const;
    // Tells of a changed warning, unless the node is inside a collapsed menu.
    void warningChanged(int at);
    void tellWarning(int at);
    QHash<int, QString> m_warningTexts;
    std::function<QString(const QString &, quint8)> m_makeWarning;
    std::function<QString(const QString &)> m_describe;
    std::function<QString(const QString &)> m_name;
    QString m_editorName;
    std::vector<QString> m_pictureNames{QString()};
    QHash<QString, Picture> m_pictureNumbers;
    QHash<int, QString> m_toolTips;
    std::vector<Node> m_store;
    std::vector<int> m_free;
    SlotRow m_top;
    // The slot of every node by its key, open addressing with linear probing:
    // -1 is an empty place. A node key's serial needs no hashing of its text,
    // and serials made one after another land in places of their own.
    std::vector<int> m_index;
    int m_indexShift = 32;
    int m_keyCount = 0;
    int m_firstAdded = -1;
    int m_lastAdded = -1;
    // After a clear the view is told of the new nodes in one reset, once
    // they are all in: at the first thing that needs the view.
    mutable bool m_resetPending = false;
    // From a clear until the view is told: nodes added now make the new document.
    mutable bool m_newDocument = false;
    std::vector<int> m_changed;
    bool m_tellPosted = false;
    int m_style = 7;
    bool m_focusWhenShown = false;
};

#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <functional>
#include <list>
#include <optional>

class ImageList;

// The menu tree as the editor sees it: nodes addressed by key, relationships,
// enumeration in the order nodes were added, and the events the editor handles.
// Every look-up is a hash look-up; an operation on a key that no node has fails
// by returning false or nullopt.
class TreeControl : public QObject
{
    Q_OBJECT
public:
    enum Relationship { Next = 2, Previous = 3, Child = 4 };
    enum class Colours { Plain, Selected, CurrentMenu };
    // No node with this many menus above it is ever expanded: the view lays out
    // expanded rows recursively, one stack frame a level, and a longer chain of
    // expanded menus would exhaust the stack. Deeper nodes stay inside their
    // collapsed menu.
    static constexpr int maxExpandedDepth = 1000;

    explicit TreeControl(QWidget *parent = nullptr);
    ~TreeControl() override;

    QTreeWidget *widget() const { return m_view; }
    void setImageList(const ImageList *images) { m_images = images; }

    // Adds a node; without a relative the node is top-level. Fails when the key
    // is in use or the relative is no node.
    bool add(const std::optional<QString> &relative, Relationship relationship, const QString &key,
             const QString &text, const QString &image, const QString &selectedImage = QString());
    bool remove(const QString &key);
    void clear();

    bool exists(const QString &key) const { return m_nodes.contains(key); }
    int count() const { return int(m_nodes.size()); }
    // Every key, in the order the nodes were added.
    void forEachNode(const std::function<void(const QString &key)> &visit) const;
    std::vector<QString> keysInOrder() const;

    std::optional<QString> text(const QString &key) const;
    bool setText(const QString &key, const QString &text);
    std::optional<QString> image(const QString &key) const;
    std::optional<QString> selectedImage(const QString &key) const;
    bool setImage(const QString &key, const QString &image);
    bool setToolTip(const QString &key, const QString &tip);
    std::optional<QString> toolTip(const QString &key) const;
    std::optional<bool> expanded(const QString &key) const;
    // Fails, too, for a node too deep to be expanded.
    bool setExpanded(const QString &key, bool expanded);
    std::optional<bool> bold(const QString &key) const;
    bool setBold(const QString &key, bool bold);
    std::optional<Colours> colours(const QString &key) const;
    bool setColours(const QString &key, Colours colours);
    bool setGreyed(const QString &key, bool greyed);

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

    // Moves the node with its subtree to the front of the new parent's children.
    bool setParent(const QString &key, const QString &newParent);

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

private:
    friend class TreeViewWidget;
    friend class TreeDelegate;

    struct Entry
    {
        QTreeWidgetItem *item;
        std::list<QString>::iterator order;
    };

    QTreeWidgetItem *item(const QString &key) const;
    QString keyOf(const QTreeWidgetItem *item) const;
    std::optional<QString> keyOrNone(const QTreeWidgetItem *item) const;
    void forget(QTreeWidgetItem *subtreeRoot);
    void restoreExpanded(QTreeWidgetItem *subtreeRoot);
    void applyIcon(QTreeWidgetItem *item);
    void applyStyle();

    QTreeWidget *m_view;
    const ImageList *m_images = nullptr;
    QHash<QString, Entry> m_nodes;
    std::list<QString> m_order;
    int m_style = 7;
};

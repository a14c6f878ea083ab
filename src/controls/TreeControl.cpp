#include "controls/TreeControl.h"

#include "controls/ImageList.h"
#include "controls/ViewAccessibility.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {
enum Role {
    KeyRole = Qt::UserRole + 1,
    ImageRole,
    SelectedImageRole,
    ColoursRole,
    ExpandedRole,
    GreyedRole,
};

// Classic title-bar colours: the current menu stands apart from the highlight.
const QColor titleBarBackground(0x0a, 0x24, 0x6a);
const QColor titleBarText(Qt::white);

void destroyDetached(QTreeWidgetItem *root)
{
    // QTreeWidgetItem deletes its children recursively, and taking out a child
    // walks that child's whole subtree; so go down to a leaf and take the tree
    // apart from the bottom, one childless item at a time.
    QTreeWidgetItem *current = root;
    while (current) {
        if (current->childCount() > 0) {
            current = current->child(current->childCount() - 1);
            continue;
        }
        QTreeWidgetItem *parent = current == root ? nullptr : current->parent();
        if (parent)
            parent->takeChild(parent->childCount() - 1);
        delete current;
        current = parent;
    }
}

// Where a child stands among its parent's children. The ends are looked at
// first: Move Up and Move Down carry a menu's items over one at a time from
// its end, and indexOfChild scans from the front, which made them quadratic.
int indexOfChildFromEnds(const QTreeWidgetItem *parent, QTreeWidgetItem *child)
{
    const int last = parent->childCount() - 1;
    if (last >= 0 && parent->child(last) == child)
        return last;
    if (last >= 0 && parent->child(0) == child)
        return 0;
    return parent->indexOfChild(child);
}

bool expandable(const QTreeWidgetItem *it)
{
    int depth = 0;
    for (const QTreeWidgetItem *up = it->parent(); up; up = up->parent())
        if (++depth >= TreeControl::maxExpandedDepth)
            return false;
    return true;
}

// The item itself, or the deepest menu above it that can be shown when it is
// too deep to be shown itself.
QTreeWidgetItem *deepestShowable(QTreeWidgetItem *it)
{
    int depth = 0;
    for (const QTreeWidgetItem *up = it->parent(); up; up = up->parent())
        ++depth;
    for (; depth > TreeControl::maxExpandedDepth; --depth)
        it = it->parent();
    return it;
}

template<typename Visit> void walkSubtree(QTreeWidgetItem *root, Visit visit)
{
    std::vector<QTreeWidgetItem *> stack{root};
    while (!stack.empty()) {
        QTreeWidgetItem *top = stack.back();
        stack.pop_back();
        visit(top);
        for (int i = top->childCount() - 1; i >= 0; --i)
            stack.push_back(top->child(i));
    }
}
} // namespace

// The view itself: reports user clicks and keyboard moves as node clicks, asks
// before a label edit starts, and reports mouse releases.
class TreeViewWidget : public QTreeWidget
{
public:
    TreeViewWidget(TreeControl *control, QWidget *parent)
        : QTreeWidget(parent)
        , m_control(control)
    {
    }

    bool editing() const { return state() == EditingState; }
    QTreeWidgetItem *itemOf(const QModelIndex &index) const { return itemFromIndex(index); }

protected:
    // Classic dotted lines and plus/minus boxes, by the tree's style; drawn
    // here rather than through a style sheet, which would slow every paint.
    void drawBranches(QPainter *painter, const QRect &rect, const QModelIndex &index) const override
    {
        const int style = m_control->style();
        const bool lines = style >= 4;
        const bool boxes = style == 2 || style == 3 || style == 6 || style == 7;
        const int step = indentation();
        if (rect.width() < step || (!lines && !boxes))
            return;
        const QColor grey(128, 128, 128);
        const int midY = rect.top() + rect.height() / 2;
        int column = rect.right() + 1 - step;
        const int midX = column + step / 2;
        // Dots on even pixels, so that the lines of neighbouring rows join up.
        auto vertical = [&](int x, int from, int to) {
            for (int y = from + ((from & 1) ? 1 : 0); y <= to; y += 2)
                painter->fillRect(x, y, 1, 1, grey);
        };
        if (lines) {
            const bool hasNext = index.sibling(index.row() + 1, 0).isValid();
            vertical(midX, rect.top(), hasNext ? rect.bottom() : midY);
            for (int x = midX + ((midX & 1) ? 1 : 2); x <= rect.right(); x += 2)
                painter->fillRect(x, midY, 1, 1, grey);
            QModelIndex ancestor = index.parent();
            for (int x = column - step; x >= rect.left() && ancestor.isValid(); x -= step) {
                if (ancestor.sibling(ancestor.row() + 1, 0).isValid())
                    vertical(x + step / 2, rect.top(), rect.bottom());
                ancestor = ancestor.parent();
            }
        }
        if (boxes && model()->hasChildren(index)) {
            const QRect box(midX - 4, midY - 4, 9, 9);
            painter->fillRect(box, Qt::white);
            painter->setPen(grey);
            painter->drawRect(box.adjusted(0, 0, -1, -1));
            painter->fillRect(midX - 2, midY, 5, 1, QColor(0x20, 0x20, 0x20));
            if (!isExpanded(index))
                painter->fillRect(midX, midY - 2, 1, 5, QColor(0x20, 0x20, 0x20));
        }
    }

public:
    // The view expands every menu above the item it scrolls to, also when the
    // current item changes; it must stop at the depth that may be expanded.
    void scrollTo(const QModelIndex &index, ScrollHint hint) override
    {
        QTreeWidgetItem *it = itemFromIndex(index);
        QTreeWidgetItem *shown = it ? deepestShowable(it) : nullptr;
        QTreeWidget::scrollTo(shown == it ? index : indexFromItem(shown), hint);
    }

protected:
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override
    {
        const bool wouldEdit = trigger == AllEditTriggers || (editTriggers() & trigger);
        if (!wouldEdit || state() == EditingState)
            return QTreeWidget::edit(index, trigger, event);
        bool cancel = false;
        emit m_control->beforeLabelEdit(cancel);
        if (cancel)
            return false;
        return QTreeWidget::edit(index, trigger, event);
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        QTreeWidget::mousePressEvent(event);
        QTreeWidgetItem *hit = itemAt(event->position().toPoint());
        if (hit && hit == currentItem())
            emit m_control->nodeClick(m_control->keyOf(hit));
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        QTreeWidget::mouseReleaseEvent(event);
        emit m_control->mouseUp(event->button(), event->globalPosition().toPoint());
    }

    // The tree's accessible interface numbers its items itself and announces the change.
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override
    {
        QAbstractItemView::currentChanged(current, previous);
        accessibility::currentChanged(m_control);
    }
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override
    {
        QAbstractItemView::selectionChanged(selected, deselected);
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        QTreeWidgetItem *before = currentItem();
        QTreeWidget::keyPressEvent(event);
        QTreeWidgetItem *after = currentItem();
        if (after && after != before)
            emit m_control->nodeClick(m_control->keyOf(after));
    }

private:
    TreeControl *m_control;
};

// Paints the editor's three colour roles in place of the view's own selection,
// and hands a finished label edit to the editor, which may refuse it.
class TreeDelegate : public QStyledItemDelegate
{
public:
    TreeDelegate(TreeControl *control)
        : QStyledItemDelegate(control)
        , m_control(control)
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        opt.state &= ~QStyle::State_Selected;
        const int style = m_control->style();
        if (style % 2 == 0) {
            opt.features &= ~QStyleOptionViewItem::HasDecoration;
            opt.icon = QIcon();
        }
        const auto colours = TreeControl::Colours(index.data(ColoursRole).toInt());
        const QPalette &pal = opt.palette;
        QColor fg = pal.color(QPalette::Text);
        QColor bg;
        if (colours == TreeControl::Colours::Selected) {
            fg = pal.color(QPalette::HighlightedText);
            bg = pal.color(QPalette::Highlight);
        } else if (colours == TreeControl::Colours::CurrentMenu) {
            fg = titleBarText;
            bg = titleBarBackground;
        } else if (index.data(GreyedRole).toBool()) {
            fg = pal.color(QPalette::Disabled, QPalette::Text);
        }
        if (bg.isValid()) {
            // Only the text is coloured, as a classic tree colours a node's label.
            const QWidget *w = opt.widget;
            QStyle *s = w ? w->style() : QApplication::style();
            const QRect textRect = s->subElementRect(QStyle::SE_ItemViewItemText, &opt, w);
            const int textWidth = opt.fontMetrics.horizontalAdvance(opt.text) + 6;
            painter->fillRect(QRect(textRect.left(), opt.rect.top(),
                                    qMin(textWidth, opt.rect.right() - textRect.left() + 1),
                                    opt.rect.height()),
                              bg);
        }
        opt.palette.setColor(QPalette::Text, fg);
        opt.backgroundBrush = Qt::NoBrush;
        const QWidget *w = opt.widget;
        QStyle *s = w ? w->style() : QApplication::style();
        s->drawControl(QStyle::CE_ItemViewItem, &opt, painter, w);
    }

    // A tooltip holds a line of the file, shown exactly: never read as markup,
    // its blanks kept and never wrapped.
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override
    {
        const QString tip = index.data(Qt::ToolTipRole).toString();
        if (event->type() != QEvent::ToolTip || tip.isEmpty())
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        QToolTip::showText(
            event->globalPos(),
            QStringLiteral("<p style='white-space:pre'>%1</p>").arg(tip.toHtmlEscaped()), view,
            option.rect);
        return true;
    }

    void setModelData(QWidget *editor, QAbstractItemModel *,
                      const QModelIndex &index) const override
    {
        auto *line = qobject_cast<QLineEdit *>(editor);
        if (!line)
            return;
        const QString newText = line->text();
        if (newText == index.data(Qt::DisplayRole).toString())
            return; // nothing was changed: the same as abandoning the edit
        bool cancel = false;
        emit m_control->afterLabelEdit(cancel, index.data(KeyRole).toString(), newText);
        if (!cancel)
            m_control->setText(index.data(KeyRole).toString(), newText);
    }

private:
    TreeControl *m_control;
};

TreeControl::TreeControl(QWidget *parent)
    : QObject(parent)
    , m_view(new TreeViewWidget(this, parent))
{
    m_view->setObjectName(QStringLiteral("TreeView1"));
    m_view->setColumnCount(1);
    m_view->header()->hide();
    // The editor shows its own colour roles; the view's selection, which would
    // also paint the branch area, is not used, only its current item.
    m_view->setSelectionMode(QAbstractItemView::NoSelection);
    // A label is edited only when the program asks: the view's own F2 would edit
    // its current item, which need not be the node the program acts on.
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setItemDelegate(new TreeDelegate(this));
    m_view->setUniformRowHeights(true);
    m_view->setExpandsOnDoubleClick(true);
    connect(m_view, &QTreeWidget::itemExpanded, this, [](QTreeWidgetItem *it) {
        // The user can expand one level more with a key or a click, or all of
        // them with "*": take back what goes too deep.
        if (!expandable(it)) {
            it->setExpanded(false);
            return;
        }
        it->setData(0, ExpandedRole, true);
    });
    connect(m_view, &QTreeWidget::itemCollapsed, this,
            [](QTreeWidgetItem *it) { it->setData(0, ExpandedRole, false); });
    connect(m_view, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *now, QTreeWidgetItem *before) {
                if (before)
                    applyIcon(before);
                if (now)
                    applyIcon(now);
            });
    applyStyle();
    accessibility::expose(this);
}

TreeControl::~TreeControl()
{
    m_view->disconnect(this);
    dropAll();
}

QTreeWidgetItem *TreeControl::item(const QString &key) const
{
    const auto it = m_nodes.constFind(key);
    return it == m_nodes.constEnd() ? nullptr : it->item;
}

QString TreeControl::keyOf(const QTreeWidgetItem *item) const
{
    return item->data(0, KeyRole).toString();
}

std::optional<QString> TreeControl::keyAt(const QModelIndex &index) const
{
    return keyOrNone(static_cast<const TreeViewWidget *>(m_view)->itemOf(index));
}

std::optional<QString> TreeControl::keyOrNone(const QTreeWidgetItem *item) const
{
    if (!item)
        return std::nullopt;
    return keyOf(item);
}

void TreeControl::applyIcon(QTreeWidgetItem *it)
{
    if (!m_images)
        return;
    QString key = it->data(0, ImageRole).toString();
    const QString selected = it->data(0, SelectedImageRole).toString();
    if (!selected.isEmpty() && m_view->currentItem() == it)
        key = selected;
    const auto icon = m_images->iconByKey(key);
    it->setIcon(0, icon ? *icon : QIcon());
}

bool TreeControl::add(const std::optional<QString> &relative, Relationship relationship,
                      const QString &key, const QString &text, const QString &image,
                      const QString &selectedImage)
{
    if (m_nodes.contains(key))
        return false;
    QTreeWidgetItem *rel = nullptr;
    if (relative) {
        rel = item(*relative);
        if (!rel)
            return false;
    }
    auto *node = new QTreeWidgetItem;
    node->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    node->setData(0, KeyRole, key);
    node->setData(0, ImageRole, image);
    node->setData(0, SelectedImageRole, selectedImage);
    node->setText(0, text);
    if (!rel) {
        m_view->addTopLevelItem(node);
    } else if (relationship == Child) {
        rel->addChild(node);
    } else {
        QTreeWidgetItem *par = rel->parent();
        const int at = (par ? par->indexOfChild(rel) : m_view->indexOfTopLevelItem(rel))
            + (relationship == Next ? 1 : 0);
        if (par)
            par->insertChild(at, node);
        else
            m_view->insertTopLevelItem(at, node);
    }
    m_order.push_back(key);
    m_nodes.insert(key, Entry{node, std::prev(m_order.end())});
    applyIcon(node);
    emit changed(
        Change{.kind = Change::Added, .key = key, .to = positionOf(node), .nodes = records(node)});
    return true;
}

TreeControl::Position TreeControl::positionOf(const QTreeWidgetItem *it) const
{
    QTreeWidgetItem *par = it->parent();
    auto *self = const_cast<QTreeWidgetItem *>(it);
    const int at = par ? indexOfChildFromEnds(par, self) : m_view->indexOfTopLevelItem(self);
    QTreeWidgetItem *before = at <= 0 ? nullptr
        : par                         ? par->child(at - 1)
                                      : m_view->topLevelItem(at - 1);
    return Position{keyOrNone(par), keyOrNone(before)};
}

bool TreeControl::fits(const Position &at) const
{
    if (at.parent && !exists(*at.parent))
        return false;
    return !at.previous || (exists(*at.previous) && parent(*at.previous) == at.parent);
}

void TreeControl::place(QTreeWidgetItem *it, const Position &at)
{
    QTreeWidgetItem *par = at.parent ? item(*at.parent) : nullptr;
    int index = 0;
    if (at.previous) {
        QTreeWidgetItem *before = item(*at.previous);
        index = 1 + (par ? indexOfChildFromEnds(par, before) : m_view->indexOfTopLevelItem(before));
    }
    if (par)
        par->insertChild(index, it);
    else
        m_view->insertTopLevelItem(index, it);
}

std::vector<TreeControl::NodeRecord> TreeControl::records(QTreeWidgetItem *subtreeRoot) const
{
    std::vector<NodeRecord> out;
    walkSubtree(subtreeRoot, [&](QTreeWidgetItem *it) {
        const QString key = keyOf(it);
        const auto order = m_nodes.value(key).order;
        out.push_back(NodeRecord{
            .key = key,
            .parent = keyOrNone(it->parent()),
            .addedAfter
            = order == m_order.begin() ? std::nullopt : std::optional<QString>(*std::prev(order)),
            .text = it->text(0),
            .image = it->data(0, ImageRole).toString(),
            .selectedImage = it->data(0, SelectedImageRole).toString(),
            .toolTip = it->toolTip(0),
            .greyed = it->data(0, GreyedRole).toBool(),
            .expanded = it->data(0, ExpandedRole).toBool(),
        });
    });
    return out;
}

void TreeControl::forget(QTreeWidgetItem *subtreeRoot)
{
    walkSubtree(subtreeRoot, [this](QTreeWidgetItem *it) {
        const auto found = m_nodes.find(keyOf(it));
        if (found != m_nodes.end()) {
            m_order.erase(found->order);
            m_nodes.erase(found);
        }
    });
}

bool TreeControl::remove(const QString &key)
{
    QTreeWidgetItem *it = item(key);
    if (!it)
        return false;
    Change removed{
        .kind = Change::Removed, .key = key, .from = positionOf(it), .nodes = records(it)};
    if (QTreeWidgetItem *par = it->parent())
        par->removeChild(it);
    else
        m_view->takeTopLevelItem(m_view->indexOfTopLevelItem(it));
    forget(it);
    destroyDetached(it);
    emit changed(removed);
    return true;
}

void TreeControl::clear()
{
    dropAll();
    emit changed(Change{.kind = Change::Cleared});
}

void TreeControl::dropAll()
{
    while (m_view->topLevelItemCount() > 0)
        destroyDetached(m_view->takeTopLevelItem(m_view->topLevelItemCount() - 1));
    // Only a reset makes the view forget the expanded items it was told of;
    // without one, every clear would leave them behind for good.
    m_view->clear();
    m_nodes.clear();
    m_order.clear();
}

void TreeControl::forEachNode(const std::function<void(const QString &)> &visit) const
{
    for (const QString &key : m_order)
        visit(key);
}

std::vector<QString> TreeControl::keysInOrder() const
{
    return {m_order.begin(), m_order.end()};
}

std::optional<QString> TreeControl::text(const QString &key) const
{
    if (QTreeWidgetItem *it = item(key))
        return it->text(0);
    return std::nullopt;
}

bool TreeControl::setText(const QString &key, const QString &text)
{
    QTreeWidgetItem *it = item(key);
    if (!it)
        return false;
    const QString before = it->text(0);
    if (before == text)
        return true;
    it->setText(0, text);
    emit changed(Change{.kind = Change::Text, .key = key, .oldValue = before, .newValue = text});
    return true;
}

std::optional<QString> TreeControl::image(const QString &key) const
{
    if (QTreeWidgetItem *it = item(key))
        return it->data(0, ImageRole).toString();
    return std::nullopt;
}

std::optional<QString> TreeControl::selectedImage(const QString &key) const
{
    if (QTreeWidgetItem *it = item(key))
        return it->data(0, SelectedImageRole).toString();
    return std::nullopt;
}

bool TreeControl::setImage(const QString &key, const QString &image)
{
    QTreeWidgetItem *it = item(key);
    if (!it)
        return false;
    const QString before = it->data(0, ImageRole).toString();
    if (before == image)
        return true;
    it->setData(0, ImageRole, image);
    applyIcon(it);
    emit changed(Change{.kind = Change::Image, .key = key, .oldValue = before, .newValue = image});
    return true;
}

bool TreeControl::setToolTip(const QString &key, const QString &tip)
{
    QTreeWidgetItem *it = item(key);
    if (!it)
        return false;
    const QString before = it->toolTip(0);
    if (before == tip)
        return true;
    it->setToolTip(0, tip);
    emit changed(Change{.kind = Change::ToolTip, .key = key, .oldValue = before, .newValue = tip});
    return true;
}

std::optional<QString> TreeControl::toolTip(const QString &key) const
{
    if (QTreeWidgetItem *it = item(key))
        return it->toolTip(0);
    return std::nullopt;
}

std::optional<bool> TreeControl::expanded(const QString &key) const
{
    if (QTreeWidgetItem *it = item(key))
        return it->data(0, ExpandedRole).toBool();
    return std::nullopt;
}

bool TreeControl::setExpanded(const QString &key, bool expanded)
{
    QTreeWidgetItem *it = item(key);
    if (!it || (expanded && !expandable(it)))
        return false;
    it->setData(0, ExpandedRole, expanded);
    it->setExpanded(expanded);
    return true;
}

std::optional<bool> TreeControl::bold(const QString &key) const
{
    if (QTreeWidgetItem *it = item(key))
        return it->font(0).bold();
    return std::nullopt;
}

bool TreeControl::setBold(const QString &key, bool bold)
{
    QTreeWidgetItem *it = item(key);
    if (!it)
        return false;
    QFont f = it->font(0);
    if (f.bold() != bold) {
        f.setBold(bold);
        it->setFont(0, f);
    }
    return true;
}

std::optional<TreeControl::Colours> TreeControl::colours(const QString &key) const
{
    if (QTreeWidgetItem *it = item(key))
        return Colours(it->data(0, ColoursRole).toInt());
    return std::nullopt;
}

bool TreeControl::setColours(const QString &key, Colours colours)
{
    QTreeWidgetItem *it = item(key);
    if (!it)
        return false;
    if (it->data(0, ColoursRole).toInt() != int(colours))
        it->setData(0, ColoursRole, int(colours));
    return true;
}

bool TreeControl::setGreyed(const QString &key, bool greyed)
{
    QTreeWidgetItem *it = item(key);
    if (!it)
        return false;
    const bool before = it->data(0, GreyedRole).toBool();
    if (before == greyed)
        return true;
    it->setData(0, GreyedRole, greyed);
    emit changed(
        Change{.kind = Change::Greyed, .key = key, .oldGreyed = before, .newGreyed = greyed});
    return true;
}

std::optional<bool> TreeControl::greyed(const QString &key) const
{
    if (QTreeWidgetItem *it = item(key))
        return it->data(0, GreyedRole).toBool();
    return std::nullopt;
}

std::optional<QString> TreeControl::parent(const QString &key) const
{
    QTreeWidgetItem *it = item(key);
    return it ? keyOrNone(it->parent()) : std::nullopt;
}

std::optional<QString> TreeControl::child(const QString &key) const
{
    QTreeWidgetItem *it = item(key);
    return it && it->childCount() > 0 ? keyOrNone(it->child(0)) : std::nullopt;
}

std::optional<int> TreeControl::children(const QString &key) const
{
    if (QTreeWidgetItem *it = item(key))
        return it->childCount();
    return std::nullopt;
}

std::optional<QString> TreeControl::firstSibling(const QString &key) const
{
    QTreeWidgetItem *it = item(key);
    if (!it)
        return std::nullopt;
    QTreeWidgetItem *par = it->parent();
    return keyOrNone(par ? par->child(0) : m_view->topLevelItem(0));
}

std::optional<QString> TreeControl::lastSibling(const QString &key) const
{
    QTreeWidgetItem *it = item(key);
    if (!it)
        return std::nullopt;
    QTreeWidgetItem *par = it->parent();
    return keyOrNone(par ? par->child(par->childCount() - 1)
                         : m_view->topLevelItem(m_view->topLevelItemCount() - 1));
}

std::optional<QString> TreeControl::next(const QString &key) const
{
    QTreeWidgetItem *it = item(key);
    if (!it)
        return std::nullopt;
    QTreeWidgetItem *par = it->parent();
    const int at = par ? par->indexOfChild(it) : m_view->indexOfTopLevelItem(it);
    return keyOrNone(par ? par->child(at + 1) : m_view->topLevelItem(at + 1));
}

std::optional<QString> TreeControl::previous(const QString &key) const
{
    QTreeWidgetItem *it = item(key);
    if (!it)
        return std::nullopt;
    QTreeWidgetItem *par = it->parent();
    const int at = par ? par->indexOfChild(it) : m_view->indexOfTopLevelItem(it);
    if (at <= 0)
        return std::nullopt;
    return keyOrNone(par ? par->child(at - 1) : m_view->topLevelItem(at - 1));
}

std::vector<QString> TreeControl::childKeys(const QString &key) const
{
    std::vector<QString> out;
    if (QTreeWidgetItem *it = item(key)) {
        out.reserve(it->childCount());
        for (int i = 0; i < it->childCount(); ++i)
            out.push_back(keyOf(it->child(i)));
    }
    return out;
}

void TreeControl::restoreExpanded(QTreeWidgetItem *subtreeRoot)
{
    // A view forgets the expansion of items taken out of it; put it back.
    walkSubtree(subtreeRoot, [](QTreeWidgetItem *it) {
        if (!it->data(0, ExpandedRole).toBool())
            return;
        if (expandable(it))
            it->setExpanded(true);
        else
            it->setData(0, ExpandedRole, false); // moved too deep
    });
}

bool TreeControl::setParent(const QString &key, const QString &newParent)
{
    return moveTo(key, Position{newParent, std::nullopt});
}

bool TreeControl::moveTo(const QString &key, const Position &at)
{
    QTreeWidgetItem *it = item(key);
    if (!it || !fits(at) || at.previous == key)
        return false;
    for (QTreeWidgetItem *up = at.parent ? item(*at.parent) : nullptr; up; up = up->parent())
        if (up == it)
            return false;
    const Position from = positionOf(it);
    if (from == at)
        return true;
    const bool wasCurrent = m_view->currentItem() == it;
    if (QTreeWidgetItem *par = it->parent())
        par->takeChild(indexOfChildFromEnds(par, it));
    else
        m_view->takeTopLevelItem(m_view->indexOfTopLevelItem(it));
    place(it, at);
    restoreExpanded(it);
    if (wasCurrent) {
        const QSignalBlocker block(m_view);
        m_view->setCurrentItem(it);
    }
    emit changed(Change{.kind = Change::Moved, .key = key, .from = from, .to = at});
    return true;
}

bool TreeControl::insertSubtree(const std::vector<NodeRecord> &nodes, const Position &at)
{
    if (nodes.empty() || !fits(at))
        return false;
    QHash<QString, int> recorded;
    for (int i = 0; i < int(nodes.size()); ++i) {
        const NodeRecord &r = nodes[size_t(i)];
        if (exists(r.key) || recorded.contains(r.key))
            return false;
        if (i > 0 && (!r.parent || !recorded.contains(*r.parent)))
            return false;
        recorded.insert(r.key, i);
    }
    // Each record follows its addedAfter node in the order of adding; a node
    // outside the records starts a chain that runs on through the records.
    QHash<QString, int> successor;
    for (int i = 0; i < int(nodes.size()); ++i) {
        const auto &after = nodes[size_t(i)].addedAfter;
        if (after && !recorded.contains(*after) && !exists(*after))
            return false;
        if (after && recorded.contains(*after) && successor.contains(*after))
            return false;
        if (after && recorded.contains(*after))
            successor.insert(*after, i);
    }

    std::vector<QTreeWidgetItem *> items(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
        const NodeRecord &r = nodes[i];
        auto *node = new QTreeWidgetItem;
        node->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        node->setData(0, KeyRole, r.key);
        node->setData(0, ImageRole, r.image);
        node->setData(0, SelectedImageRole, r.selectedImage);
        node->setData(0, GreyedRole, r.greyed);
        node->setData(0, ExpandedRole, r.expanded);
        node->setText(0, r.text);
        node->setToolTip(0, r.toolTip);
        if (i > 0)
            items[size_t(recorded.value(*r.parent))]->addChild(node);
        items[i] = node;
        applyIcon(node);
    }
    std::vector<bool> ordered(nodes.size(), false);
    auto enter = [&](int i, std::list<QString>::iterator before) {
        const auto slot = m_order.insert(before, nodes[size_t(i)].key);
        m_nodes.insert(nodes[size_t(i)].key, Entry{items[size_t(i)], slot});
        ordered[size_t(i)] = true;
        return slot;
    };
    for (int i = 0; i < int(nodes.size()); ++i) {
        const auto &after = nodes[size_t(i)].addedAfter;
        if (after && recorded.contains(*after))
            continue;
        auto slot = enter(i, after ? std::next(m_nodes.value(*after).order) : m_order.begin());
        for (int next = successor.value(nodes[size_t(i)].key, -1);
             next >= 0 && !ordered[size_t(next)];
             next = successor.value(nodes[size_t(next)].key, -1))
            slot = enter(next, std::next(slot));
    }
    // Records whose chain leads back to themselves have no place; they go last.
    for (int i = 0; i < int(nodes.size()); ++i)
        if (!ordered[size_t(i)])
            enter(i, m_order.end());

    place(items.front(), at);
    restoreExpanded(items.front());
    emit changed(Change{.kind = Change::Added,
                        .key = nodes.front().key,
                        .to = at,
                        .nodes = records(items.front())});
    return true;
}

bool TreeControl::setSelected(const QString &key)
{
    QTreeWidgetItem *it = item(key);
    if (!it)
        return false;
    QTreeWidgetItem *before = m_view->currentItem();
    {
        const QSignalBlocker block(m_view);
        m_view->setCurrentItem(it);
    }
    if (before && before != it)
        applyIcon(before);
    applyIcon(it);
    return true;
}

std::optional<QString> TreeControl::selectedKey() const
{
    return keyOrNone(m_view->currentItem());
}

bool TreeControl::ensureVisible(const QString &key)
{
    QTreeWidgetItem *it = item(key);
    if (!it)
        return false;
    QTreeWidgetItem *shown = deepestShowable(it);
    for (QTreeWidgetItem *up = shown->parent(); up; up = up->parent()) {
        up->setData(0, ExpandedRole, true);
        up->setExpanded(true);
    }
    m_view->scrollToItem(shown);
    return shown == it;
}

void TreeControl::setVisible(bool visible)
{
    m_view->setUpdatesEnabled(visible);
    m_view->setVisible(visible);
}

bool TreeControl::isVisible() const
{
    return m_view->isVisible();
}

void TreeControl::setFocus()
{
    m_view->setFocus();
}

bool TreeControl::startLabelEdit()
{
    QTreeWidgetItem *it = m_view->currentItem();
    if (!it)
        return false;
    m_view->editItem(it, 0);
    return isEditing();
}

bool TreeControl::isEditing() const
{
    return static_cast<TreeViewWidget *>(m_view)->editing();
}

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
    m_view->viewport()->update();
}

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

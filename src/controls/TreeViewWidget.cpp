/*
 * Turns what the user does in a tree view into signals of the owning TreeControl, and paints the
 * nodes by that control's style and colours. Mouse and key presses go through Qt's handling first,
 * so that the current item read afterwards is the one reported; the context-menu keys skip that
 * handling. A label edit passes two gates: the view's edit() asks before an editor opens, and the
 * delegate's setModelData() asks before the control gets the new text. The view draws lines and
 * boxes and the delegate draws picture, coloured band and text, both from the same style number.
 */
#include "controls/TreeViewWidget.h"

#include "controls/Contrast.h"
#include "controls/PlainToolTip.h"
#include "controls/TreeModel.h"
#include "controls/ViewAccessibility.h"
#include "controls/WorkProgress.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

void TreeViewWidget::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    // A negative slot skips the climb and hands the index on unchanged. Otherwise the loop goes up
    // one parent for each level past the limit: a node three levels too deep is replaced by its
    // third ancestor, and the view scrolls to that.
    int at = m_control->m_model->slotOf(index);
    for (int d = at < 0 ? 0 : m_control->depth(at); d > TreeControl::maxExpandedDepth; --d)
        at = m_control->m_store[size_t(at)].parent;
    QTreeView::scrollTo(at < 0 ? index : m_control->indexOf(at), hint);
}

bool TreeViewWidget::event(QEvent *event)
{
    // While a progress dialog's work takes events, the view's own timers and
    // layout requests come in the middle of a bulk change told as a reset:
    // they must not end it halfway, which would make the rest of the change
    // report node by node (and the bar stand still while it does).
    if (live && !WorkProgress::underWay()) {
        m_control->settle();
        m_control->tellChanged();
    }
    return QTreeView::event(event);
}

bool TreeViewWidget::viewportEvent(QEvent *event)
{
    // Unlike event(), this does not hold back while work is under way: painting and mouse input
    // for the viewport arrive here and read the nodes.
    if (live) {
        m_control->settle();
        m_control->tellChanged();
    }
    return QTreeView::viewportEvent(event);
}

void TreeViewWidget::drawBranches(QPainter *painter, const QRect &rect,
                                  const QModelIndex &index) const
{
    const int style = m_control->style();
    // Styles from 4 up have lines, and 2, 3, 6 and 7 have boxes: style 5 draws lines alone, 6
    // draws both, and 0 and 1 leave at the check below.
    const bool lines = style >= 4;
    const bool boxes = style == 2 || style == 3 || style == 6 || style == 7;
    const int step = indentation();
    if (rect.width() < step || (!lines && !boxes))
        return;
    const QColor grey(128, 128, 128);
    const int midY = rect.top() + rect.height() / 2;
    // The node's own mark goes in the rightmost indentation step. With a rect from 0 to 59 and a
    // step of 20, column is 40 and midX is 50; the ancestors' steps then start at 20 and 0.
    int column = rect.right() + 1 - step;
    const int midX = column + step / 2;
    // Dots on even pixels, so that the lines of neighbouring rows join up.
    auto vertical = [&](int x, int from, int to) {
        for (int y = from + ((from & 1) ? 1 : 0); y <= to; y += 2)
            painter->fillRect(x, y, 1, 1, grey);
    };
    if (lines) {
        const bool hasNext = index.sibling(index.row() + 1, 0).isValid();
        // The last child's line stops at the middle of the row, giving a corner; with a sibling
        // below, it runs on to the next row.
        vertical(midX, rect.top(), hasNext ? rect.bottom() : midY);
        // Starts at the first even pixel right of midX, so both 50 and 51 give 52.
        for (int x = midX + ((midX & 1) ? 1 : 2); x <= rect.right(); x += 2)
            painter->fillRect(x, midY, 1, 1, grey);
        QModelIndex ancestor = index.parent();
        // Goes outwards one step and one ancestor at a time. An ancestor's line passes through
        // this row only if that ancestor has a later sibling to lead to.
        for (int x = column - step; x >= rect.left() && ancestor.isValid(); x -= step) {
            if (ancestor.sibling(ancestor.row() + 1, 0).isValid())
                vertical(x + step / 2, rect.top(), rect.bottom());
            ancestor = ancestor.parent();
        }
    }
    if (boxes && model()->hasChildren(index)) {
        // Drawn after the lines, so that the base colour covers them inside the box. The 9 pixels
        // run from midX - 4 to midX + 4, which leaves the sign an exact centre.
        const QRect box(midX - 4, midY - 4, 9, 9);
        const QColor sign = palette().color(QPalette::Text);
        painter->fillRect(box, palette().color(QPalette::Base));
        painter->setPen(grey);
        // An outline one pixel wide reaches one pixel beyond the rectangle given to drawRect,
        // hence the smaller size.
        painter->drawRect(box.adjusted(0, 0, -1, -1));
        painter->fillRect(midX - 2, midY, 5, 1, sign);
        if (!isExpanded(index))
            painter->fillRect(midX, midY - 2, 1, 5, sign);
    }
}

bool TreeViewWidget::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // Asks only when the trigger is one the view acts on. AllEditTriggers is what a call to
    // edit(index) from code passes, so those edits are asked about too.
    const bool wouldEdit = trigger == AllEditTriggers || (editTriggers() & trigger);
    if (!wouldEdit || state() == EditingState)
        return QTreeView::edit(index, trigger, event);
    bool cancel = false;
    // The flag is passed by reference and read straight after, so a handler has to set it before
    // the signal returns.
    emit m_control->beforeLabelEdit(cancel);
    if (cancel)
        return false;
    return QTreeView::edit(index, trigger, event);
}

void TreeViewWidget::mousePressEvent(QMouseEvent *event)
{
    QTreeView::mousePressEvent(event);
    // Compared after Qt has handled the press: a press that leaves another node current, as one on
    // an expand box can, is not reported. Pressing the node that is already current is reported
    // again.
    const QModelIndex hit = indexAt(event->position().toPoint());
    if (hit.isValid() && hit == currentIndex())
        emit m_control->nodeClick(hit.data(TreeModel::KeyRole).toString());
}

void TreeViewWidget::mouseReleaseEvent(QMouseEvent *event)
{
    QTreeView::mouseReleaseEvent(event);
    emit m_control->mouseUp(event->button(), event->globalPosition().toPoint());
}

void TreeViewWidget::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // Calls past QTreeView to its base, because QTreeView's version sends an accessibility event
    // with Qt's own child number; the next call announces the item instead.
    QAbstractItemView::currentChanged(current, previous);
    accessibility::treeCurrentChanged(this);
}

void TreeViewWidget::focusInEvent(QFocusEvent *event)
{
    // Qt's handler comes first because it may choose a current item when there is none yet.
    QTreeView::focusInEvent(event);
    accessibility::focusEntered(this);
}

void TreeViewWidget::selectionChanged(const QItemSelection &selected,
                                      const QItemSelection &deselected)
{
    // Bypasses QTreeView as currentChanged() does, so its selection events are not sent to
    // assistive tools.
    QAbstractItemView::selectionChanged(selected, deselected);
}

void TreeViewWidget::keyPressEvent(QKeyEvent *event)
{
    // Reported as a right button release, so a mouseUp handler gets keyboard and mouse requests
    // alike. Returning here keeps the key from Qt's navigation.
    if (const auto at = accessibility::keyboardContextMenu(this, event)) {
        event->accept();
        emit m_control->mouseUp(Qt::RightButton, *at);
        return;
    }
    const QModelIndex before = currentIndex();
    QTreeView::keyPressEvent(event);
    const QModelIndex after = currentIndex();
    // A key that leaves the current node where it was, such as Up on the first node, reports no
    // click.
    if (after.isValid() && after != before)
        emit m_control->nodeClick(after.data(TreeModel::KeyRole).toString());
}

TreeDelegate::TreeDelegate(TreeControl *control)
    : QStyledItemDelegate(control)
    , m_control(control)
{
}

QWidget *TreeDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (editor)
        editor->setAccessibleName(m_control->editorName());
    return editor;
}

void TreeDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    // Saved first, since the base call shrinks decorationSize to the normal picture, and the
    // selected one must be fitted to the full room.
    const QSize room = option->decorationSize;
    QStyledItemDelegate::initStyleOption(option, index);
    if (index != m_control->m_view->currentIndex())
        return;
    const QVariant selected = index.data(TreeModel::SelectedDecorationRole);
    // No value keeps the normal picture, while a value holding a null icon removes the picture
    // altogether.
    if (!selected.isValid())
        return;
    option->icon = selected.value<QIcon>();
    if (option->icon.isNull()) {
        option->features &= ~QStyleOptionViewItem::HasDecoration;
        return;
    }
    // Sized as the view sizes any decoration: as the picture has it, within the room given.
    option->features |= QStyleOptionViewItem::HasDecoration;
    const QIcon::Mode mode = !(option->state & QStyle::State_Enabled) ? QIcon::Disabled
        : (option->state & QStyle::State_Selected)                    ? QIcon::Selected
                                                                      : QIcon::Normal;
    const QIcon::State state = (option->state & QStyle::State_Open) ? QIcon::On : QIcon::Off;
    // With room for 20 by 16, a picture whose actual size is 16 by 16 gets 16 by 16, not the whole
    // room.
    option->decorationSize = room.boundedTo(option->icon.actualSize(room, mode, state));
}

void TreeDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    // Without this flag the style paints no selection of its own; the colours chosen below take
    // its place.
    opt.state &= ~QStyle::State_Selected;
    const int style = m_control->style();
    // Even styles show no picture. It has to go before the text rectangle is measured, or the band
    // would start where the text does not.
    if (style % 2 == 0) {
        opt.features &= ~QStyleOptionViewItem::HasDecoration;
        opt.icon = QIcon();
    }
    const auto colours = TreeControl::Colours(index.data(TreeModel::ColoursRole).toInt());
    const QPalette &pal = opt.palette;
    QColor fg = contrast::readableOn(pal.color(QPalette::Text), pal.color(QPalette::Base));
    QColor bg;
    // The order sets precedence: a greyed node that is also Selected or CurrentMenu takes that
    // role's colours. Greyed nodes get no background, so bg stays invalid and no band is drawn.
    if (colours == TreeControl::Colours::Selected) {
        fg = pal.color(QPalette::HighlightedText);
        bg = pal.color(QPalette::Highlight);
    } else if (colours == TreeControl::Colours::CurrentMenu) {
        const contrast::Pair current = contrast::currentMenu(pal);
        fg = current.text;
        bg = current.background;
    } else if (index.data(TreeModel::GreyedRole).toBool()) {
        // Greyed, yet still read: the palette's disabled text is often too faint.
        fg = contrast::readableOn(pal.color(QPalette::Disabled, QPalette::Text),
                                  pal.color(QPalette::Base));
    }
    if (bg.isValid()) {
        // Only the text is coloured, as a classic tree colours a node's label.
        const QWidget *w = opt.widget;
        QStyle *s = w ? w->style() : QApplication::style();
        const QRect textRect = s->subElementRect(QStyle::SE_ItemViewItemText, &opt, w);
        const int textWidth = opt.fontMetrics.horizontalAdvance(opt.text) + 6;
        // Right to left, the label ends at the text's right edge.
        const bool reversed = opt.direction == Qt::RightToLeft;
        // Both edges count, hence the + 1. Left to right, with the text starting at 150 and the
        // row ending at 199, room is 50, so a label 80 wide asks for 86 and gets a band of 50.
        const int room = reversed ? textRect.right() - opt.rect.left() + 1
                                  : opt.rect.right() - textRect.left() + 1;
        QRect band(textRect.left(), opt.rect.top(), qMin(textWidth, room), opt.rect.height());
        if (reversed)
            band.moveRight(textRect.right());
        painter->fillRect(band, bg);
    }
    // Set for all colour groups at once, so the choice also holds in an inactive window. The
    // background brush is cleared because the style would paint it over the band.
    opt.palette.setColor(QPalette::Text, fg);
    opt.backgroundBrush = Qt::NoBrush;
    const QWidget *w = opt.widget;
    QStyle *s = w ? w->style() : QApplication::style();
    s->drawControl(QStyle::CE_ItemViewItem, &opt, painter, w);
}

bool TreeDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                             const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // Qt's own tooltip handling runs only if the plain one returns false.
    return showPlainToolTip(event, view, option.rect, index)
        || QStyledItemDelegate::helpEvent(event, view, option, index);
}

void TreeDelegate::setModelData(QWidget *editor, QAbstractItemModel *,
                                const QModelIndex &index) const
{
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (!line)
        return;
    const QString newText = line->text();
    if (newText == index.data(Qt::DisplayRole).toString())
        return; // nothing was changed: the same as abandoning the edit
    bool cancel = false;
    // The model argument is left unused: the text reaches the node through the control, and only
    // if no handler sets cancel. An emptied label is passed on like any other text.
    emit m_control->afterLabelEdit(cancel, index.data(TreeModel::KeyRole).toString(), newText);
    if (!cancel)
        m_control->setText(index.data(TreeModel::KeyRole).toString(), newText);
}

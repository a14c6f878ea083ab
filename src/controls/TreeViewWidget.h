#pragma once

#include <QStyledItemDelegate>
#include <QTreeView>

class TreeControl;

// The view itself: reports user clicks and keyboard moves as node clicks, asks
// before a label edit starts, and reports mouse releases.
class TreeViewWidget : public QTreeView
{
public:
    TreeViewWidget(TreeControl *control, QWidget *parent)
        : QTreeView(parent)
        , m_control(control)
    {
    }

    bool editing() const { return state() == EditingState; }
    using QTreeView::edit;
    // Set once the control is whole; the view has events before that.
    bool live = false;

    // The view expands every menu above the item it scrolls to, also when the
    // current item changes; it must stop at the depth that may be expanded.
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

protected:
    // Whatever the view does, it does on the nodes as they are now.
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;

    // Classic dotted lines and plus/minus boxes, by the tree's style; drawn
    // here rather than through a style sheet, which would slow every paint.
    void drawBranches(QPainter *painter, const QRect &rect,
                      const QModelIndex &index) const override;

    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

    // The tree's accessible interface numbers its items itself and announces the change.
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void focusInEvent(QFocusEvent *event) override;
    void selectionChanged(const QItemSelection &selected,
                          const QItemSelection &deselected) override;

    void keyPressEvent(QKeyEvent *event) override;

private:
    TreeControl *m_control;
};

// Paints the editor's three colour roles in place of the view's own selection,
// and the current node's selected picture; hands a finished label edit to the
// editor, which may refuse it.
class TreeDelegate : public QStyledItemDelegate
{
public:
    TreeDelegate(TreeControl *control);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    // A tooltip holds a line of the file, shown exactly.
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;
    void setModelData(QWidget *editor, QAbstractItemModel *,
                      const QModelIndex &index) const override;

protected:
    // The current node shows its selected picture, where it has one; what the
    // view lays out, draws and edits all goes through here.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    TreeControl *m_control;
};

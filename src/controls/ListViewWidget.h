#pragma once

#include "controls/ListHeader.h"

#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>

class ListControl;

class ListViewWidget : public QTableView
{
    // First, as the view hears of its own members being made.
    ListControl *c;

public:
    // Set once the control is whole; the view has events before that.
    bool live = false;

    ListViewWidget(ListControl *control, QWidget *parent)
        : QTableView(parent)
        , c(control)
    {
    }

    bool editing() const { return state() == EditingState; }

    void setTop(QWidget *top);

    ListHeader *m_header = new ListHeader(this);
    QPointer<QWidget> m_top;

protected:
    // The view draws and answers with the changed rows known to it.
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;

    // The list's accessible interface numbers its cells itself and announces the change.
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void selectionChanged(const QItemSelection &selected,
                          const QItemSelection &deselected) override;

    // The first column follows the width of the shown view.
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    // The top widget, while shown, comes before the rows in the Tab order.
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent *event) override;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // As in a report list, Home and End go to the first and the last row.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Hands a finished in-place edit to the editor before the row takes the text.
class ListDelegate : public QStyledItemDelegate
{
public:
    explicit ListDelegate(ListControl *control);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    // A user command's tooltip holds lines of usercmd.ini, shown exactly.
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

private:
    ListControl *c;
};

/*
 * Ends an item edit by emitting the delegate's own signals from outside it.
 */
#include "controls/ItemEditing.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>

void finishItemEdit(QAbstractItemView *view)
{
    const QModelIndex edited = view->currentIndex();
    QWidget *editor = view->indexWidget(edited);
    QAbstractItemDelegate *delegate = view->itemDelegateForIndex(edited);
    if (!editor || !delegate)
        return;
    // Commit comes first: it reads the editor, which closing gives up.
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

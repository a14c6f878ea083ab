#pragma once

#include "controls/DropPlace.h"
#include "controls/TreeControl.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTreeView>

// A drag over the tree's viewport and a drop there, as the window system
// delivers them: enter, move, drop. True when the move was accepted, that is
// when no no-drop cursor was shown.
inline bool dropOnTree(TreeControl *tree, const QMimeData &data, const QPoint &at)
{
    QWidget *viewport = tree->widget()->viewport();
    const Qt::DropActions actions = Qt::MoveAction | Qt::CopyAction;
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QDropEvent drop(QPointF(at), actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    return move.isAccepted();
}

// The point of a node's row that stands for a drop before it, after it or onto it.
inline QPoint dropPoint(TreeControl *tree, const QString &key, DropAt at)
{
    tree->ensureVisible(key);
    const QRect row = tree->widget()->visualRect(tree->modelIndex(key));
    switch (at) {
    case DropAt::Before:
        return QPoint(row.center().x(), row.top() + 1);
    case DropAt::After:
        return QPoint(row.center().x(), row.bottom() - 1);
    case DropAt::Onto:
        break;
    }
    return row.center();
}

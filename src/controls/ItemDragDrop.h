#pragma once

#include "controls/DropPlace.h"

#include <QBasicTimer>
#include <QMimeData>
#include <QModelIndex>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPoint>
#include <functional>
#include <memory>
#include <optional>

class QAbstractItemView;
class QDropEvent;
class DropIndicator;

// Dragging items out of a view and dropping onto its items, for a control that
// decides what a drag carries and where it may go. The view's own drag and drop
// stays off: it would move the model's rows itself.
class ItemDragDrop : public QObject
{
public:
    // What a drag from the item carries; nullptr when the item may not be dragged.
    using DragData = std::function<std::unique_ptr<QMimeData>(const QModelIndex &item)>;
    // Whether what is dragged may go at the place, and the drop there.
    using DropTest = std::function<bool(const QMimeData &, const QModelIndex &item, DropAt at)>;
    using Drop = std::function<void(const QMimeData &, const QModelIndex &item, DropAt at)>;

    ItemDragDrop(QAbstractItemView *view, DragData dragData);
    ~ItemDragDrop() override;
    // Drops onto the view's items go to the test and the drop.
    void acceptDrops(DropTest test, Drop drop);

    // Where a drop at a point of the viewport would go: the item under it, or
    // the last top-level item below every row; nullopt when the test refuses
    // every place there.
    struct Place
    {
        QModelIndex item;
        DropAt at;
    };
    std::optional<Place> placeAt(const QPoint &point, const QMimeData &data) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    bool startDrag();
    // Shows where the drop would go and accepts or refuses it.
    void dragOver(QDropEvent *event);
    void stopDragOver();

    QAbstractItemView *m_view;
    DragData m_dragData;
    DropTest m_test;
    Drop m_drop;
    DropIndicator *m_indicator = nullptr;
    QPersistentModelIndex m_pressed;
    QPoint m_pressPoint;
    // Scrolls while a drag hovers at the top or bottom edge: -1 up, 1 down.
    QBasicTimer m_scroll;
    int m_scrollDirection = 0;
};

#include "controls/ItemDragDrop.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTreeView>
#include <vector>

// Where the drop would go, drawn over the items: a line between two rows, or
// a frame around the row that takes it. It lets every mouse event through.
class DropIndicator : public QWidget
{
public:
    explicit DropIndicator(QWidget *viewport)
        : QWidget(viewport)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

    void showAt(const QRect &row, DropAt at)
    {
        m_row = row;
        m_at = at;
        setGeometry(parentWidget()->rect());
        raise();
        show();
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QColor colour = palette().color(QPalette::Highlight);
        if (m_at == DropAt::Onto) {
            painter.setPen(QPen(colour, 2));
            painter.drawRect(m_row.adjusted(1, 1, -1, -1));
            return;
        }
        const int y = m_at == DropAt::Before ? m_row.top() : m_row.bottom() + 1;
        painter.fillRect(QRect(m_row.left(), y - 1, width() - m_row.left(), 2), colour);
    }

private:
    QRect m_row;
    DropAt m_at = DropAt::Onto;
};

ItemDragDrop::ItemDragDrop(QAbstractItemView *view, DragData dragData)
    : QObject(view)
    , m_view(view)
    , m_dragData(std::move(dragData))
{
    m_view->viewport()->installEventFilter(this);
}

ItemDragDrop::~ItemDragDrop() = default;

void ItemDragDrop::acceptDrops(DropTest test, Drop drop)
{
    m_test = std::move(test);
    m_drop = std::move(drop);
    m_indicator = new DropIndicator(m_view->viewport());
    m_view->viewport()->setAcceptDrops(true);
}

std::optional<ItemDragDrop::Place> ItemDragDrop::placeAt(const QPoint &point,
                                                         const QMimeData &data) const
{
    if (!m_test)
        return std::nullopt;
    const QAbstractItemModel *model = m_view->model();
    QModelIndex item = m_view->indexAt(point);
    // The places to try, the one the pointer is nearest first: the top and the
    // bottom quarter of a row are before and after it, the middle onto it.
    std::vector<DropAt> tries;
    if (!item.isValid()) {
        const int rows = model->rowCount(m_view->rootIndex());
        if (rows == 0)
            return std::nullopt;
        item = model->index(rows - 1, 0, m_view->rootIndex());
        tries = {DropAt::Onto};
    } else {
        const QRect row = m_view->visualRect(item);
        const int y = point.y() - row.top();
        const int edge = row.height() / 4;
        if (y < edge)
            tries = {DropAt::Before, DropAt::Onto};
        else if (y >= row.height() - edge)
            tries = {DropAt::After, DropAt::Onto};
        else
            // The middle pixel of a row of odd height counts as its upper half,
            // as the one above the middle of an even row does.
            tries = {DropAt::Onto, 2 * y < row.height() ? DropAt::Before : DropAt::After};
    }
    const auto *tree = qobject_cast<const QTreeView *>(m_view);
    for (const DropAt at : tries) {
        Place place{item, at};
        // Below the row of an open menu is the top of its contents.
        if (at == DropAt::After && tree && tree->isExpanded(item) && model->hasChildren(item))
            place = {model->index(0, 0, item), DropAt::Before};
        if (m_test(data, place.item, place.at))
            return place;
    }
    return std::nullopt;
}

bool ItemDragDrop::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            m_pressPoint = mouse->position().toPoint();
            m_pressed = m_view->indexAt(m_pressPoint);
        }
        return false;
    }
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (!(mouse->buttons() & Qt::LeftButton) || !m_pressed.isValid())
            return false;
        // Kept from the view, which would select the rows under the moving pointer.
        if ((mouse->position().toPoint() - m_pressPoint).manhattanLength()
            >= QApplication::startDragDistance())
            startDrag();
        return true;
    }
    case QEvent::MouseButtonRelease:
        m_pressed = QPersistentModelIndex();
        return false;
    case QEvent::DragEnter:
        if (!m_test)
            return false;
        // Taken whatever it holds, so that each move decides where it may go.
        static_cast<QDragEnterEvent *>(event)->acceptProposedAction();
        return true;
    case QEvent::DragMove:
        if (!m_test)
            return false;
        dragOver(static_cast<QDragMoveEvent *>(event));
        return true;
    case QEvent::DragLeave:
        if (!m_test)
            return false;
        stopDragOver();
        return true;
    case QEvent::Drop: {
        if (!m_test)
            return false;
        auto *drop = static_cast<QDropEvent *>(event);
        stopDragOver();
        const auto place = placeAt(drop->position().toPoint(), *drop->mimeData());
        if (!place) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        m_drop(*drop->mimeData(), place->item, place->at);
        return true;
    }
    default:
        return false;
    }
}

bool ItemDragDrop::startDrag()
{
    const QModelIndex item = m_pressed;
    m_pressed = QPersistentModelIndex();
    std::unique_ptr<QMimeData> data = m_dragData ? m_dragData(item) : nullptr;
    if (!data)
        return false;
    // Qt deletes the drag when it is over.
    auto *drag = new QDrag(m_view);
    const QRect row = m_view->visualRect(item);
    drag->setPixmap(m_view->viewport()->grab(row));
    // The picture hangs below the pointer, clear of the drop indicator.
    drag->setHotSpot(QPoint(m_pressPoint.x() - row.left(), -4));
    drag->setMimeData(data.release());
    drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
    return true;
}

void ItemDragDrop::dragOver(QDropEvent *event)
{
    const QPoint point = event->position().toPoint();
    const int edge = m_view->viewport()->height() / 10;
    m_scrollDirection = point.y() < edge                   ? -1
        : point.y() >= m_view->viewport()->height() - edge ? 1
                                                           : 0;
    if (m_scrollDirection != 0 && !m_scroll.isActive())
        m_scroll.start(60, this);
    else if (m_scrollDirection == 0)
        m_scroll.stop();

    const auto place = placeAt(point, *event->mimeData());
    if (!place) {
        m_indicator->hide();
        event->ignore();
        return;
    }
    m_indicator->showAt(m_view->visualRect(place->item), place->at);
    event->acceptProposedAction();
}

void ItemDragDrop::stopDragOver()
{
    m_scroll.stop();
    m_indicator->hide();
}

void ItemDragDrop::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_scroll.timerId())
        return QObject::timerEvent(event);
    QScrollBar *bar = m_view->verticalScrollBar();
    bar->setValue(bar->value() + m_scrollDirection * bar->singleStep());
    // The rows moved under the indicator; the next move of the pointer shows it again.
    m_indicator->hide();
}

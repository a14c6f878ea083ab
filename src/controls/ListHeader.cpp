/*
 * Reserves a strip above the column headers for one top widget, using the viewport's top margin,
 * and gives it up again while that widget is hidden or gone.
 */
#include "controls/ListHeader.h"

void ListHeader::setTop(QWidget *top)
{
    m_top = top;
    top->setParent(this);
    placeTop();
}

QSize ListHeader::sizeHint() const
{
    QSize hint = QHeaderView::sizeHint();
    hint.rheight() += topHeight();
    return hint;
}

void ListHeader::placeTop()
{
    const int height = topHeight();
    if (viewportMargins().top() != height)
        setViewportMargins(0, height, 0, 0);
    if (height > 0)
        m_top->setGeometry(0, 0, width(), height);
}

void ListHeader::resizeEvent(QResizeEvent *event)
{
    QHeaderView::resizeEvent(event);
    placeTop();
}

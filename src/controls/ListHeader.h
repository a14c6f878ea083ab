#pragma once

#include <QHeaderView>
#include <QPointer>

// The column headers, with room above them for the control's top widget.
class ListHeader : public QHeaderView
{
public:
    explicit ListHeader(QWidget *parent)
        : QHeaderView(Qt::Horizontal, parent)
    {
    }

    void setTop(QWidget *top);
    QSize sizeHint() const override;
    // The sections are drawn below the top widget.
    void placeTop();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int topHeight() const { return m_top && !m_top->isHidden() ? m_top->sizeHint().height() : 0; }

    QPointer<QWidget> m_top;
};

#pragma once

#include "controls/SplitterGeometry.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

class QFrame;
class QKeyEvent;
class QMouseEvent;

// Shares a container between two panes with a bar between them that the user
// drags. It only refers to the four controls it is given and owns none of them;
// a control destroyed later makes the layout stop where it would touch it.
//
// The layout reads the controls' geometry back (in twips) each time instead of
// keeping a copy: a value that has been through whole pixels converts back
// exactly, so repeated layouts do not drift.
class MySplitter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool Right_Panel_Visible READ Right_Panel_Visible WRITE setRight_Panel_Visible)
    Q_PROPERTY(bool Left_Panel_Visible READ Left_Panel_Visible WRITE setLeft_Panel_Visible)
    Q_PROPERTY(bool Visible READ Visible WRITE setVisible)

public:
    explicit MySplitter(QObject *parent = nullptr);

    // 1: side by side with a vertical bar; anything else: stacked.
    qint32 Split_Direction = 0;

    // "Left" and "right" mean the first and the second pane, stacked too.
    bool Right_Panel_Visible() const;
    void setRight_Panel_Visible(bool v);
    bool Left_Panel_Visible() const;
    void setLeft_Panel_Visible(bool v);
    bool Visible() const;
    void setVisible(bool v);

    // Binds the controls anew and puts the bar back at its start position. The
    // controls must exist. Throws std::out_of_range when the bar size or a
    // rounded margin does not fit 16 bits; the steps before it stay done.
    void CreateSplitter(QWidget *Container, QFrame *Splitter, QWidget *Pane1, QWidget *Pane2,
                        qint32 Direction, qint32 SplitterStartPos, qint32 SplitterSize,
                        float LeftMargin, float TopMargin, float RightMargin, float BottomMargin);
    void Resize(float ContainerHeight, float ContainerWidth);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    splitter::Settings settings() const;
    splitter::Rects rects() const;
    QWidget *widget(splitter::Control control) const;
    bool apply(const splitter::Assignment &assignment);
    bool apply(const splitter::Assignments &assignments);
    void ArrangePanes();
    void FitPanesToSplitter();
    void barPressed(const QMouseEvent &event);
    void barMoved(const QMouseEvent &event);
    // Arrow keys along the bar's axis move it; true when the key was an arrow.
    bool barKey(const QKeyEvent &event);
    void paintBar(bool focused);

    QPointer<QWidget> Container_Control;
    // Held as a widget: a frame being destroyed is no longer a frame when its
    // last events arrive.
    QPointer<QWidget> Splitter_Control;
    QPointer<QWidget> Pane1_Control;
    QPointer<QWidget> Pane2_Control;
    qint16 leftMargin = 0;
    qint16 topMargin = 0;
    qint16 rightMargin = 0;
    qint16 bottomMargin = 0;
    qint16 splitterSize = 0;
    bool Dragging = false;
    float DownX = 0;
    float DownY = 0;
    bool visible = true;
    bool leftPanelVisible = true;
    bool rightPanelVisible = true;
};

/*
 * Divides a container between two panes with a movable bar, for panes side by side or stacked.
 * Positions are worked out in twips by the functions in the splitter namespace, which get the
 * settings and the measured rects and return assignments; apply then carries these out on the
 * widgets in whole pixels. CreateSplitter must come first, as it hands over the widgets and
 * installs the event filter. After that, container resizes, mouse drags and arrow keys arrive
 * through eventFilter and lead to ArrangePanes or FitPanesToSplitter.
 */
#include "controls/MySplitter.h"

#include "controls/Twips.h"
#include "controls/ViewAccessibility.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>

using splitter::Assignment;
using splitter::Assignments;
using splitter::Control;
using splitter::Property;

namespace {

// Widgets keep whole pixels; this is the value they give back for one set in twips.
double throughPixels(double value)
{
    // With 15 twips to a pixel, for example, 100 twips cannot come back as 100, only as a multiple
    // of 15.
    return twips::fromPixels(twips::toPixels(value));
}

splitter::Rect rectOf(const QWidget *widget)
{
    if (!widget)
        return {};
    return {twips::fromPixels(widget->x()), twips::fromPixels(widget->y()),
            twips::fromPixels(widget->width()), twips::fromPixels(widget->height())};
}

void makeChildOf(QWidget *widget, QWidget *container)
{
    if (widget->parentWidget() != container)
        widget->setParent(container);
}

void setShown(QWidget *widget, bool shown)
{
    if (widget)
        widget->setVisible(shown);
}

} // namespace

MySplitter::MySplitter(QObject *parent)
    : QObject(parent)
{
}

bool MySplitter::Right_Panel_Visible() const
{
    return rightPanelVisible;
}

void MySplitter::setRight_Panel_Visible(bool v)
{
    rightPanelVisible = v;
    // The bar needs a pane on both sides, the container only one: with the right pane hidden and
    // the left shown, the bar goes and the container stays. The flags are set before ArrangePanes
    // because it reads them through settings().
    setShown(Splitter_Control, leftPanelVisible && rightPanelVisible);
    setShown(Container_Control, leftPanelVisible || rightPanelVisible);
    setShown(Pane2_Control, v);
    ArrangePanes();
}

bool MySplitter::Left_Panel_Visible() const
{
    return leftPanelVisible;
}

void MySplitter::setLeft_Panel_Visible(bool v)
{
    leftPanelVisible = v;
    setShown(Splitter_Control, leftPanelVisible && rightPanelVisible);
    setShown(Pane1_Control, v);
    setShown(Container_Control, leftPanelVisible || rightPanelVisible);
    ArrangePanes();
}

bool MySplitter::Visible() const
{
    return visible;
}

void MySplitter::setVisible(bool v)
{
    visible = v;
    // The flags of the two panes are untouched, so the container comes back with the same panes as
    // before.
    setShown(Container_Control, v);
}

void MySplitter::CreateSplitter(QWidget *Container, QFrame *Splitter, QWidget *Pane1,
                                QWidget *Pane2, qint32 Direction, qint32 SplitterStartPos,
                                qint32 SplitterSize, float LeftMargin, float TopMargin,
                                float RightMargin, float BottomMargin)
{
    // A repeated call may bring other widgets, and the former ones must no longer send their
    // events here. For the same widget, installing the filter again does not make it run twice.
    if (Container_Control && Container_Control != Container)
        Container_Control->removeEventFilter(this);
    if (Splitter_Control && Splitter_Control != Splitter)
        Splitter_Control->removeEventFilter(this);
    Container_Control = Container;
    Container->installEventFilter(this);
    Splitter_Control = Splitter;
    Splitter->installEventFilter(this);
    // Moves without a button held must arrive too, to show the resize pointer.
    Splitter->setMouseTracking(true);
    // Tab reaches the bar between the panes, and the arrow keys move it.
    Splitter->setFocusPolicy(Qt::TabFocus);
    accessibility::exposeBar(Splitter);
    Pane2_Control = Pane2;
    Pane1_Control = Pane1;

    makeChildOf(Splitter, Container);
    makeChildOf(Pane2, Container);
    makeChildOf(Pane1, Container);

    Split_Direction = Direction;
    leftMargin = splitter::toMargin(LeftMargin);
    splitterSize = splitter::toBarSize(SplitterSize);
    rightMargin = splitter::toMargin(RightMargin);
    topMargin = splitter::toMargin(TopMargin);
    bottomMargin = splitter::toMargin(BottomMargin);

    // A plain strip in the container's colour: only its pointer gives it away.
    Splitter->setFrameShape(QFrame::NoFrame);
    paintBar(Splitter->hasFocus());
    Splitter->setAutoFillBackground(true);
    // Above its sibling panes, so that neither can cover the bar and take its mouse events.
    Splitter->raise();
    if (auto *frame = qobject_cast<QFrame *>(Container))
        frame->setFrameShape(QFrame::NoFrame);

    // Qt hides a widget when it gets a new parent, so all three have to be shown again.
    Splitter->show();
    Pane2->show();
    Pane1->show();
    QWidget::setTabOrder(Pane1, Splitter);
    QWidget::setTabOrder(Splitter, Pane2);
    leftPanelVisible = true;
    rightPanelVisible = true;

    // The bar is placed first. ArrangePanes then measures the widgets anew and lays the panes out
    // around the bar's actual place.
    apply(splitter::placeBarAtStart(rects(), SplitterStartPos));
    ArrangePanes();
}

void MySplitter::Resize(float ContainerHeight, float ContainerWidth)
{
    // Each size change of a shown container arranges the panes on its own as well.
    if (apply(splitter::resizeContainer(ContainerHeight, ContainerWidth)))
        ArrangePanes();
}

bool MySplitter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Container_Control && event->type() == QEvent::Resize) {
        ArrangePanes();
    } else if (watched == Splitter_Control) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        // Qt sends the second of two quick presses as a double click instead of a press; without
        // this case a drag begun with it would not be noticed.
        case QEvent::MouseButtonDblClick:
            barPressed(*static_cast<QMouseEvent *>(event));
            return true;
        case QEvent::MouseMove:
            // The press grabs the mouse, so moves outside the bar arrive here too.
            barMoved(*static_cast<QMouseEvent *>(event));
            return true;
        case QEvent::MouseButtonRelease:
            Dragging = false;
            return true;
        case QEvent::KeyPress:
            // Keys that barKey does not take give false and go on to the bar, so Tab can still
            // leave it.
            return barKey(*static_cast<QKeyEvent *>(event));
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            paintBar(event->type() == QEvent::FocusIn);
            // Not consumed, so the bar also gets its normal focus handling.
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

splitter::Settings MySplitter::settings() const
{
    // Matched to the fields of Settings by position, so the order here must follow the order
    // there.
    return {Split_Direction, leftMargin,   topMargin,        rightMargin,
            bottomMargin,    splitterSize, leftPanelVisible, rightPanelVisible};
}

splitter::Rects MySplitter::rects() const
{
    // Measured from the live widgets on each call, so a calculation after apply starts from what
    // the widgets really took on.
    return {rectOf(Container_Control), rectOf(Splitter_Control), rectOf(Pane1_Control),
            rectOf(Pane2_Control)};
}

QWidget *MySplitter::widget(Control control) const
{
    switch (control) {
    case Control::Container:
        return Container_Control;
    case Control::Bar:
        return Splitter_Control;
    case Control::Pane1:
        return Pane1_Control;
    case Control::Pane2:
        return Pane2_Control;
    }
    return nullptr;
}

// A control that no longer exists fails the assignment, like a refused value.
bool MySplitter::apply(const Assignment &assignment)
{
    QWidget *target = widget(assignment.control);
    if (!target)
        return false;
    // Qt moves and resizes in pairs, so each case below passes the other value back unchanged.
    const int pixels = twips::toPixels(assignment.value);
    switch (assignment.property) {
    case Property::Top:
        target->move(target->x(), pixels);
        break;
    case Property::Left:
        target->move(pixels, target->y());
        break;
    case Property::Width:
        target->resize(pixels, target->height());
        break;
    case Property::Height:
        target->resize(target->width(), pixels);
        break;
    }
    return true;
}

bool MySplitter::apply(const Assignments &assignments)
{
    // Order matters, and nothing is undone: if the second of three assignments fails, the first
    // stays in effect and the third is not tried. A set marked as stopped gives false even when
    // all its assignments succeed.
    for (const Assignment &assignment : assignments.made) {
        if (!apply(assignment))
            return false;
    }
    return !assignments.stopped;
}

void MySplitter::ArrangePanes()
{
    // throughPixels lets the calculation work with the rounded values that the widgets will
    // report, not the exact twips it asked for.
    if (Container_Control)
        apply(splitter::arrangePanes(settings(), rects(), throughPixels));
}

void MySplitter::FitPanesToSplitter()
{
    if (Container_Control)
        apply(splitter::fitPanesToSplitter(settings(), rects(), throughPixels));
}

void MySplitter::barPressed(const QMouseEvent &event)
{
    const QPoint at = event.position().toPoint();
    Dragging = true;
    // Relative to the bar, not the container: this is the point at which the bar was gripped.
    // Pressed at x 2 and now at x 7, the pointer is five pixels ahead of the grip.
    DownX = float(twips::fromPixels(at.x()));
    DownY = float(twips::fromPixels(at.y()));
}

void MySplitter::barMoved(const QMouseEvent &event)
{
    // A direction of 1 means panes side by side, with a bar that moves left and right; other
    // values mean stacked panes. The pointer is set on each move, with or without a drag.
    Splitter_Control->setCursor(Split_Direction == 1 ? Qt::SizeHorCursor : Qt::SizeVerCursor);
    const QPoint at = event.position().toPoint();
    const splitter::BarMove move{
        Dragging, event.buttons(), twips::fromPixels(at.x()), twips::fromPixels(at.y()), DownX,
        DownY};
    // No value means the bar stays where it is. Otherwise the bar has to move first, since
    // FitPanesToSplitter reads its new place through rects().
    if (const auto edge = splitter::dragBar(settings(), rects(), move)) {
        apply(*edge);
        FitPanesToSplitter();
    }
}

bool MySplitter::barKey(const QKeyEvent &event)
{
    const bool sideBySide = Split_Direction == 1;
    int direction = 0;
    switch (event.key()) {
    case Qt::Key_Left:
        direction = sideBySide ? -1 : 0;
        break;
    case Qt::Key_Right:
        direction = sideBySide ? 1 : 0;
        break;
    case Qt::Key_Up:
        direction = sideBySide ? 0 : -1;
        break;
    case Qt::Key_Down:
        direction = sideBySide ? 0 : 1;
        break;
    default:
        return false;
    }
    // A key moves the bar as the mouse does, a pixel at a time (ten with Ctrl).
    const int pixels = event.modifiers() & Qt::ControlModifier ? 10 : 1;
    // An arrow that runs along the bar has direction 0: Up with panes side by side moves nothing,
    // yet the key still counts as handled. Ctrl+Left asks for a step of minus ten pixels, in
    // twips.
    if (direction != 0) {
        if (const auto edge
            = splitter::stepBar(settings(), rects(), direction * twips::fromPixels(pixels))) {
            apply(*edge);
            FitPanesToSplitter();
        }
    }
    return true;
}

void MySplitter::paintBar(bool focused)
{
    // Only while the keyboard holds the bar does it show itself, in the highlight colour.
    if (!Splitter_Control || !Container_Control)
        return;
    // A copy, which takes effect only through setPalette below. The colour shows because
    // CreateSplitter makes the bar fill its own background, and losing the focus brings back the
    // container's background colour.
    QPalette palette = Splitter_Control->palette();
    palette.setColor(Splitter_Control->backgroundRole(),
                     focused
                         ? Container_Control->palette().color(QPalette::Highlight)
                         : Container_Control->palette().color(Container_Control->backgroundRole()));
    Splitter_Control->setPalette(palette);
}

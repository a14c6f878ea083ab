/*
 * Works out where the splitter's bar and panes go, without touching a widget: the results are
 * lists of assignments for the caller to carry out in order. A layout rule runs on a Steps object,
 * which holds its own copy of the rectangles and updates it after each assignment, so later values
 * build on earlier ones as reported back. The first value that is missing, or negative for a size,
 * ends the rule and marks the result as stopped, with the assignments before it kept. Moving the
 * bar yields at most one assignment, and the panes are fitted to it separately.
 */
#include "controls/SplitterGeometry.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace splitter {

namespace {

constexpr double dragLimit = 800;

// The sum is taken in int and must still fit 16 bits: margins of 20000 and 20000 give 40000, above
// 32767, so the result is nullopt and the rule that uses it stops there.
std::optional<double> lessMarginSum(double extent, qint16 a, qint16 b)
{
    const int sum = int(a) + int(b);
    if (sum < std::numeric_limits<qint16>::min() || sum > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return extent - sum;
}

// Collects a rule's assignments and keeps the controls' reported geometry
// current, so each value can be computed from the ones set before it.
class Steps
{
public:
    Steps(const Rects &rects, ReportBack report)
        : m_rects(rects)
        , m_report(report)
    {
    }

    const Rects &rects() const { return m_rects; }

    // A missing value stands for an expression that failed to evaluate. Rules
    // chain their assignments with &&, so nothing runs after a failure.
    bool set(Control control, Property property, std::optional<double> value)
    {
        // Only sizes are refused when negative; a negative Top or Left goes through. With the bar
        // at 300 and a left margin of 400, pane 1 would be -100 wide, so the rule stops before it
        // touches pane 2.
        const bool isSize = property == Property::Width || property == Property::Height;
        if (!value || (isSize && *value < 0)) {
            m_result.stopped = true;
            return false;
        }
        const Assignment assignment{control, property, *value};
        // The list keeps the requested value, while m_rects receives what report makes of it.
        m_result.made.push_back(assignment);
        apply(m_rects, assignment, m_report);
        return true;
    }

    Assignments result() const { return m_result; }

private:
    Rects m_rects;
    ReportBack m_report;
    Assignments m_result;
};

// Gives one pane the whole container less its margins, for when the other pane is hidden. The bar
// gets no assignment.
void fillInsideMargins(Steps &s, Control pane, const Settings &c)
{
    const double h = s.rects().container.height;
    const double w = s.rects().container.width;
    s.set(pane, Property::Top, c.topMargin) && s.set(pane, Property::Left, c.leftMargin)
        && s.set(pane, Property::Height, h - c.topMargin - c.bottomMargin)
        && s.set(pane, Property::Width, w - c.leftMargin - c.rightMargin);
}

void fitSideBySide(Steps &s, const Settings &c)
{
    // These must stay references into the Steps object: pane1.width below is read after the first
    // set() has changed it. For a container 9000 wide, side margins of 100 and a bar 60 wide at
    // 3000, pane 1 becomes 2900 wide, and pane 2 starts at 3060 with width 9000 - (100 + 2900 + 60
    // + 100) = 5840, ending at 8900, just inside the right margin.
    const Rect &bar = s.rects().bar;
    const Rect &pane1 = s.rects().pane1;
    const double w = s.rects().container.width;
    s.set(Control::Pane1, Property::Width, bar.left - c.leftMargin)
        && s.set(Control::Pane2, Property::Left, bar.width + bar.left)
        && s.set(Control::Pane2, Property::Width,
                 w - (c.leftMargin + pane1.width + bar.width + c.rightMargin));
}

// The same chain as fitSideBySide along the vertical axis: pane 1's height must be set before pane
// 2's, which subtracts it as reported.
void fitStacked(Steps &s, const Settings &c)
{
    const Rect &bar = s.rects().bar;
    const Rect &pane1 = s.rects().pane1;
    const double h = s.rects().container.height;
    s.set(Control::Pane1, Property::Height, bar.top - c.topMargin)
        && s.set(Control::Pane2, Property::Top, bar.height + bar.top)
        && s.set(Control::Pane2, Property::Height,
                 h - (c.topMargin + pane1.height + bar.height + c.bottomMargin));
}

// The bar's Left is an input here and gets no assignment, so the split stays where it was placed
// or dragged. The bar's width comes first because pane 2's Left and Width are computed from it.
void arrangeSideBySide(Steps &s, const Settings &c)
{
    const Rect &bar = s.rects().bar;
    const Rect &pane1 = s.rects().pane1;
    const double h = s.rects().container.height;
    const double w = s.rects().container.width;
    const double paneHeight = h - c.topMargin - c.bottomMargin;
    s.set(Control::Bar, Property::Width, c.barSize)
        && s.set(Control::Bar, Property::Height, lessMarginSum(h, c.topMargin, c.bottomMargin))
        && s.set(Control::Bar, Property::Top, c.topMargin)
        && s.set(Control::Pane1, Property::Top, c.topMargin)
        && s.set(Control::Pane1, Property::Left, c.leftMargin)
        && s.set(Control::Pane1, Property::Height, paneHeight)
        && s.set(Control::Pane1, Property::Width, bar.left - c.leftMargin)
        && s.set(Control::Pane2, Property::Top, c.topMargin)
        && s.set(Control::Pane2, Property::Left, bar.width + bar.left)
        && s.set(Control::Pane2, Property::Height, paneHeight)
        && s.set(Control::Pane2, Property::Width,
                 w - (c.leftMargin + pane1.width + bar.width + c.rightMargin));
}

// Here the bar's Top is the input that stays, while its Left is moved to the margin. Its height is
// set before pane 2's position and height, which depend on it.
void arrangeStacked(Steps &s, const Settings &c)
{
    const Rect &bar = s.rects().bar;
    const Rect &pane1 = s.rects().pane1;
    const double h = s.rects().container.height;
    const double w = s.rects().container.width;
    s.set(Control::Bar, Property::Width, lessMarginSum(w, c.rightMargin, c.leftMargin))
        && s.set(Control::Bar, Property::Height, c.barSize)
        && s.set(Control::Bar, Property::Left, c.leftMargin)
        && s.set(Control::Pane1, Property::Top, c.topMargin)
        && s.set(Control::Pane1, Property::Left, c.leftMargin)
        && s.set(Control::Pane1, Property::Height, bar.top - c.topMargin)
        && s.set(Control::Pane1, Property::Width, lessMarginSum(w, c.rightMargin, c.leftMargin))
        && s.set(Control::Pane2, Property::Top, bar.height + bar.top)
        && s.set(Control::Pane2, Property::Left, c.leftMargin)
        && s.set(Control::Pane2, Property::Height,
                 h - (c.topMargin + pane1.height + bar.height + c.bottomMargin))
        && s.set(Control::Pane2, Property::Width, lessMarginSum(w, c.rightMargin, c.leftMargin));
}

qint16 toInt16(double value)
{
    // Written as a negated range test so that NaN, for which both comparisons are false, throws
    // too instead of reaching the cast.
    if (!(value >= std::numeric_limits<qint16>::min()
          && value <= std::numeric_limits<qint16>::max()))
        throw std::out_of_range("splitter value does not fit 16 bits");
    return static_cast<qint16>(value);
}

} // namespace

double reportExactly(double value)
{
    return value;
}

// Rounding comes before the range check: 32767.25 passes as 32767, but 32767.5 becomes 32768 and
// throws.
qint16 toMargin(float value)
{
    // The default rounding mode rounds halves to even.
    return toInt16(std::nearbyint(double(value)));
}

qint16 toBarSize(qint32 value)
{
    return toInt16(value);
}

void apply(Rects &rects, const Assignment &assignment, ReportBack report)
{
    // Stays null for a control outside the enumeration, so callers must pass one of the four.
    Rect *rect = nullptr;
    switch (assignment.control) {
    case Control::Container:
        rect = &rects.container;
        break;
    case Control::Bar:
        rect = &rects.bar;
        break;
    case Control::Pane1:
        rect = &rects.pane1;
        break;
    case Control::Pane2:
        rect = &rects.pane2;
        break;
    }
    const double value = report(assignment.value);
    switch (assignment.property) {
    case Property::Top:
        rect->top = value;
        break;
    case Property::Left:
        rect->left = value;
        break;
    case Property::Width:
        rect->width = value;
        break;
    case Property::Height:
        rect->height = value;
        break;
    }
}

// Sets both coordinates whatever the direction. With both panes visible, arrangePanes then
// replaces the one across the split: Top when side by side, Left when stacked. A stacked bar
// therefore starts at half the container's height and startPos has no lasting effect.
Assignments placeBarAtStart(const Rects &rects, qint32 startPos)
{
    Steps s(rects, reportExactly);
    s.set(Control::Bar, Property::Top, rects.container.height / 2)
        && s.set(Control::Bar, Property::Left, startPos);
    return s.result();
}

Assignments arrangePanes(const Settings &settings, const Rects &rects, ReportBack report)
{
    Steps s(rects, report);
    // The right pane is tested first, so with both panes hidden it is still pane 1 that fills the
    // container.
    if (!settings.rightPanelVisible)
        fillInsideMargins(s, Control::Pane1, settings);
    else if (!settings.leftPanelVisible)
        fillInsideMargins(s, Control::Pane2, settings);
    else if (settings.direction == 1)
        arrangeSideBySide(s, settings);
    else
        arrangeStacked(s, settings);
    return s.result();
}

// Adjusts the panes along the split axis alone and does not look at the visibility flags.
Assignments fitPanesToSplitter(const Settings &settings, const Rects &rects, ReportBack report)
{
    Steps s(rects, report);
    if (settings.direction == 1)
        fitSideBySide(s, settings);
    else
        fitStacked(s, settings);
    return s.result();
}

namespace {
// Refuses a move instead of clamping it, and both limits are exclusive: in an extent of 6000 the
// edge may lie between 800 and 5200 but not on either. An extent of 1600 or less leaves the bar no
// room to move.
std::optional<Assignment> barTo(const Settings &settings, const Rects &rects, double edge)
{
    const bool sideBySide = settings.direction == 1;
    const double extent = sideBySide ? rects.container.width : rects.container.height;
    if (!(edge > dragLimit && edge < extent - dragLimit))
        return std::nullopt;
    return Assignment{Control::Bar, sideBySide ? Property::Left : Property::Top, edge};
}
} // namespace

std::optional<Assignment> dragBar(const Settings &settings, const Rects &rects, const BarMove &move)
{
    // The left button must be the only one held; a second button pressed during the drag suspends
    // it.
    if (!move.dragging || move.buttons != Qt::LeftButton)
        return std::nullopt;
    // Adds the pointer's travel since the press to the bar's position: pressed at 20 and now at
    // 50, a bar at 3000 goes to 3030.
    return barTo(settings, rects,
                 settings.direction == 1 ? move.x - move.downX + rects.bar.left
                                         : move.y - move.downY + rects.bar.top);
}

// A negative distance moves the bar left or up. A step that would cross a limit is dropped whole:
// from 850, a step of -100 gives nothing.
std::optional<Assignment> stepBar(const Settings &settings, const Rects &rects, double distance)
{
    return barTo(settings, rects,
                 (settings.direction == 1 ? rects.bar.left : rects.bar.top) + distance);
}

Assignments resizeContainer(double height, double width)
{
    // The starting rectangles do not matter, as neither value is computed from them. A negative
    // height stops the rule before the width is set.
    Steps s(Rects{}, reportExactly);
    s.set(Control::Container, Property::Height, height)
        && s.set(Control::Container, Property::Width, width);
    return s.result();
}

} // namespace splitter

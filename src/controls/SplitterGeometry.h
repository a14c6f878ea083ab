#pragma once

#include <Qt>
#include <QtGlobal>
#include <optional>
#include <vector>

// The splitter's layout rules without widgets. Everything is in twips. Each rule
// yields the assignments it makes to the controls, in order, and stops at the
// first one that fails: a negative width or height, or a margin sum that
// overflows 16 bits. Widgets clamp negative sizes instead of refusing them, so
// the refusal is decided here.
namespace splitter {

enum class Control { Container, Bar, Pane1, Pane2 };
enum class Property { Top, Left, Width, Height };

struct Assignment
{
    Control control;
    Property property;
    double value;

    friend bool operator==(const Assignment &, const Assignment &) = default;
};

struct Assignments
{
    std::vector<Assignment> made;
    bool stopped = false; // an assignment failed and the rest were skipped

    friend bool operator==(const Assignments &, const Assignments &) = default;
};

struct Rect
{
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    friend bool operator==(const Rect &, const Rect &) = default;
};

// The controls' geometry as they report it. Only the container's size is used.
struct Rects
{
    Rect container;
    Rect bar;
    Rect pane1;
    Rect pane2;

    friend bool operator==(const Rects &, const Rects &) = default;
};

struct Settings
{
    qint32 direction = 0; // 1: side by side; anything else: stacked
    qint16 leftMargin = 0;
    qint16 topMargin = 0;
    qint16 rightMargin = 0;
    qint16 bottomMargin = 0;
    qint16 barSize = 0;
    bool leftPanelVisible = true;
    bool rightPanelVisible = true;
};

// A mouse move over the bar, in twips relative to the bar.
struct BarMove
{
    bool dragging = false;
    Qt::MouseButtons buttons;
    double x = 0;
    double y = 0;
    double downX = 0;
    double downY = 0;
};

// What a control reports back for a value it was given. Later values of a rule
// are computed from the reported ones, as a control that keeps whole pixels
// would give them.
using ReportBack = double (*)(double value);
double reportExactly(double value);

// A margin as stored: rounded to the nearest whole number, halves to even.
// Throws std::out_of_range when the result does not fit 16 bits.
qint16 toMargin(float value);
// Throws std::out_of_range when the bar size does not fit 16 bits.
qint16 toBarSize(qint32 value);

void apply(Rects &rects, const Assignment &assignment, ReportBack report = reportExactly);

// Binding puts a stacked bar at half the container's height and a side-by-side
// bar at the start position; the layout then overwrites the other coordinate.
Assignments placeBarAtStart(const Rects &rects, qint32 startPos);

Assignments arrangePanes(const Settings &settings, const Rects &rects,
                         ReportBack report = reportExactly);

// After the bar has moved, the panes follow it; nothing else is touched.
Assignments fitPanesToSplitter(const Settings &settings, const Rects &rects,
                               ReportBack report = reportExactly);

// The bar's new left (side by side) or top (stacked) edge, if the move drags it:
// only while dragging with the left button alone, and only to an edge strictly
// more than 800 twips inside the container.
std::optional<Assignment> dragBar(const Settings &settings, const Rects &rects,
                                  const BarMove &move);

// The bar's new leading edge when a key moves it by a distance (twips, negative
// toward the container's left or top), under the same limit as a drag.
std::optional<Assignment> stepBar(const Settings &settings, const Rects &rects, double distance);

// The container's height, then its width.
Assignments resizeContainer(double height, double width);

} // namespace splitter

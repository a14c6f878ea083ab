/*
 * Checks a splitter at two levels. The geometry tests hand plain rectangles, in twips, to
 * functions that return an ordered list of assignments plus a flag saying whether the list broke
 * off; helpers then play such lists back onto the rectangles to get the final layout. The widget
 * tests bind real Qt widgets in a shown window, send them mouse and resize events, and compare the
 * resulting pixel geometry at 15 twips to the pixel. In both, order matters: later values are
 * worked out from earlier ones, and a value that can't be set ends the list with the earlier ones
 * kept.
 */
#include "controls/MySplitter.h"
#include "controls/SplitterGeometry.h"
#include "controls/Twips.h"

#include <QApplication>
#include <QFrame>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <stdexcept>

namespace splitter {
// Readable failures.
void PrintTo(const Assignment &a, std::ostream *os)
{
    // Both tables are indexed by the enumerator's integer value, so their order must match the
    // order of Control and Property. A new enumerator needs a new entry here, or a failure message
    // would read past the end.
    static const char *const controls[] = {"Container", "Bar", "Pane1", "Pane2"};
    static const char *const properties[] = {"Top", "Left", "Width", "Height"};
    *os << controls[int(a.control)] << '.' << properties[int(a.property)] << '=' << a.value;
}
// Prints the flag along with the entries, because two lists with equal entries still differ if one
// of them was stopped. An empty stopped list comes out as "[stopped]".
void PrintTo(const Assignments &list, std::ostream *os)
{
    *os << '[';
    for (const Assignment &a : list.made) {
        PrintTo(a, os);
        *os << ' ';
    }
    *os << (list.stopped ? "stopped]" : "complete]");
}
void PrintTo(const Rect &r, std::ostream *os)
{
    *os << "{left " << r.left << ", top " << r.top << ", width " << r.width << ", height "
        << r.height << '}';
}
} // namespace splitter

using namespace splitter;

namespace {

// Side by side is the one direction that is matched exactly; the table in ArrangesTheBoundPanes
// shows that 0 stacks just as 2 does.
constexpr qint32 sideBySide = 1;
constexpr qint32 stacked = 2;

// The margins go left, top, right, bottom, the same order as in the Settings initialiser. Both
// panels start visible; withPanels changes that.
Settings settingsFor(qint32 direction, qint16 left = 0, qint16 top = 0, qint16 right = 0,
                     qint16 bottom = 0, qint16 bar = 60)
{
    return {direction, left, top, right, bottom, bar, true, true};
}

// Works on its own copy, so it can wrap a settingsFor call inside a table row.
Settings withPanels(Settings s, bool left, bool right)
{
    s.leftPanelVisible = left;
    s.rightPanelVisible = right;
    return s;
}

// The container sits at the origin and both panes stay default rectangles. A pane that a layout
// leaves alone therefore compares equal to {}.
Rects inContainer(double width, double height, Rect bar = {})
{
    Rects r;
    r.container = {0, 0, width, height};
    r.bar = bar;
    return r;
}

// Replays the list in order and ignores the stopped flag, so a list that broke off is applied as
// far as it got.
void applyAll(Rects &rects, const Assignments &list)
{
    for (const Assignment &a : list.made)
        apply(rects, a);
}

// As binding does: the bar at its start, then the layout.
Rects bound(const Settings &settings, Rects rects, qint32 startPos)
{
    // The bar must be placed first: arrangePanes reads the bar's edge out of rects to size the
    // first pane, and without this step it would find whatever bar the caller passed in.
    applyAll(rects, placeBarAtStart(rects, startPos));
    applyAll(rects, arrangePanes(settings, rects));
    return rects;
}

// Keeps the expected lists readable; a row then reads as control, property, value.
Assignment set(Control c, Property p, double v)
{
    return {c, p, v};
}

// Stands in for a control that stores whole pixels: 4505 / 15 is 300.33, which rounds to 300 and
// reads back as 4500. Multiples of 15, such as 4665, come back unchanged.
double wholePixels(double value)
{
    return std::round(value / 15) * 15;
}

} // namespace

// Compares the final rectangles after the whole binding sequence, not the steps. With margins of
// 100 side by side, the first pane is 4600 - 100 = 4500 wide, the second starts at 4600 + 60 =
// 4660 and gets 10000 - (100 + 4500 + 60 + 100) = 5240.
TEST(SplitterGeometry, ArrangesTheBoundPanes)
{
    struct Case
    {
        const char *name;
        Settings settings;
        // The expected results, in this order in each row.
        Rect bar, pane1, pane2;
    };
    // The rows with margins 10, 20, 30 and 40 tell the four sides apart, so a swapped pair shows
    // up. Side by side, the second pane's width is 10000 - (10 + 4590 + 60 + 30) = 5310.
    const Case cases[] = {
        {"side by side, no margins",
         settingsFor(sideBySide),
         {4600, 0, 60, 6000},
         {0, 0, 4600, 6000},
         {4660, 0, 5340, 6000}},
        {"side by side, margins 100",
         settingsFor(sideBySide, 100, 100, 100, 100),
         {4600, 100, 60, 5800},
         {100, 100, 4500, 5800},
         {4660, 100, 5240, 5800}},
        {"side by side, four different margins",
         settingsFor(sideBySide, 10, 20, 30, 40),
         {4600, 20, 60, 5940},
         {10, 20, 4590, 5940},
         {4660, 20, 5310, 5940}},
        {"stacked, no margins",
         settingsFor(stacked),
         {0, 3000, 10000, 60},
         {0, 0, 10000, 3000},
         {0, 3060, 10000, 2940}},
        {"stacked, margins 100",
         settingsFor(stacked, 100, 100, 100, 100),
         {100, 3000, 9800, 60},
         {100, 100, 9800, 2900},
         {100, 3060, 9800, 2840}},
        {"stacked, four different margins",
         settingsFor(stacked, 10, 20, 30, 40),
         {10, 3000, 9960, 60},
         {10, 20, 9960, 2980},
         {10, 3060, 9960, 2900}},
        {"any direction but 1 stacks",
         settingsFor(0),
         {0, 3000, 10000, 60},
         {0, 0, 10000, 3000},
         {0, 3060, 10000, 2940}},
        {"a thicker bar",
         settingsFor(sideBySide, 0, 0, 0, 0, 300),
         {4600, 0, 300, 6000},
         {0, 0, 4600, 6000},
         {4900, 0, 5100, 6000}},
        // The bar keeps only its start place; the hidden side is not touched.
        {"second pane hidden",
         withPanels(settingsFor(sideBySide, 10, 20, 30, 40), true, false),
         {4600, 3000, 0, 0},
         {10, 20, 9960, 5940},
         {}},
        {"first pane hidden",
         withPanels(settingsFor(stacked, 10, 20, 30, 40), false, true),
         {4600, 3000, 0, 0},
         {},
         {10, 20, 9960, 5940}},
        {"both hidden: the first pane fills",
         withPanels(settingsFor(sideBySide), false, false),
         {4600, 3000, 0, 0},
         {0, 0, 10000, 6000},
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The start position 4600 goes to the stacked rows too. There it lands in the bar's left,
        // which the layout then replaces with the left margin, while the top comes from half of
        // 6000.
        const Rects r = bound(c.settings, inContainer(10000, 6000), 4600);
        EXPECT_EQ(r.bar, c.bar);
        EXPECT_EQ(r.pane1, c.pane1);
        EXPECT_EQ(r.pane2, c.pane2);
    }
}

// Pins the sequence itself, which a comparison of final rectangles can't see. It matters because a
// failure cuts the list at that point, so the order decides which controls have already changed.
TEST(SplitterGeometry, ArrangesInTheOrderTheControlsAreSet)
{
    // The bar's left is missing on purpose: side by side it is an input that the layout reads and
    // leaves alone, while the bar's top moves from 3000 to the top margin, here 0.
    const Assignments expected{{
        set(Control::Bar, Property::Width, 60),
        set(Control::Bar, Property::Height, 6000),
        set(Control::Bar, Property::Top, 0),
        set(Control::Pane1, Property::Top, 0),
        set(Control::Pane1, Property::Left, 0),
        set(Control::Pane1, Property::Height, 6000),
        set(Control::Pane1, Property::Width, 4600),
        set(Control::Pane2, Property::Top, 0),
        set(Control::Pane2, Property::Left, 4660),
        set(Control::Pane2, Property::Height, 6000),
        set(Control::Pane2, Property::Width, 5340),
    }};
    EXPECT_EQ(arrangePanes(settingsFor(sideBySide), inContainer(10000, 6000, {4600, 3000, 0, 0})),
              expected);
}

// A negative size, or a pair of margins whose sum leaves the 16-bit range, ends the list. Each row
// gives the assignments made before that point, so it shows which value is worked out next.
TEST(SplitterGeometry, StopsAtTheFirstFailedAssignment)
{
    struct Case
    {
        const char *name;
        Settings settings;
        Rects start;
        std::vector<Assignment> made;
    };
    // The bar stands at 4600 in a container only 4000 wide, so the second pane's width would be
    // 4000 - (4600 + 60) = -660. Its old rectangle is filled in so that the end of the test can
    // show what survives.
    Rects narrow = inContainer(4000, 6000, {4600, 0, 60, 6000});
    narrow.pane2 = {4660, 0, 5340, 6000};
    // In the overflow rows the container is large enough: 60000 - 40000 would leave a positive
    // height, but 20000 + 20000 is above 32767, so the sum alone stops the list. Stacked, the left
    // and right margins are needed for the first assignment already, so nothing is made.
    const Case cases[] = {
        {"second pane's width below zero",
         settingsFor(sideBySide),
         narrow,
         {set(Control::Bar, Property::Width, 60), set(Control::Bar, Property::Height, 6000),
          set(Control::Bar, Property::Top, 0), set(Control::Pane1, Property::Top, 0),
          set(Control::Pane1, Property::Left, 0), set(Control::Pane1, Property::Height, 6000),
          set(Control::Pane1, Property::Width, 4600), set(Control::Pane2, Property::Top, 0),
          set(Control::Pane2, Property::Left, 4660), set(Control::Pane2, Property::Height, 6000)}},
        {"container lower than its margins",
         settingsFor(sideBySide, 100, 100, 100, 100),
         inContainer(10000, 150, {4600, 75, 0, 0}),
         {set(Control::Bar, Property::Width, 60)}},
        {"bar's left inside the left margin",
         settingsFor(sideBySide, 5000),
         inContainer(10000, 6000, {4600, 0, 0, 0}),
         {set(Control::Bar, Property::Width, 60), set(Control::Bar, Property::Height, 6000),
          set(Control::Bar, Property::Top, 0), set(Control::Pane1, Property::Top, 0),
          set(Control::Pane1, Property::Left, 5000), set(Control::Pane1, Property::Height, 6000)}},
        {"stacked bar above the top margin",
         settingsFor(stacked, 0, 100),
         inContainer(10000, 6000, {0, 50, 0, 0}),
         {set(Control::Bar, Property::Width, 10000), set(Control::Bar, Property::Height, 60),
          set(Control::Bar, Property::Left, 0), set(Control::Pane1, Property::Top, 100),
          set(Control::Pane1, Property::Left, 0)}},
        {"negative bar size",
         settingsFor(sideBySide, 0, 0, 0, 0, -60),
         inContainer(10000, 6000, {4600, 0, 0, 0}),
         {}},
        {"top and bottom margins overflow 16 bits",
         settingsFor(sideBySide, 0, 20000, 0, 20000),
         inContainer(100000, 60000, {4600, 0, 0, 0}),
         {set(Control::Bar, Property::Width, 60)}},
        {"left and right margins overflow 16 bits",
         settingsFor(stacked, 20000, 0, 20000, 0),
         inContainer(100000, 60000, {0, 3000, 0, 0}),
         {}},
        {"first pane filling a container smaller than its margins",
         withPanels(settingsFor(sideBySide, 100, 100, 100, 100), true, false),
         inContainer(10000, 150),
         {set(Control::Pane1, Property::Top, 100), set(Control::Pane1, Property::Left, 100)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The flag is true for all rows, so the table holds just the entries.
        EXPECT_EQ(arrangePanes(c.settings, c.start), (Assignments{c.made, true}));
    }

    // What was set before the failure stays, the failed value never arrives.
    Rects r = narrow;
    // The second pane's left is assigned before its width fails; here it gets the 4660 it already
    // had, so the whole rectangle should be unchanged.
    applyAll(r, arrangePanes(settingsFor(sideBySide), narrow));
    EXPECT_EQ(r.pane2, (Rect{4660, 0, 5340, 6000}));
}

// Passes wholePixels as the way a control reports back what it was given. The assigned values stay
// exact; what changes is the value that later sums read.
TEST(SplitterGeometry, ComputesFromTheValuesAsTheControlsReportThem)
{
    // Controls that keep whole pixels give 4500 back for a first pane set to 4505.
    const Assignments sideways
        = arrangePanes(settingsFor(sideBySide, 100, 100, 100, 100),
                       inContainer(10005, 6000, {4605, 0, 0, 0}), wholePixels);
    // The indexes below count into the full eleven-step list, so a list that broke off has to end
    // the test here.
    ASSERT_FALSE(sideways.stopped);
    // 4605 - 100, passed on unrounded.
    EXPECT_EQ(sideways.made.at(6), set(Control::Pane1, Property::Width, 4505));
    EXPECT_EQ(sideways.made.at(8), set(Control::Pane2, Property::Left, 4665));
    // The 4760 is 100 + 4500 + 60 + 100, with the first pane's width as reported. Using the
    // assigned 4505 would give 4765 and a second pane 5 twips narrower.
    EXPECT_EQ(sideways.made.at(10), set(Control::Pane2, Property::Width, 10005 - 4760));

    const Assignments stackedList
        = arrangePanes(settingsFor(stacked, 100, 100, 100, 100),
                       inContainer(10005, 6000, {0, 3000, 0, 0}), wholePixels);
    ASSERT_FALSE(stackedList.stopped);
    EXPECT_EQ(stackedList.made.at(5), set(Control::Pane1, Property::Height, 2900));
    // The first pane's height of 2900 is 193.33 pixels and reads back as 2895, hence 100 + 2895 +
    // 60 + 100 = 3155.
    EXPECT_EQ(stackedList.made.at(9), set(Control::Pane2, Property::Height, 6000 - 3155));
}

TEST(SplitterGeometry, PlacesTheBarAtItsStart)
{
    // The function gets no settings and so can't know the direction: it sets both edges, top
    // first, and leaves the later layout to overwrite the one that doesn't count.
    EXPECT_EQ(placeBarAtStart(inContainer(10000, 6000), 4600),
              (Assignments{
                  {set(Control::Bar, Property::Top, 3000), set(Control::Bar, Property::Left, 4600)},
                  false}));
    // The stacked bar starts at half the height whatever the start position.
    const Rects r = bound(settingsFor(stacked), inContainer(10000, 7000), 6700);
    // 7000 / 2 is 3500. The 6700 went to the bar's left and was replaced by the left margin, 0.
    EXPECT_EQ(r.bar, (Rect{0, 3500, 10000, 60}));
}

// The bar's leading edge has to stay more than 800 twips from both ends of the container, with the
// limits themselves refused: 800 < edge < 9200 for a width of 10000, and 800 < edge < 5200 for a
// height of 6000. A refused move gives no value rather than the nearest allowed one.
TEST(SplitterGeometry, DragsTheBarOnlyInsideTheLimits)
{
    struct Case
    {
        const char *name;
        Settings settings;
        bool dragging;
        Qt::MouseButtons buttons;
        // Where the bar's left or top edge would land, not where the pointer is; the loop works
        // out the pointer position from it.
        double candidate;
        bool accepted;
    };
    const Qt::MouseButtons left = Qt::LeftButton;
    // With a left margin of 1000, a candidate of 801 lies inside the margin and is still accepted,
    // which shows that the limits are measured from the container's edges.
    const Settings wide = settingsFor(sideBySide, 1000, 1000, 1000, 1000, 500);
    const Case cases[] = {
        {"just inside the left limit", settingsFor(sideBySide), true, left, 801, true},
        {"on the left limit", settingsFor(sideBySide), true, left, 800, false},
        {"beyond the left limit", settingsFor(sideBySide), true, left, -50, false},
        {"just inside the right limit", settingsFor(sideBySide), true, left, 9199, true},
        {"on the right limit", settingsFor(sideBySide), true, left, 9200, false},
        {"in the middle", settingsFor(sideBySide), true, left, 5000, true},
        {"margins and bar size do not count", wide, true, left, 801, true},
        {"right button", settingsFor(sideBySide), true, Qt::RightButton, 5000, false},
        {"left and right buttons", settingsFor(sideBySide), true, left | Qt::RightButton, 5000,
         false},
        {"no button", settingsFor(sideBySide), true, Qt::NoButton, 5000, false},
        {"not dragging", settingsFor(sideBySide), false, left, 5000, false},
        {"stacked, just inside the top limit", settingsFor(stacked), true, left, 801, true},
        {"stacked, on the top limit", settingsFor(stacked), true, left, 800, false},
        {"stacked, just inside the bottom limit", settingsFor(stacked), true, left, 5199, true},
        {"stacked, on the bottom limit", settingsFor(stacked), true, left, 5200, false},
        {"stacked, right button", settingsFor(stacked), true, Qt::RightButton, 3000, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const bool sideways = c.settings.direction == sideBySide;
        const Rects r = bound(c.settings, inContainer(10000, 6000), 4600);
        // The grip point is 30 twips into the bar; the other axis must not count.
        BarMove move{c.dragging, c.buttons, 0, 0, 30, 30};
        if (sideways) {
            // Reverses the sum of bar edge plus pointer minus grip. For candidate 801 the pointer
            // is at 801 - 4600 + 30 = -3769 within the bar, and 4600 - 3769 - 30 gives 801 again.
            move.x = c.candidate - r.bar.left + 30;
            move.y = 99999;
        } else {
            move.y = c.candidate - r.bar.top + 30;
            move.x = 99999;
        }
        const std::optional<Assignment> edge = dragBar(c.settings, r, move);
        // Without an edge there is nothing to compare, and the optional must not be dereferenced.
        if (!c.accepted) {
            EXPECT_FALSE(edge.has_value());
            continue;
        }
        ASSERT_TRUE(edge.has_value());
        EXPECT_EQ(*edge, set(Control::Bar, sideways ? Property::Left : Property::Top, c.candidate));
    }
}

// After a drag just three values change: the first pane's size, then the second pane's near edge,
// then its size. The bar and the cross axis are taken as they are, so this relies on an earlier
// full arrangement.
TEST(SplitterGeometry, PanesFollowTheBar)
{
    struct Case
    {
        const char *name;
        Settings settings;
        Rect bar;
        Assignments expected;
    };
    // The last two rows fail at different steps. A bar at 900 with a left margin of 1000 gives the
    // first pane a width of -100, so nothing is made; a bar 900 wide at 9199 leaves 10000 - 10099
    // = -99 for the second pane, after its left has moved.
    const Case cases[] = {
        {"side by side",
         settingsFor(sideBySide, 10, 20, 30, 40),
         {801, 20, 60, 5940},
         {{set(Control::Pane1, Property::Width, 791), set(Control::Pane2, Property::Left, 861),
           set(Control::Pane2, Property::Width, 10000 - (10 + 791 + 60 + 30))},
          false}},
        {"stacked",
         settingsFor(stacked, 10, 20, 30, 40),
         {10, 801, 9960, 60},
         {{set(Control::Pane1, Property::Height, 781), set(Control::Pane2, Property::Top, 861),
           set(Control::Pane2, Property::Height, 6000 - (20 + 781 + 60 + 40))},
          false}},
        {"bar inside the left margin",
         settingsFor(sideBySide, 1000),
         {900, 0, 60, 6000},
         {{}, true}},
        {"second pane pushed out",
         settingsFor(sideBySide),
         {9199, 0, 900, 6000},
         {{set(Control::Pane1, Property::Width, 9199), set(Control::Pane2, Property::Left, 10099)},
          true}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fitPanesToSplitter(c.settings, inContainer(10000, 6000, c.bar)), c.expected);
    }
}

// A bad height stops before the width is looked at, so nothing changes; a bad width comes too late
// to hold back the height. Zero is a valid size for both.
TEST(SplitterGeometry, ResizesHeightThenWidth)
{
    struct Case
    {
        double height, width;
        Assignments expected;
    };
    const Case cases[] = {
        {6000,
         10000,
         {{set(Control::Container, Property::Height, 6000),
           set(Control::Container, Property::Width, 10000)},
          false}},
        {0,
         0,
         {{set(Control::Container, Property::Height, 0),
           set(Control::Container, Property::Width, 0)},
          false}},
        {-15, 10000, {{}, true}},
        {6000, -1, {{set(Control::Container, Property::Height, 6000)}, true}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " x " << c.width);
        EXPECT_EQ(resizeContainer(c.height, c.width), c.expected);
    }
}

TEST(SplitterGeometry, RoundsMarginsHalfToEvenWithin16Bits)
{
    // The range is checked after rounding: -32768.4 becomes -32768 and passes.
    const std::pair<float, qint16> rounded[] = {
        {0.5f, 0},     {1.5f, 2},     {2.5f, 2},         {-0.5f, 0},          {-1.5f, -2},
        {100.4f, 100}, {100.6f, 101}, {32767.0f, 32767}, {-32768.0f, -32768}, {-32768.4f, -32768},
    };
    for (const auto &[value, expected] : rounded)
        EXPECT_EQ(toMargin(value), expected) << value;
    // 32767.5 is a tie that goes to the even 32768, one above the largest 16-bit value, so it
    // throws although its whole part fits.
    for (const float value : {32767.5f, 32768.0f, -32768.6f, 1e9f})
        EXPECT_THROW(toMargin(value), std::out_of_range) << value;

    // Bar sizes come in as integers, so there is no rounding. Negative values within 16 bits are
    // accepted here; the "negative bar size" row above shows that the layout then stops.
    EXPECT_EQ(toBarSize(60), 60);
    EXPECT_EQ(toBarSize(-32768), -32768);
    EXPECT_THROW(toBarSize(32768), std::out_of_range);
    EXPECT_THROW(toBarSize(-32769), std::out_of_range);
}

// The widget tests live in a namespace of their own so that their fixture can
// carry the class's name as the suite's.
namespace widgets {

namespace {
// Converts twips to the pixel rectangle a widget should have. Each number is rounded by itself:
// left 4600 becomes 307, the bar's 60 becomes 4, and 4660 becomes 311, so the pieces still meet.
QRect px(double left, double top, double width, double height)
{
    return {twips::toPixels(left), twips::toPixels(top), twips::toPixels(width),
            twips::toPixels(height)};
}
} // namespace

// A container of 10000 x 6000 twips in a shown window, with the bar and the
// panes made elsewhere, as the main window does.
class MySplitter : public ::testing::Test
{
protected:
    // The bar and panes start as children of the host, not of the container, and the bar starts
    // with a box frame, so that binding has something to change. The host owns them all through
    // Qt's parent links, hence the plain pointers.
    void SetUp() override
    {
        host.resize(900, 600);
        container = new QWidget(&host);
        bar = new QFrame(&host);
        bar->setFrameShape(QFrame::Box);
        pane1 = new QWidget(&host);
        pane2 = new QWidget(&host);
        container->resize(twips::toPixels(10000), twips::toPixels(6000));
        // Shown after its children exist, so they appear with it; isVisible would be false for all
        // of them in a hidden window.
        host.show();
    }

    // QTest's record of the held buttons outlives the test.
    void TearDown() override { releaseAll(); }

    void releaseAll()
    {
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) {
            // The test also keeps the bar out of it when no button is down, which matters after a
            // test that has destroyed the bar.
            if (pressed & b)
                release(b);
        }
    }

    // Zero margins and a bar of 60 twips, which is 4 pixels. The container has to be bound before
    // moveTo is used, as that needs the bar to be its child.
    void bind(qint32 direction, qint32 start = 4600)
    {
        splitter.CreateSplitter(container, bar, pane1, pane2, direction, start, 60, 0, 0, 0, 0);
    }

    // The default point lies 2 pixels from the bar's left edge. That is the grip, so a later move
    // to x = 102 asks for the bar at 100.
    void press(Qt::MouseButton button, QPoint inBar = QPoint(2, 100))
    {
        // Noted so that releaseAll knows what to let go of, even if the test ends early on a
        // failed assertion.
        pressed |= button;
        QTest::mousePress(bar, button, {}, inBar);
    }

    void release(Qt::MouseButton button)
    {
        pressed &= ~Qt::MouseButtons(button);
        QTest::mouseRelease(bar, button, {}, QPoint(2, 100));
    }

    // Moves the pointer to a point of the container; the bar gets it in its own
    // coordinates, wherever it is by now.
    void moveTo(QPoint inContainer, Qt::MouseButtons buttons)
    {
        // Once bound, the bar is a child of the container, so its pos() is in container
        // coordinates and the difference is the point inside the bar.
        const QPoint local = inContainer - bar->pos();
        QMouseEvent move(QEvent::MouseMove, local, bar->mapToGlobal(local), Qt::NoButton, buttons,
                         Qt::NoModifier);
        // Delivered directly, so the handlers have run when this returns and the geometry can be
        // checked at once. The held buttons are those passed in, which may differ from the ones
        // really pressed.
        QApplication::sendEvent(bar, &move);
    }

    // Declared before the splitter and so destroyed after it: the controls that a test hasn't
    // deleted still exist while the splitter goes away.
    QWidget host;
    QWidget *container = nullptr;
    QFrame *bar = nullptr;
    QWidget *pane1 = nullptr;
    QWidget *pane2 = nullptr;
    Qt::MouseButtons pressed;
    ::MySplitter splitter;
};

TEST_F(MySplitter, BindsTheControlsSideBySide)
{
    // The colour is an unusual one and is set before binding, so that finding it on the bar
    // afterwards can't be a coincidence of default palettes.
    QPalette palette = container->palette();
    palette.setColor(container->backgroundRole(), QColor(12, 120, 90));
    container->setPalette(palette);
    bind(sideBySide);

    EXPECT_EQ(pane1->geometry(), px(0, 0, 4600, 6000));
    EXPECT_EQ(bar->geometry(), px(4600, 0, 60, 6000));
    EXPECT_EQ(pane2->geometry(), px(4660, 0, 5340, 6000));
    // Qt hides a widget when it is given a new parent, so being visible here means that it was
    // shown again after the move.
    for (QWidget *w : {static_cast<QWidget *>(bar), pane1, pane2}) {
        EXPECT_EQ(w->parentWidget(), container);
        EXPECT_TRUE(w->isVisible());
    }
    // A plain strip in the container's colour, in front of the panes.
    EXPECT_EQ(bar->frameShape(), QFrame::NoFrame);
    // A plain child widget doesn't paint its own palette background unless this is on, and the
    // colour checked next would have no effect.
    EXPECT_TRUE(bar->autoFillBackground());
    EXPECT_EQ(bar->palette().color(bar->backgroundRole()), QColor(12, 120, 90));
    // Qt paints later children over earlier ones, so the last child is the one in front.
    EXPECT_EQ(container->children().constLast(), bar);
    EXPECT_EQ(splitter.Split_Direction, sideBySide);
    EXPECT_TRUE(splitter.Left_Panel_Visible());
    EXPECT_TRUE(splitter.Right_Panel_Visible());
}

TEST_F(MySplitter, KeepsTheMarginsFree)
{
    // The last four arguments are the left, top, right and bottom margins. The 900 below is the
    // sum of top and bottom, 300 + 600.
    splitter.CreateSplitter(container, bar, pane1, pane2, sideBySide, 4600, 60, 100, 300, 460, 600);
    EXPECT_EQ(pane1->geometry(), px(100, 300, 4600 - 100, 6000 - 900));
    EXPECT_EQ(bar->geometry(), px(4600, 300, 60, 6000 - 900));
    // The second pane's width starts from the first pane's width as it was set.
    const double containerWidth = twips::fromPixels(container->width());
    const double firstWidth = twips::fromPixels(pane1->width());
    // Rounding shows here. The container is 667 pixels, read back as 10005 twips, and the first
    // pane 300 pixels, or 4500, which leaves 4885 twips, rounded to 326 pixels. Starting from the
    // nominal 10000 would give 4880 and 325.
    EXPECT_EQ(pane2->geometry(),
              QRect(bar->x() + bar->width(), twips::toPixels(300),
                    twips::toPixels(containerWidth - (100 + firstWidth + 60 + 460)),
                    twips::toPixels(6000 - 900)));
}

TEST_F(MySplitter, BindsStackedAtHalfTheHeight)
{
    // The start position passed by default, 4600, has no effect on a stacked bar.
    bind(stacked);
    EXPECT_EQ(bar->geometry(), px(0, 3000, 10000, 60));
    EXPECT_EQ(pane1->geometry(), px(0, 0, 10000, 3000));
    EXPECT_EQ(pane2->geometry(), px(0, 3060, 10000, 2940));
}

TEST_F(MySplitter, FollowsTheContainersSize)
{
    bind(sideBySide);
    // Height comes before width in this call. The bar keeps its left edge, so the second pane
    // takes the whole change in width.
    splitter.Resize(4500, 9000);
    EXPECT_EQ(container->size(), QSize(twips::toPixels(9000), twips::toPixels(4500)));
    EXPECT_EQ(bar->geometry(), px(4600, 0, 60, 4500));
    EXPECT_EQ(pane2->geometry(), px(4660, 0, 4340, 4500));

    // Its own resize notifications arrange the panes too.
    container->resize(twips::toPixels(12000), twips::toPixels(3000));
    // This time the container was resized directly, without a call to the splitter, so the new
    // layout can only come from the resize event.
    EXPECT_EQ(pane1->geometry(), px(0, 0, 4600, 3000));
    EXPECT_EQ(pane2->geometry(), px(4660, 0, 12000 - 4660, 3000));
}

TEST_F(MySplitter, ResizeWithNegativeHeightChangesNothing)
{
    bind(sideBySide);
    const QList<QRect> before{container->geometry(), bar->geometry(), pane1->geometry(),
                              pane2->geometry()};
    // The height is tried first and stops the call, so the valid width of 5000 isn't applied
    // either.
    splitter.Resize(-450, 5000);
    EXPECT_EQ((QList<QRect>{container->geometry(), bar->geometry(), pane1->geometry(),
                            pane2->geometry()}),
              before);
}

TEST_F(MySplitter, SecondPaneKeepsItsLastWidthWhenItNoLongerFits)
{
    bind(sideBySide);
    const int lastWidth = pane2->width();
    // The container shrinks to 267 pixels, 4005 twips, while the bar stays near 4600. The second
    // pane's width would be negative, so it is left alone instead of being set to zero.
    splitter.Resize(6000, 4000);
    EXPECT_EQ(pane2->width(), lastWidth);

    // Bound again further right: the left edge moves before the width fails.
    bind(sideBySide, 5000);
    EXPECT_EQ(pane2->x(), twips::toPixels(5060));
    EXPECT_EQ(pane2->width(), lastWidth);
}

// Holds the same 800 twip limits to whole pixels. The candidate is the pointer minus the 2 pixel
// grip, and a refused candidate leaves the bar where it was.
TEST_F(MySplitter, BarFollowsTheMouseWithinTheLimits)
{
    bind(sideBySide);
    press(Qt::LeftButton); // 2 pixels into the bar
    moveTo({102, 200}, Qt::LeftButton);
    EXPECT_EQ(bar->x(), 100);
    EXPECT_EQ(pane1->width(), 100);
    // 100 for the first pane and 4 for the bar; the panes have already followed when the move
    // returns.
    EXPECT_EQ(pane2->geometry(), QRect(104, 0, container->width() - 104, 400));

    // 53 pixels is 795 twips: too close to the edge; 54 pixels is 810.
    moveTo({55, 200}, Qt::LeftButton);
    EXPECT_EQ(bar->x(), 100);
    moveTo({56, 200}, Qt::LeftButton);
    EXPECT_EQ(bar->x(), 54);

    // The container is 667 pixels, 10005 twips: 613 pixels is 9195 twips, 614 is 9210.
    moveTo({615, 200}, Qt::LeftButton);
    // The right limit is 10005 - 800 = 9205, taken from the container's real width and not from
    // 10000.
    EXPECT_EQ(bar->x(), 613);
    moveTo({616, 200}, Qt::LeftButton);
    EXPECT_EQ(bar->x(), 613);
    EXPECT_EQ(pane2->geometry(), QRect(617, 0, container->width() - 617, 400));
    release(Qt::LeftButton);
}

// There is no snapping to the limit: the bar rests at the last position that was accepted. Moving
// one pixel at a time brings it to 54, while a single jump to the edge would have left it at its
// start.
TEST_F(MySplitter, BarStopsAtTheLastCandidateAboveTheLimit)
{
    bind(sideBySide);
    press(Qt::LeftButton);
    for (int x = 300; x >= -50; --x)
        moveTo({x, 200}, Qt::LeftButton);
    EXPECT_EQ(bar->x(), 54);
    release(Qt::LeftButton);
}

TEST_F(MySplitter, OnlyTheLeftButtonAloneDrags)
{
    struct Case
    {
        const char *name;
        std::vector<Qt::MouseButton> presses;
        std::vector<Qt::MouseButton> releases; // before moving
        // What the move event claims is held, independent of the presses above. The last row
        // claims the left button after it was released, so the refusal there must come from the
        // splitter's own record of the drag.
        Qt::MouseButtons held;
    };
    const Case cases[] = {
        {"right button", {Qt::RightButton}, {}, Qt::RightButton},
        {"left and right buttons",
         {Qt::LeftButton, Qt::RightButton},
         {},
         Qt::LeftButton | Qt::RightButton},
        // Any release ends the drag, even with the left button still down.
        {"right released, left held",
         {Qt::LeftButton, Qt::RightButton},
         {Qt::RightButton},
         Qt::LeftButton},
        {"after the release", {Qt::LeftButton}, {Qt::LeftButton}, Qt::LeftButton},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Binding again puts the bar back at its start, so the rows don't depend on each other.
        bind(sideBySide);
        const int start = bar->x();
        for (Qt::MouseButton b : c.presses)
            press(b);
        for (Qt::MouseButton b : c.releases)
            release(b);
        moveTo({200, 200}, c.held);
        EXPECT_EQ(bar->x(), start);
        // Ends the drag and clears QTest's record before the next row presses again.
        releaseAll();
    }
}

TEST_F(MySplitter, ShowsTheResizePointerOnEveryMove)
{
    bind(sideBySide);
    // No button is held, so the pointer shape doesn't depend on a drag. One pixel in is still
    // within the bar's 4 pixels.
    moveTo({bar->x() + 1, 10}, Qt::NoButton);
    EXPECT_EQ(bar->cursor().shape(), Qt::SizeHorCursor);

    bind(stacked);
    moveTo({10, bar->y() + 1}, Qt::NoButton);
    EXPECT_EQ(bar->cursor().shape(), Qt::SizeVerCursor);
}

TEST_F(MySplitter, StackedBarMovesVertically)
{
    bind(stacked);
    // Gripped 300 pixels along and 2 down. The move then goes to x = 10, far from the grip, and
    // that must not count; y gives 152 - 2 = 150.
    press(Qt::LeftButton, QPoint(300, 2));
    moveTo({10, 152}, Qt::LeftButton);
    EXPECT_EQ(bar->y(), 150);
    EXPECT_EQ(pane1->height(), 150);
    EXPECT_EQ(pane2->geometry(), QRect(0, 154, container->width(), 400 - 154));
    release(Qt::LeftButton);
}

TEST_F(MySplitter, HidingTheSecondPaneLetsTheFirstFill)
{
    bind(sideBySide);
    press(Qt::LeftButton);
    moveTo({102, 200}, Qt::LeftButton);
    release(Qt::LeftButton);

    splitter.setRight_Panel_Visible(false);
    EXPECT_FALSE(splitter.Right_Panel_Visible());
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FALSE(pane2->isVisible());
    EXPECT_TRUE(container->isVisible());
    // With zero margins the pane covers the whole container, including the strip the bar had.
    EXPECT_EQ(pane1->geometry(), container->rect());

    // Back at the dragged place, not the start.
    splitter.setRight_Panel_Visible(true);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(pane2->isVisible());
    EXPECT_EQ(bar->geometry(), QRect(100, 0, 4, 400));
    EXPECT_EQ(pane1->geometry(), QRect(0, 0, 100, 400));
    EXPECT_EQ(pane2->geometry(), QRect(104, 0, container->width() - 104, 400));
}

// The mirror of the test above, in the other direction, and without a drag, so the bar comes back
// at half the height.
TEST_F(MySplitter, HidingTheFirstPaneLetsTheSecondFill)
{
    bind(stacked);
    splitter.setLeft_Panel_Visible(false);
    EXPECT_FALSE(pane1->isVisible());
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(pane2->geometry(), container->rect());

    splitter.setLeft_Panel_Visible(true);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(pane1->geometry(), px(0, 0, 10000, 3000));
    EXPECT_EQ(pane2->geometry(), px(0, 3060, 10000, 2940));
}

TEST_F(MySplitter, HidingBothPanesHidesTheContainer)
{
    bind(sideBySide);
    // One hidden pane leaves the container in place for the other; it is hidden once both are
    // gone.
    splitter.setLeft_Panel_Visible(false);
    EXPECT_TRUE(container->isVisible());
    splitter.setRight_Panel_Visible(false);
    EXPECT_FALSE(container->isVisible());
    splitter.setLeft_Panel_Visible(true);
    EXPECT_TRUE(container->isVisible());
    EXPECT_TRUE(pane1->isVisible());
    // Showing one pane brings the container back, but the bar needs both panes to have something
    // to divide.
    EXPECT_FALSE(bar->isVisible());
}

TEST_F(MySplitter, VisibleShowsAndHidesTheContainer)
{
    bind(sideBySide);
    splitter.setVisible(false);
    EXPECT_FALSE(splitter.Visible());
    EXPECT_FALSE(container->isVisible());
    splitter.setVisible(true);
    EXPECT_TRUE(splitter.Visible());
    EXPECT_TRUE(container->isVisible());
}

TEST_F(MySplitter, RebindingResetsTheBarAndSwapsThePanes)
{
    bind(sideBySide);
    press(Qt::LeftButton);
    moveTo({102, 200}, Qt::LeftButton);
    release(Qt::LeftButton);

    // The panes trade places in the argument list, so pane2 becomes the first. The bar goes to the
    // new start, 6700 twips or 447 pixels, and the drag to 100 is forgotten.
    splitter.CreateSplitter(container, bar, pane2, pane1, sideBySide, 6700, 60, 0, 0, 0, 0);
    EXPECT_EQ(pane2->geometry(), px(0, 0, 6700, 6000));
    EXPECT_EQ(bar->x(), twips::toPixels(6700));
    EXPECT_EQ(pane1->x(), bar->x() + bar->width());
}

TEST_F(MySplitter, ListensOnlyToTheLastContainer)
{
    bind(sideBySide);
    auto *other = new QWidget(&host);
    other->resize(twips::toPixels(9000), twips::toPixels(3000));
    // A widget made after its parent was shown stays hidden until it is shown itself.
    other->show();
    splitter.CreateSplitter(other, bar, pane1, pane2, sideBySide, 4600, 60, 0, 0, 0, 0);
    // A rectangle that no layout would produce, used as a marker: it survives if nothing is
    // arranged and is overwritten if something is.
    pane1->setGeometry(5, 5, 5, 5);

    container->resize(300, 300);
    EXPECT_EQ(pane1->geometry(), QRect(5, 5, 5, 5));
    // The size has to differ from the current one, since Qt sends no resize event for an unchanged
    // size.
    other->resize(twips::toPixels(9000), twips::toPixels(4500));
    EXPECT_EQ(pane1->geometry(), px(0, 0, 4600, 4500));
}

TEST_F(MySplitter, StopsAtADestroyedControl)
{
    bind(sideBySide);
    const QRect secondBefore = pane2->geometry();
    // Leaves the splitter bound to a control that no longer exists. The layout sets the bar,
    // reaches the first pane and stops, so the second pane keeps its old rectangle even though the
    // container has grown lower.
    delete pane1;
    splitter.Resize(4500, 9000);
    EXPECT_EQ(bar->height(), twips::toPixels(4500));
    EXPECT_EQ(pane2->geometry(), secondBefore);

    delete container; // takes the bar and the second pane with it
    splitter.Resize(3000, 3000);
    splitter.setRight_Panel_Visible(false);
    // The setting is remembered although there is no control left to apply it to.
    EXPECT_FALSE(splitter.Right_Panel_Visible());
}

// The limits are those tested for toBarSize and toMargin: 40000 is above 32767, and 32767.5 rounds
// up to 32768. Both arrive as exceptions to the caller, unlike a layout that doesn't fit, which
// just stops.
TEST_F(MySplitter, RefusesSizesBeyond16Bits)
{
    EXPECT_THROW(
        splitter.CreateSplitter(container, bar, pane1, pane2, sideBySide, 4600, 40000, 0, 0, 0, 0),
        std::out_of_range);
    EXPECT_THROW(splitter.CreateSplitter(container, bar, pane1, pane2, sideBySide, 4600, 60,
                                         32767.5f, 0, 0, 0),
                 std::out_of_range);
}

TEST_F(MySplitter, DoesNothingBeforeBinding)
{
    ::MySplitter fresh;
    EXPECT_EQ(fresh.Split_Direction, 0);
    EXPECT_TRUE(fresh.Visible());
    EXPECT_TRUE(fresh.Left_Panel_Visible());
    EXPECT_TRUE(fresh.Right_Panel_Visible());
    // With nothing bound these calls have no control to act on and must simply return, while the
    // setters still record their values, as the last two checks show.
    fresh.Resize(6000, 10000);
    fresh.setLeft_Panel_Visible(false);
    fresh.setVisible(false);
    EXPECT_FALSE(fresh.Left_Panel_Visible());
    EXPECT_FALSE(fresh.Visible());
}

} // namespace widgets

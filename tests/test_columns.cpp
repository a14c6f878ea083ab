#include "MainWindowFixture.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

// The list's columns in the shown window as it is made larger and smaller.
class Columns : public MainWindowTest
{
protected:
    void SetUp() override
    {
        start();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }

    QTableView *list() const { return w->ListView1->widget(); }
    QHeaderView *header() const { return list()->horizontalHeader(); }
    std::vector<int> widths() const
    {
        return {header()->sectionSize(0), header()->sectionSize(1), header()->sectionSize(2)};
    }
    // The window by dx pixels wider than it opened.
    void widen(int dx)
    {
        const QSize size(m_openWidth + dx, w->height());
        w->resize(size);
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->size() == size; }));
        QApplication::processEvents();
    }
    int viewWidth() const { return list()->viewport()->width(); }

    // The user drags the right edge of a column's header by dx pixels.
    void dragEdge(int section, int dx)
    {
        QWidget *v = header()->viewport();
        const QPoint edge(header()->sectionViewportPosition(section)
                              + header()->sectionSize(section) - 1,
                          header()->height() / 2);
        QTest::mousePress(v, Qt::LeftButton, {}, edge);
        const QPoint to = edge + QPoint(dx, 0);
        QMouseEvent move(QEvent::MouseMove, to, v->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(v, &move);
        QTest::mouseRelease(v, Qt::LeftButton, {}, to);
    }

    int m_openWidth = 0;
};

TEST_F(Columns, DescriptionTakesWhatTheListGainsAndGivesItBackDownToItsOwnWidth)
{
    // 3000, 2000 and 1400 twips as the window opens, whatever room is left.
    const std::vector<int> given{200, 133, 93};
    EXPECT_EQ(widths(), given);
    m_openWidth = w->width();
    const int openView = viewWidth();
    struct Case
    {
        int dx;
        bool scrolls;
    };
    for (const Case c :
         {Case{400, false}, Case{150, false}, Case{0, false}, Case{-200, true}, Case{300, false}}) {
        SCOPED_TRACE(c.dx);
        widen(c.dx);
        const int grown = viewWidth() - openView;
        EXPECT_EQ(widths(), (std::vector<int>{std::max(200, 200 + grown), 133, 93}));
        // What does not fit scrolls; what is left over stays empty at the right.
        EXPECT_EQ(list()->horizontalScrollBar()->maximum() > 0, c.scrolls);
    }
}

TEST_F(Columns, AColumnSetByHandKeepsItsWidth)
{
    m_openWidth = w->width();
    dragEdge(1, 40); // Command
    ASSERT_EQ(header()->sectionSize(1), 173);
    const int afterDrag = viewWidth();
    widen(200);
    EXPECT_EQ(widths(), (std::vector<int>{200 + viewWidth() - afterDrag, 173, 93}))
        << "Description no longer takes the growth";

    dragEdge(0, -30); // Description
    const int description = header()->sectionSize(0);
    for (const int dx : {400, 0, -100}) {
        SCOPED_TRACE(dx);
        widen(dx);
        EXPECT_EQ(widths(), (std::vector<int>{description, 173, 93}));
    }
}

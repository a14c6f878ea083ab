#include "MainWindowFixture.h"
#include "controls/Contrast.h"

#include <QApplication>
#include <QImage>
#include <QStyle>

namespace {
QPalette darkPalette()
{
    // As Adwaita's dark theme gives it to Qt.
    QPalette p = QApplication::style()->standardPalette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Base, QColor(0x24, 0x24, 0x24));
        p.setColor(group, QPalette::Window, QColor(0x35, 0x35, 0x35));
        p.setColor(group, QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
        p.setColor(group, QPalette::WindowText, QColor(0xf0, 0xf0, 0xf0));
        p.setColor(group, QPalette::Highlight, QColor(0x35, 0x84, 0xe4));
        p.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    return p;
}

// Black reads on it and the blue does not.
QPalette greyPalette()
{
    QPalette p = QApplication::style()->standardPalette();
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        p.setColor(group, QPalette::Base, QColor(0x8a, 0x8a, 0x8a));
    return p;
}

// The colour in rect that stands out most from background: the full strokes of
// the text drawn there.
QColor strongestIn(const QImage &image, const QRect &rect, const QColor &background)
{
    QColor best = background;
    const qreal ratio = image.devicePixelRatio();
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = image.pixelColor(QPoint(x, y) * ratio);
            if (contrast::ratio(c, background) > contrast::ratio(best, background))
                best = c;
        }
    return best;
}

// The part of rect's second line (the first may hold the view's focus frame),
// from its first to its last pixel, painted in colour.
QRect paintedIn(const QImage &image, const QRect &rect, const QColor &colour)
{
    const qreal ratio = image.devicePixelRatio();
    int first = -1, last = -1;
    for (int x = rect.left(); x <= rect.right(); ++x)
        if (image.pixelColor(QPoint(x, rect.top() + 1) * ratio) == colour) {
            first = first < 0 ? x : first;
            last = x;
        }
    return first < 0 ? QRect() : QRect(first, rect.top(), last - first + 1, rect.height());
}
} // namespace

// The window shown with one command of the list in the menu.
class Colours : public MainWindowTest
{
protected:
    QPalette before = QApplication::palette();
    ListControl::RowId plain = 0, inMenu = 0;
    QString files, show;

    void SetUp() override
    {
        start();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        files = w->TreeView1->childKeys(w->RootNode)[0];
        show = w->TreeView1->childKeys(w->RootNode)[1];
        inMenu = *rowOf("cm_Alpha");
        plain = *rowOf("cm_Beta");
        w->ListView1_ItemClick(inMenu);
        w->ListView1_DblClick();
        ASSERT_EQ(w->ListView1->smallIcon(inMenu), 1);
        // The menu the command went into is the current one again; no row is
        // highlighted, so that each shows its own colour.
        clickNode(w->TreeView1, files);
        list()->selectionModel()->clear();
        // Nor tinted as the focused one.
        tree()->clearFocus();
    }
    void TearDown() override
    {
        QApplication::setPalette(before);
        QApplication::setLayoutDirection(Qt::LeftToRight);
        MainWindowTest::TearDown();
    }

    QTableView *list() const { return w->ListView1->widget(); }
    QTreeView *tree() const { return w->TreeView1->widget(); }
    QColor shown(ListControl::RowId row) const
    {
        return list()
            ->model()
            ->index(*w->ListView1->number(row) - 1, 0)
            .data(Qt::ForegroundRole)
            .value<QColor>();
    }
    // The text part of a row's first cell, right of its picture.
    QRect textOf(ListControl::RowId row) const
    {
        const QRect cell
            = list()->visualRect(list()->model()->index(*w->ListView1->number(row) - 1, 0));
        return cell.adjusted(22, 1, -1, -1);
    }
    QRect labelOf(const QString &key) const
    {
        return tree()->visualRect(w->TreeView1->modelIndex(key)).adjusted(0, 1, -1, -1);
    }

    // Both kinds of row, the tree's plain item and its current menu read at 4.5:1
    // in the pixels drawn.
    void expectReadable()
    {
        const QColor base = list()->palette().color(QPalette::Base);
        EXPECT_NE(shown(plain), shown(inMenu)) << "the two kinds of row look alike";
        const QImage rows = list()->viewport()->grab().toImage();
        for (const auto row : {plain, inMenu}) {
            SCOPED_TRACE(row == plain ? "not in the menu" : "in the menu");
            EXPECT_GE(contrast::ratio(shown(row), base), contrast::minimum)
                << shown(row).name().toStdString() << " on " << base.name().toStdString();
            const QColor drawn = strongestIn(rows, textOf(row), base);
            EXPECT_GE(contrast::ratio(drawn, base), contrast::minimum)
                << drawn.name().toStdString();
        }
        const QImage items = tree()->viewport()->grab().toImage();

        const QColor treeBase = tree()->palette().color(QPalette::Base);
        EXPECT_GE(contrast::ratio(strongestIn(items, labelOf(show), treeBase), treeBase),
                  contrast::minimum);
        const contrast::Pair current = contrast::currentMenu(tree()->palette());
        const QRect label = labelOf(files);
        const QRect band = paintedIn(items, label, current.background);
        EXPECT_GT(band.width(), 20) << "the current menu is not drawn in its colours";
        EXPECT_GE(contrast::ratio(strongestIn(items, band, current.background), current.background),
                  contrast::minimum);
        EXPECT_NE(current.background, tree()->palette().color(QPalette::Highlight))
            << "the current menu looks like the selected item";
    }
};

TEST_F(Colours, BothKindsOfRowAndTheTreeReadOnLightGreyAndDarkPalettes)
{
    struct Case
    {
        const char *name;
        QPalette palette;
        QColor plain, inMenu; // as kept; invalid where they must change
        Qt::LayoutDirection direction = Qt::LeftToRight;
    };
    const Case cases[]{
        {"light", QApplication::style()->standardPalette(), Qt::black, QColor(0, 0, 224)},
        {"grey", greyPalette(), Qt::black, QColor()},
        {"dark", darkPalette(), QColor(), QColor()},
        {"dark, right to left", darkPalette(), QColor(), QColor(), Qt::RightToLeft},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QApplication::setPalette(c.palette);
        QApplication::setLayoutDirection(c.direction);
        QApplication::processEvents();
        expectReadable();
        if (c.plain.isValid())
            EXPECT_EQ(shown(plain), c.plain);
        else
            EXPECT_EQ(shown(plain), list()->palette().color(QPalette::Text));
        if (c.inMenu.isValid())
            EXPECT_EQ(shown(inMenu), c.inMenu);
        else {
            // Still a blue, only lighter or darker.
            EXPECT_NEAR(shown(inMenu).hsvHue(), 240, 10) << shown(inMenu).name().toStdString();
            EXPECT_GT(shown(inMenu).hsvSaturation(), 80) << shown(inMenu).name().toStdString();
        }
        // The rows keep the colours the editor gave them; only the drawing differs.
        EXPECT_EQ(w->ListView1->textColour(inMenu), QColor(0, 0, 224));
        EXPECT_EQ(w->ListView1->textColour(plain), QColor(Qt::black));
    }
}

TEST_F(Colours, APaletteChangeRepaintsBothPanesInTheNewColours)
{
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::processEvents();
    int listPaints = 0, treePaints = 0;
    struct Counter : QObject
    {
        int &count;
        Counter(int &c)
            : count(c)
        {
        }
        bool eventFilter(QObject *, QEvent *e) override
        {
            count += e->type() == QEvent::Paint;
            return false;
        }
    } listCounter(listPaints), treeCounter(treePaints);
    list()->viewport()->installEventFilter(&listCounter);
    tree()->viewport()->installEventFilter(&treeCounter);
    QApplication::setPalette(darkPalette());
    EXPECT_TRUE(QTest::qWaitFor([&] { return listPaints > 0 && treePaints > 0; }));
    expectReadable();
    EXPECT_EQ(shown(plain), QColor(0xf0, 0xf0, 0xf0));
}

// Comments and kept lines are greyed, but their text must still be read.
TEST_F(Colours, AGreyedItemStaysGreyAndReadsOnLightAndDarkPalettes)
{
    ASSERT_TRUE(w->TreeView1->setGreyed(show, true));
    for (const auto &[name, palette] : std::vector<std::pair<const char *, QPalette>>{
             {"light", QApplication::style()->standardPalette()}, {"dark", darkPalette()}}) {
        SCOPED_TRACE(name);
        QApplication::setPalette(palette);
        QApplication::processEvents();
        const QColor base = tree()->palette().color(QPalette::Base);
        // Right of the item's picture.
        const QColor drawn = strongestIn(tree()->viewport()->grab().toImage(),
                                         labelOf(show).adjusted(30, 0, 0, 0), base);
        EXPECT_GE(contrast::ratio(drawn, base), contrast::minimum) << drawn.name().toStdString();
        EXPECT_LT(contrast::ratio(drawn, base),
                  contrast::ratio(tree()->palette().color(QPalette::Text), base) - 1.0)
            << "the greyed item looks like any other";
    }
}

// Under a desktop theme of the machine's (see CMakeLists.txt), with the palette
// it gives; elsewhere with Qt's own.
TEST_F(Colours, BothKindsOfRowReadOnTheDesktopsOwnPalette)
{
    if (qEnvironmentVariable("MENUVELL_EXPECT_PALETTE") == QLatin1String("dark")) {
        ASSERT_LT(contrast::ratio(list()->palette().color(QPalette::Base), Qt::black), 2.0)
            << "the dark theme was not applied";
    }
    expectReadable();
}

TEST(Contrast, ReadableColoursStayNearTheWantedOne)
{
    struct Case
    {
        QColor wanted, background;
        bool kept;
    };
    const Case cases[]{
        {Qt::black, Qt::white, true},
        {QColor(0, 0, 224), Qt::white, true},
        {QColor(0, 0, 224), QColor(0x24, 0x24, 0x24), false},
        {QColor(0, 0, 224), QColor(0x8a, 0x8a, 0x8a), false},
        {Qt::black, QColor(0x24, 0x24, 0x24), false},
        {QColor(0x77, 0x77, 0x77), QColor(0x76, 0x76, 0x76), false}, // the worst case: mid-grey
        {Qt::white, Qt::white, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.wanted.name() + " on " + c.background.name()).toStdString());
        const QColor got = contrast::readableOn(c.wanted, c.background);
        EXPECT_GE(contrast::ratio(got, c.background), contrast::minimum);
        EXPECT_EQ(got == c.wanted, c.kept) << got.name().toStdString();
    }
    EXPECT_DOUBLE_EQ(contrast::ratio(Qt::black, Qt::white), 21.0);
    EXPECT_DOUBLE_EQ(contrast::ratio(Qt::white, Qt::black), 21.0);
}

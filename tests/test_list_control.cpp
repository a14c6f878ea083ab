/*
 * Tests ListControl without a main window, through two fixtures. ListReports installs a reporter
 * that collects each Change in a vector, and replays the changes backwards to show that a report
 * holds enough to undo what it tells. ListRows loads numbered rows and checks what the view and
 * accessibility tools are told, how cells are filled, how rows sort and how a tooltip is shown.
 * Signals to the view are held back until events are processed, so those tests run the event loop
 * before they look at what arrived.
 */
#include "controls/ListControl.h"

#include "ShownToolTip.h"
#include "TestPrinters.h"
#include "controls/ViewAccessibility.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QScopeGuard>
#include <QTableView>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <numeric>

namespace {
using Change = ListControl::Change;
using RowId = ListControl::RowId;

// Starts each test with two rows that differ where it matters: Alpha has no key, three filled or
// coloured cells and picture 2, while Beta carries the key k9 and has no cell colour.
struct ListReports : ::testing::Test
{
    ListControl list;
    std::vector<Change> seen;
    // Handles of the two rows, valid until the list is cleared.
    RowId alpha = 0, beta = 0;

    ListControl::Reporter reporter()
    {
        // Returned as a new function each time, so that a test can take the reporter away and
        // later install it again. It writes into this fixture's vector.
        return [this](const Change &c) { seen.push_back(c); };
    }

    void SetUp() override
    {
        for (int i = 0; i < 4; ++i)
            list.addColumn(QString("c%1").arg(i), 1000);
        // Installed before the rows are loaded, so the load and the key below do produce reports;
        // the clear at the end of the set-up drops them and each test starts from an empty record.
        list.setReporter(reporter());
        list.beginBulkAdd();
        alpha = list.addRow("Alpha", 2);
        list.addCell(alpha, "cm_Alpha");
        list.addCell(alpha, "1");
        list.setCellColour(alpha, 3, Qt::white);
        beta = list.addRow("Beta", 2);
        list.addCell(beta, "cm_Beta");
        list.endBulkAdd();
        // Set outside the bulk load, so that the key is given to a finished row.
        ASSERT_TRUE(list.setKey(beta, "k9"));
        seen.clear();
    }

    // Every field a change can touch, row by row.
    QStringList snapshot() const
    {
        QStringList out;
        const QAbstractItemModel *model = list.widget()->model();
        list.forEachRow([&](RowId row) {
            // The optionals can be read directly, because forEachRow() hands out only rows that
            // are in the list.
            QStringList fields{*list.text(row), *list.key(row),
                               QString::number(*list.smallIcon(row)), list.textColour(row)->name()};
            // number() counts displayed rows from 1 and the model counts from 0. Column 0 is the
            // row's text, so the cell colours are read from column 1 on.
            const int n = *list.number(row) - 1;
            for (int col = 1; col <= ListControl::cellCount; ++col)
                fields << model->index(n, col).data(Qt::ForegroundRole).value<QColor>().name();
            out << fields.join('|');
        });
        return out;
    }

    // Finds the row again by its name, as after a reload.
    std::optional<RowId> byName(const QString &name) const
    {
        std::optional<RowId> found;
        list.forEachRow([&](RowId row) {
            // Cell 1 holds the command's name, which stays the same when the text, key or colours
            // change. The first match wins if a name occurs twice.
            if (!found && list.cellText(row, 1) == name)
                found = row;
        });
        return found;
    }

    // Puts the old value of one report back through the matching setter and returns that setter's
    // answer. It fails if no row has the reported name, and for Reloaded, since such a report
    // carries no old rows to restore.
    bool undo(const Change &c)
    {
        const auto row = byName(c.name);
        if (!row)
            return false;
        switch (c.kind) {
        case Change::Key:
            return list.setKey(*row, c.oldText);
        case Change::Text:
            return list.setText(*row, c.oldText);
        case Change::TextColour:
            return list.setTextColour(*row, c.oldColour);
        case Change::CellColour:
            return list.setCellColour(*row, c.cell, c.oldColour);
        case Change::Picture:
            return list.setSmallIcon(*row, c.oldPicture);
        case Change::Reloaded:
            break;
        }
        return false;
    }
};
} // namespace

TEST_F(ListReports, EachChangeOfARowIsReportedWithItsNameAndItsInverseRestoresIt)
{
    const QColor green(0, 128, 0);
    struct Case
    {
        const char *name;
        // Makes the change and returns whether every setter in it accepted its value.
        std::function<bool(ListControl &, RowId alpha, RowId beta)> operation;
        // The expected reports in order. Their row is left out here and filled in from the name
        // before the comparison.
        std::vector<Change> reports;
    } cases[] = {
        {"key",
         [](ListControl &l, RowId a, RowId) { return l.setKey(a, "k1"); },
         {{.kind = Change::Key, .name = "cm_Alpha", .oldText = "", .newText = "k1"}}},
        {"key taken off",
         [](ListControl &l, RowId, RowId b) { return l.setKey(b, ""); },
         {{.kind = Change::Key, .name = "cm_Beta", .oldText = "k9", .newText = ""}}},
        {"text",
         [](ListControl &l, RowId a, RowId) { return l.setText(a, "First"); },
         {{.kind = Change::Text, .name = "cm_Alpha", .oldText = "Alpha", .newText = "First"}}},
        {"text colour",
         [&](ListControl &l, RowId, RowId b) { return l.setTextColour(b, green); },
         {{.kind = Change::TextColour,
           .name = "cm_Beta",
           .oldColour = Qt::black,
           .newColour = green}}},
        {"cell colour",
         [&](ListControl &l, RowId a, RowId) { return l.setCellColour(a, 2, green); },
         {{.kind = Change::CellColour,
           .name = "cm_Alpha",
           .cell = 2,
           .oldColour = QColor(),
           .newColour = green}}},
        {"picture",
         [](ListControl &l, RowId a, RowId) { return l.setSmallIcon(a, 1); },
         {{.kind = Change::Picture, .name = "cm_Alpha", .oldPicture = 2, .newPicture = 1}}},
        {"a mark and its key moving to another row",
         [&](ListControl &l, RowId a, RowId b) {
             // The key has to leave Beta before Alpha can take it, because setKey() refuses a key
             // that another row carries. The chain stops at the first refusal.
             return l.setKey(b, "") && l.setKey(a, "k9") && l.setTextColour(a, green)
                 && l.setSmallIcon(a, 1);
         },
         {{.kind = Change::Key, .name = "cm_Beta", .oldText = "k9", .newText = ""},
          {.kind = Change::Key, .name = "cm_Alpha", .oldText = "", .newText = "k9"},
          {.kind = Change::TextColour,
           .name = "cm_Alpha",
           .oldColour = Qt::black,
           .newColour = green},
          {.kind = Change::Picture, .name = "cm_Alpha", .oldPicture = 2, .newPicture = 1}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList before = snapshot();
        seen.clear();
        ASSERT_TRUE(c.operation(list, alpha, beta));
        // Makes sure that the operation had a visible effect; otherwise the comparison after the
        // undo would prove nothing.
        EXPECT_NE(snapshot(), before);
        std::vector<Change> expected = c.reports;
        for (Change &e : expected)
            e.row = e.name == "cm_Alpha" ? alpha : beta;
        EXPECT_EQ(seen, expected);
        // A copy is needed because undoing goes through the same setters, which add further
        // reports to seen while the loop runs.
        const std::vector<Change> made = seen;
        // Newest first, as the order can matter: in the last case Alpha must give up k9 before
        // Beta can get it back.
        for (auto it = made.rbegin(); it != made.rend(); ++it)
            EXPECT_TRUE(undo(*it));
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_F(ListReports, WithReportsUnwantedChangesAreMadeButNotReported)
{
    // An empty function switches reporting off; the setters must still work and return true.
    list.setReporter({});
    EXPECT_TRUE(list.setText(alpha, "Changed"));
    EXPECT_TRUE(list.setKey(alpha, "k1"));
    EXPECT_TRUE(list.setTextColour(alpha, Qt::blue));
    EXPECT_TRUE(list.setCellColour(alpha, 2, Qt::red));
    EXPECT_TRUE(list.setSmallIcon(alpha, 1));
    list.clear();
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(list.count(), 0);

    list.setReporter(reporter());
    list.beginBulkAdd();
    const RowId gamma = list.addRow("Gamma", 2);
    list.addCell(gamma, "cm_Gamma");
    list.endBulkAdd();
    ASSERT_TRUE(list.setText(gamma, "Gamma again"));
    // Two reports, although a row and a cell were added as well: what happens between
    // beginBulkAdd() and endBulkAdd() is covered by the single Reloaded.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].kind, Change::Reloaded);
    EXPECT_EQ(seen[1].kind, Change::Text);
    EXPECT_EQ(seen[1].name, "cm_Gamma");
}

TEST_F(ListReports, WhatChangesNothingReportsNothing)
{
    const QStringList before = snapshot();
    // Setting a value that is already there counts as success but is not a change, so the setter
    // returns true and stays silent. False is kept for a refused key or an unknown row.
    EXPECT_TRUE(list.setKey(beta, "k9"));
    EXPECT_FALSE(list.setKey(alpha, "k9")); // another row carries it
    EXPECT_TRUE(list.setText(alpha, "Alpha"));
    // Black is the text colour of a row that was never given one.
    EXPECT_TRUE(list.setTextColour(alpha, Qt::black));
    EXPECT_TRUE(list.setCellColour(alpha, 3, Qt::white));
    EXPECT_TRUE(list.setSmallIcon(alpha, 2));
    EXPECT_FALSE(list.setText(RowId(999), "x"));
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(snapshot(), before);
}

TEST_F(ListReports, ALoadOrAClearIsOneReport)
{
    list.beginBulkAdd();
    for (int i = 0; i < 3; ++i) {
        const RowId row = list.addRow("Row", 2);
        list.addCell(row, QString("cm_%1").arg(i));
        // Colours set during a bulk load belong to the load and must not be reported row by row.
        list.setCellColour(row, 3, Qt::white);
        list.setTextColour(row, Qt::red);
    }
    list.endBulkAdd();
    list.clear();
    // One report for the load of three rows and one for the clear.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].kind, Change::Reloaded);
    EXPECT_EQ(seen[1].kind, Change::Reloaded);
}

namespace {
// Offers a list with columns but no rows; each test loads its own.
struct ListRows : ::testing::Test
{
    ListControl list;
    // Handles in the order of loading. Sorting or filtering the list does not change this order,
    // so an index here is a row's load position from 0.
    std::vector<RowId> rows;

    void SetUp() override
    {
        for (int i = 0; i < 4; ++i)
            list.addColumn(QString("c%1").arg(i), 1000);
    }
    void load(const QStringList &texts)
    {
        list.beginBulkAdd();
        for (int i = 0; i < texts.size(); ++i) {
            rows.push_back(list.addRow(texts[i], 2));
            // The first cell holds the load position counted from 1, which lets order() show how
            // the rows were rearranged even when their texts are equal.
            list.addCell(rows.back(), QString::number(i + 1));
        }
        list.endBulkAdd();
    }
    // The first cells in display order.
    QStringList order() const
    {
        QStringList out;
        list.forEachRow([&](RowId row) { out << *list.cellText(row, 1); });
        return out;
    }
};
} // namespace

TEST_F(ListRows, ChangedRowsReachTheViewAsOneSignalForEachRunOfRows)
{
    struct Case
    {
        const char *name;
        std::vector<int> changed; // positions, from 0
        int hidden; // a position the filter hides, or -1
        std::vector<std::pair<int, int>> signalled; // first and last view rows
    } cases[] = {
        {"one row", {5}, -1, {{5, 5}}},
        {"a run and a lone row", {2, 3, 4, 7}, -1, {{2, 4}, {7, 7}}},
        {"changed in any order, some twice", {4, 2, 7, 3, 2}, -1, {{2, 4}, {7, 7}}},
        {"every row", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, -1, {{0, 9}}},
        {"a hidden row joins its neighbours' runs", {2, 4}, 3, {{2, 3}}},
        {"a hidden row is not signalled", {3}, 3, {}},
    };
    load({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString hidden = c.hidden >= 0 ? *list.text(rows[size_t(c.hidden)]) : QString();
        // An empty filter shows all rows again, so the hidden row of one case does not carry over
        // into the next.
        list.setRowFilter(c.hidden >= 0 ? ListControl::RowFilter(
                              [hidden](const QString &text, const QString &, const auto &) {
                                  return text != hidden;
                              })
                                        : ListControl::RowFilter());
        // Lets any signals still waiting from the load, the filter or the previous case go out
        // before the listener is connected.
        QCoreApplication::processEvents();
        std::vector<std::pair<int, int>> seen;
        // Context object of the connection. It is destroyed before seen at the end of each round,
        // which cuts the connection while the vector it writes to still exists.
        QObject listening;
        QObject::connect(list.widget()->model(), &QAbstractItemModel::dataChanged, &listening,
                         [&](const QModelIndex &from, const QModelIndex &to) {
                             seen.push_back({from.row(), to.row()});
                         });
        for (int at : c.changed) {
            // A mark changes two fields of a row.
            list.setSmallIcon(rows[size_t(at)], *list.smallIcon(rows[size_t(at)]) == 1 ? 2 : 1);
            list.setTextColour(rows[size_t(at)],
                               *list.textColour(rows[size_t(at)]) == Qt::black ? Qt::blue
                                                                               : Qt::black);
        }
        // The changes are gathered into runs and signalled only when events are processed.
        QCoreApplication::processEvents();
        EXPECT_EQ(seen, c.signalled);
    }
}

TEST_F(ListRows, MarkingManyRowsTellsTheViewOnceAndToolsAsEver)
{
    // Every other row changed, so that each would be a run of its own.
    struct Case
    {
        const char *name;
        int changed;
        std::vector<std::pair<int, int>> signalled; // first and last view rows
        // Whether accessibility tools are told that the whole table changed instead of hearing
        // about single rows.
        bool toolsHearAReset;
    };
    const Case cases[] = {
        {"a few rows: one signal for each", 3, {{0, 0}, {2, 2}, {4, 4}}, false},
        {"many rows: one signal for the table", 80, {{0, 199}}, true},
    };
    QStringList texts;
    for (int i = 0; i < 200; ++i)
        texts << QString("row %1").arg(i);
    load(texts);
    std::vector<QAccessible::Event> heard;
    QStringList named;
    // Sorts the events into two records. For a changed name the row's name is read at once, while
    // the event is being delivered; of other events only the type is kept.
    accessibility::setListener([&](QAccessibleEvent *event) {
        if (event->type() == QAccessible::NameChanged)
            named << event->accessibleInterface()->text(QAccessible::Name);
        else
            heard.push_back(event->type());
    });
    // The listener refers to local variables, so it has to be replaced on every way out of the
    // test, before they are gone.
    const auto deaf = qScopeGuard([] { accessibility::setListener({}); });
    // Changes after each case. The second case includes rows 0, 2 and 4, which the first has
    // already turned blue; with the same colour again they would not be changes.
    QColor colour = Qt::blue;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Delivers what the load left waiting, so that clearing the records really leaves them
        // empty.
        QCoreApplication::processEvents();
        heard.clear();
        named.clear();
        std::vector<std::pair<int, int>> seen;
        QObject listening;
        QObject::connect(list.widget()->model(), &QAbstractItemModel::dataChanged, &listening,
                         [&](const QModelIndex &from, const QModelIndex &to) {
                             seen.push_back({from.row(), to.row()});
                         });
        std::vector<ListControl::Look> looks;
        // Row 2 * i takes every other row, so no two changed rows are neighbours.
        for (int i = 0; i < c.changed; ++i)
            looks.push_back({rows[size_t(2 * i)], std::nullopt, std::nullopt, colour, 1});
        list.setLooks(looks);
        QCoreApplication::processEvents();
        EXPECT_EQ(seen, c.signalled);
        const bool reset
            = std::count(heard.begin(), heard.end(), QAccessible::TableModelChanged) > 0;
        EXPECT_EQ(reset, c.toolsHearAReset);
        // With only a few changes the tools hear the name of each changed row, and nothing of the
        // untouched row 1 in between.
        if (!c.toolsHearAReset) {
            EXPECT_TRUE(named.contains("row 0") && named.contains("row 2")
                        && named.contains("row 4") && !named.contains("row 1"))
                << named.join(", ").toStdString();
        }
        // The same looks again change nothing, and nothing is told.
        seen.clear();
        heard.clear();
        list.setLooks(looks);
        QCoreApplication::processEvents();
        EXPECT_TRUE(seen.empty());
        EXPECT_TRUE(heard.empty());
        colour = Qt::red;
    }
}

// Fills a row's cells by different routes and reads them back by handle, by view, by displayed
// number and through the model. Cells that were never filled must read as empty text.
TEST_F(ListRows, CellsReadTheSameHoweverTheyWereAdded)
{
    struct Case
    {
        const char *name;
        std::function<void(RowId)> add;
        QStringList cells;
    };
    const Case cases[] = {
        {"all at once",
         [this](RowId r) {
             list.addCells(r, {"cm_Go", "42", "00000042"});
         },
         {"cm_Go", "42", "00000042"}},
        {"one by one",
         [this](RowId r) {
             list.addCell(r, "cm_Go");
             // An empty text still takes up its cell: the next one added goes into the third cell,
             // not the second.
             list.addCell(r, "");
             list.addCell(r, "z");
         },
         {"cm_Go", "", "z"}},
        {"two, then one",
         [this](RowId r) {
             list.addCells(r, {"cm_Go", "7"});
             list.addCell(r, "00000007");
         },
         {"cm_Go", "7", "00000007"}},
        {"only the first", [this](RowId r) { list.addCell(r, "cm_Go"); }, {"cm_Go", "", ""}},
        {"none", [](RowId) {}, {"", "", ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Leaves the new row as the only one, so it is number 1 for textAt() and row 0 for the
        // model.
        list.clear();
        const RowId row = list.addRow("Go", 2);
        c.add(row);
        for (int cell = 1; cell <= ListControl::cellCount; ++cell) {
            EXPECT_EQ(list.cellText(row, cell), c.cells[cell - 1]);
            EXPECT_EQ(list.cellView(row, cell), c.cells[cell - 1]);
            EXPECT_EQ(list.textAt(1, cell), c.cells[cell - 1]);
            EXPECT_EQ(list.widget()->model()->index(0, cell).data().toString(), c.cells[cell - 1]);
        }
        // No more cells than there are columns of them.
        EXPECT_FALSE(list.addCells(row, {"a", "b", "c", "d"}));
    }
}

TEST_F(ListRows, RowsTakeTheirSortedPlaceOnceTheCellTheyAreSortedByIsFilled)
{
    load({"a", "b", "c"});
    // Key 0 sorts by the row's text, and a higher key by the cell with that number. The second
    // cell is still empty when addRow() returns, so the row's place has to be settled again once
    // addCells() has filled it.
    list.setSortKey(2);
    list.setSorted(true);
    const RowId row = list.addRow("d", 2);
    list.addCells(row, {"x", "0"});
    EXPECT_EQ(list.number(row), 1);
    EXPECT_EQ(list.textAt(1, 2), QString("0"));
}

TEST_F(ListRows, SortingKeepsTheOrderOfRowsThatCompareEqual)
{
    load({"b", "A", "b", "a", "c", "B"});
    struct Case
    {
        const char *name;
        int key;
        int order;
        QStringList expected;
    } cases[] = {
        {"by text, ascending", 0, 0, {"2", "4", "1", "3", "6", "5"}},
        {"then descending", 0, 1, {"5", "1", "3", "6", "2", "4"}},
        {"by the first cell", 1, 0, {"1", "2", "3", "4", "5", "6"}},
    };
    list.setSorted(true);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        list.setSortKey(c.key);
        list.setSortOrder(c.order);
        EXPECT_EQ(order(), c.expected);
        // Looks up the row at each displayed number and asks it for its number, which shows that
        // both directions of the lookup follow a sort.
        for (int n = 1; n <= list.count(); ++n)
            EXPECT_EQ(list.number(*list.row(n)), n);
    }
}

TEST_F(ListRows, SortingIgnoresCaseAsQtsOwnComparisonDoesBeyondAscii)
{
    // Letters whose case folding is not plain ASCII: sharp s, the three sigmas,
    // the title-case digraph, the micro sign, dotted and dotless i, full-width
    // letters, a pair of surrogates each way (Deseret), a private-use character
    // beside a lone high surrogate, and an empty text.
    QStringList texts;
    for (const char16_t *text :
         {u"b",           u"\u00C4pfel",  u"\u00E4pfel", u"apfel",  u"\u00DF", u"SS",     u"ss",
          u"\u03C3",      u"\u03A3",      u"\u03C2",     u"\u01C5", u"\u01C4", u"\u01C6", u"\u00B5",
          u"\u03BC",      u"\u0130",      u"i",          u"I",      u"\u0131", u"\uFF21", u"\uFF41",
          u"\U00010400x", u"\U00010428X", u"\uE000",     u""})
        texts << QString::fromUtf16(text);
    // Put together from two characters, because a lone surrogate cannot be written as an escape in
    // a C++ literal.
    texts << QString(QChar(0xD801)) + QChar(0xE000);
    load(texts);
    list.setSorted(true);
    for (const int direction : {0, 1}) {
        SCOPED_TRACE(direction == 0 ? "ascending" : "descending");
        std::vector<int> expected(size_t(texts.size()));
        std::iota(expected.begin(), expected.end(), 0);
        // The reference order comes from Qt's own comparison. Descending tests for cmp > 0 instead
        // of reversing the ascending result, so that texts which compare equal keep their load
        // order both ways.
        std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
            const int cmp = QString::compare(texts[a], texts[b], Qt::CaseInsensitive);
            return direction == 1 ? cmp > 0 : cmp < 0;
        });
        QStringList wanted;
        // Turns positions from 0 into the numbers from 1 that load() put in the first cells.
        for (const int at : expected)
            wanted << QString::number(at + 1);
        list.setSortOrder(direction);
        EXPECT_EQ(order(), wanted);
    }
}

TEST_F(ListRows, ATooltipShowsItsTextExactlyNeverAsMarkup)
{
    load({"a"});
    // The text contains a tag, quotes, an ampersand and a line break. Qt would read such a text as
    // markup, so the characters must arrive escaped, and the pre style keeps the line break.
    ASSERT_TRUE(list.setToolTip(rows[0], "cmd=<b>tool</b>.exe\nparam=\"%P\" & more"));
    EXPECT_EQ(shownToolTip(list.widget()),
              "<p style='white-space:pre'>cmd=&lt;b&gt;tool&lt;/b&gt;.exe\n"
              "param=&quot;%P&quot; &amp; more</p>");
}

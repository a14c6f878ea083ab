#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringView>
#include <QTableView>
#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

class ImageList;
class ListModel;
class ListViewWidget;

// The command list as the editor sees it: rows in display order, numbered from 1,
// found by number or by key, kept sorted while the sorted flag is on, with the
// events the editor handles. A row is referred to by a RowId that stays valid
// while the row exists and is never reused, so no reference can dangle.
class ListControl : public QObject
{
    Q_OBJECT
public:
    using RowId = quint64;
    static constexpr int cellCount = 3;
    // Decides from a row's text, the text it was added with, and its cells
    // whether the row is shown.
    using RowFilter = std::function<bool(const QString &text, const QString &addedText,
                                         const std::array<QStringView, cellCount> &cells)>;

    // What the reporter is told after each change of a row's key, text, colours or
    // picture, with the values before and after. name is the row's first cell
    // (the editor's command name), which finds the row again after a reload
    // has given the rows new ids. Rows come and go only in a load (from
    // beginBulkAdd to endBulkAdd) or with clear(); each reports one Reloaded
    // and nothing for the rows on their way in.
    struct Change
    {
        enum Kind { Reloaded, Key, Text, TextColour, CellColour, Picture };
        Kind kind{};
        RowId row = 0;
        QString name{};
        int cell = 0; // CellColour: the cell, from 1
        QString oldText{};
        QString newText{};
        QColor oldColour{};
        QColor newColour{};
        int oldPicture = 0;
        int newPicture = 0;
        bool operator==(const Change &) const = default;
    };

    explicit ListControl(QWidget *parent = nullptr);
    ~ListControl() override;

    QTableView *widget() const;
    // Where the changes go while reports are wanted; nowhere at the start, and
    // while there is no reporter nothing is built for them. A direct call, not
    // a signal: marking the list afresh makes tens of thousands of changes.
    using Reporter = std::function<void(const Change &change)>;
    void setReporter(Reporter reporter) { m_reporter = std::move(reporter); }
    void setImageList(const ImageList *images);
    // What assistive tools read as a row's description, asked for when they read it.
    void setDescriber(std::function<QString(RowId row)> describe)
    {
        m_describe = std::move(describe);
    }
    QString description(RowId row) const
    {
        return m_describe && exists(row) ? m_describe(row) : QString();
    }
    // What assistive tools read as a row's first cell; its text while none is given.
    // What assistive tools read as the name of the box that edits a label.
    void setEditorName(const QString &name) { m_editorName = name; }
    QString editorName() const { return m_editorName; }
    void setNamer(std::function<QString(RowId row)> name) { m_name = std::move(name); }
    QString accessibleName(RowId row) const
    {
        return !exists(row) ? QString() : m_name ? m_name(row) : text(row).value_or(QString());
    }

    // Columns, numbered from 1, added after those there are; a width of 0
    // hides its column.
    struct NewColumn
    {
        QString caption;
        double widthTwips;
    };
    void addColumns(const std::vector<NewColumn> &columns);
    void addColumn(const QString &caption, double widthTwips)
    {
        addColumns({{caption, widthTwips}});
    }
    int columnCount() const { return int(m_columns.size()); }
    bool setColumnIcon(int column, int icon);
    std::optional<int> columnIcon(int column) const;
    std::optional<QString> columnCaption(int column) const;
    bool setColumnCaption(int column, const QString &caption);
    std::optional<double> columnWidth(int column) const;

    // Appends a row (in sorted mode, at its sorted place) and returns it.
    RowId addRow(const QString &text, int smallIcon);
    // Between these, added rows are sorted once at the end; nothing may read
    // rows by number in between. The rows expected, where known, are made room
    // for at once: a list of many thousand rows then never holds two copies of
    // itself while it grows.
    void beginBulkAdd(size_t expectedRows = 0);
    void endBulkAdd();
    int count() const { return int(m_rows.size()); }
    void clear();
    bool exists(RowId row) const { return row >= m_firstId && row - m_firstId < m_at.size(); }
    std::optional<RowId> row(int number) const
    {
        if (number < 1 || number > int(m_rows.size()))
            return std::nullopt;
        return m_rows[size_t(number - 1)].id;
    }
    // A cell's text (0 for the row's text) of the row with the number given,
    // without a copy; an empty text for a row or cell there is not.
    QStringView textAt(int number, int cell) const
    {
        if (number < 1 || number > int(m_rows.size()) || cell < 0 || cell > cellCount)
            return {};
        const Row &r = m_rows[size_t(number - 1)];
        return cell == 0 ? QStringView(r.text) : r.cell(cell);
    }
    std::optional<RowId> rowByKey(const QString &key) const;
    std::optional<int> number(RowId row) const;
    // The row an index of the view stands for.
    std::optional<RowId> rowAt(const QModelIndex &index) const;
    void forEachRow(const std::function<void(RowId)> &visit) const;
    // Changes whenever rows are added or removed or their order changes.
    quint64 generation() const { return m_generation; }

    // Rows the filter refuses stay in the list, with their numbers, and are only
    // not shown. A row is judged when the filter is set and when it is added or
    // gets a cell, not when its text changes. An empty filter shows every row.
    void setRowFilter(RowFilter filter);
    bool isShown(RowId row) const;
    int shownCount() const { return m_filter ? int(m_shown.size()) : int(m_rows.size()); }
    std::optional<RowId> firstShownRow() const;
    // The shown rows by their place among the shown rows, from 0, and back;
    // nullopt for a row the filter hides.
    std::optional<RowId> shownRow(int place) const;
    std::optional<int> shownPlace(RowId row) const;
    // A widget shown above the column headers while it is not hidden; the
    // control's own size stays the same.
    void setTopWidget(QWidget *top);

    // Row fields; setters fail on a row that does not exist.
    std::optional<QString> text(RowId row) const;
    bool setText(RowId row, const QString &text);
    std::optional<QString> key(RowId row) const;
    // Fails when another row carries the key already.
    bool setKey(RowId row, const QString &key);
    std::optional<int> smallIcon(RowId row) const;
    bool setSmallIcon(RowId row, int icon);
    std::optional<QColor> textColour(RowId row) const;
    bool setTextColour(RowId row, const QColor &colour);
    // What marking the list gives a row: text and key (kept where not given),
    // colour and picture.
    struct Look
    {
        RowId row;
        std::optional<QString> text;
        std::optional<QString> key;
        QColor colour;
        int icon;
    };
    // Gives many rows their looks in order, as setText, setKey, setTextColour
    // and setSmallIcon would one after the other, except that a key another
    // row holds moves to this row; one row found once for all four.
    void setLooks(const std::vector<Look> &looks);
    // Gives every row the colour, and the picture iconOf gives for it and its
    // first cell, as setTextColour and setSmallIcon would, in the list's order.
    void setEveryLook(const QColor &colour,
                      const std::function<int(RowId row, QStringView name)> &iconOf);
    // Fill the next empty cells.
    bool addCells(RowId row, std::initializer_list<QString> texts);
    bool addCell(RowId row, const QString &text) { return addCells(row, {text}); }
    std::optional<QString> cellText(RowId row, int cell) const;
    // The same without a copy, an empty text for a row or cell there is not;
    // valid until the row next changes.
    QStringView cellView(RowId row, int cell) const
    {
        const Row *r = find(row);
        return r && cell >= 1 && cell <= cellCount ? r->cell(cell) : QStringView();
    }
    bool setCellColour(RowId row, int cell, const QColor &colour);
    // Shown over every column of the row. Given as rows are loaded, it is not
    // reported as a change.
    bool setToolTip(RowId row, const QString &toolTip);
    std::optional<QString> toolTip(RowId row) const;
    bool select(RowId row);
    std::optional<RowId> selectedRow() const;
    bool ensureVisible(RowId row);

    void setGridLines(bool on);
    bool gridLines() const;
    void setFontSize(double points);
    void setFontName(const QString &name);
    QFont font() const;
    QColor backgroundColour() const;
    bool sorted() const { return m_sorted; }
    void setSorted(bool sorted);
    int sortKey() const { return m_sortKey; }
    void setSortKey(int key);
    int sortOrder() const { return m_sortOrder; }
    void setSortOrder(int order);
    bool startLabelEdit();
    // Ends an open edit as Enter would, before the caller goes on.
    void finishLabelEdit();
    void setFocus();

signals:
    void itemClick(ListControl::RowId row);
    void dblClick();
    void keyUp(int keyCode, Qt::KeyboardModifiers shift);
    void mouseUp(Qt::MouseButton button, const QPoint &globalPos);
    void columnClick(int column);
    void afterLabelEdit(bool &cancel, ListControl::RowId row, const QString &newText);
    // The view took the focus, for the reason given.
    void focusEntered(Qt::FocusReason reason);

private:
    bool reporting() const { return bool(m_reporter); }
    Reporter m_reporter;
    friend class ListModel;
    friend class ListViewWidget;

    // Colours are kept once each, in m_palette; a row holds their places.
    using ColourAt = quint16;
    struct Row
    {
        RowId id;
        QString text;
        QString addedText;
        // The first cell, which reports name the row by, whole; the texts of
        // the others one after the other in one block: most are short, and a
        // block of their own each would cost more than their text.
        QString name;
        QString otherCells;
        // Where the text of each cell after the first ends in otherCells.
        std::array<quint32, cellCount - 1> cellEnds{};
        QString key;
        int icon = 0;
        quint8 filled = 0;
        bool shown = true;
        ColourAt colour = 0;
        // 0 where a cell has no colour of its own.
        std::array<ColourAt, cellCount> cellColours{};

        // Cell n, from 1.
        QStringView cell(int n) const
        {
            if (n == 1)
                return name;
            const quint32 from = n == 2 ? 0 : cellEnds[size_t(n - 3)];
            return QStringView(otherCells).sliced(from, cellEnds[size_t(n - 2)] - from);
        }
        std::array<QStringView, cellCount> cells() const
        {
            std::array<QStringView, cellCount> all;
            for (int n = 1; n <= cellCount; ++n)
                all[size_t(n - 1)] = cell(n);
            return all;
        }
    };
    struct Column
    {
        QString caption;
        double width;
        int icon = 0;
    };

    const Row *find(RowId row) const;
    Row *find(RowId row);
    int positionOf(RowId row) const { return m_at[size_t(row - m_firstId)]; }
    // The colour's place in m_palette, added there when it is new.
    ColourAt colourAt(const QColor &colour);
    void compactPalette();
    // Gives a row its colour and picture, reporting each change; whether either changed.
    bool setColourAndIcon(Row &r, ColourAt colour, int icon);
    QStringView sortText(const Row &row) const;
    // Whether a row goes before another, from whether their sort texts are
    // empty and how the texts compare without regard to case.
    bool before(bool aEmpty, bool bEmpty, int cmp) const;
    bool lessThan(const Row &a, const Row &b) const;
    void sortRows();
    void sortInPlace();
    void reindex(int from = 0);
    void rowChanged(RowId row);
    void rowChangedAt(int at, RowId row);
    // A change of many rows at once: tools hear of each changed row, as of any
    // change, while one listens (asked once for the whole change); the view
    // hears of the first few rows, and past them once of every row.
    struct BulkChange
    {
        bool tellTools;
        int rows = 0;
    };
    BulkChange beginBulkChange() const;
    void bulkRowChanged(int at, RowId row, BulkChange &change);
    // Tells the view of the rows changed since it was last told.
    void tellChangedRows();
    void fitColumns();
    // A row's own colour as the view draws it on its palette.
    QColor shownColour(const QColor &own) const;
    void report(Change change, const Row &row);
    void updateRowHeight();
    bool passes(const Row &row) const;
    void rebuildShown();
    // Between positions in m_rows and rows of the view, which shows only the
    // rows that pass the filter; -1 for a row not shown.
    // In the header, as the model asks for them for every cell it gives.
    int toView(int index) const
    {
        if (!m_filter)
            return index;
        const auto it = std::lower_bound(m_shown.begin(), m_shown.end(), index);
        return it != m_shown.end() && *it == index ? int(it - m_shown.begin()) : -1;
    }
    int fromView(int viewRow) const
    {
        if (!m_filter)
            return viewRow;
        return viewRow >= 0 && viewRow < int(m_shown.size()) ? m_shown[size_t(viewRow)] : -1;
    }

    ListModel *m_model;
    ListViewWidget *m_view;
    const ImageList *m_images = nullptr;
    std::function<QString(RowId)> m_describe;
    std::function<QString(RowId)> m_name;
    QString m_editorName;
    std::vector<Column> m_columns;
    std::vector<Row> m_rows;
    // Each row's position in m_rows, by its id less m_firstId: rows come only
    // in order of their ids and go all at once.
    std::vector<int> m_at;
    RowId m_firstId = 1;
    QHash<QString, RowId> m_keys;
    // Few rows have a tooltip.
    QHash<RowId, QString> m_toolTips;
    // The colours in use; the first is none.
    std::vector<QColor> m_palette{QColor()};
    ColourAt m_lastColourAt = 0;
    RowId m_nextId = 1;
    quint64 m_generation = 0;
    // Rows whose cells changed since the view was last told, by position.
    std::vector<bool> m_changed;
    int m_firstChanged = std::numeric_limits<int>::max();
    int m_lastChanged = -1;
    // Every row may have changed since the view was last told.
    bool m_allChanged = false;
    bool m_tellPosted = false;
    bool m_bulk = false;
    RowFilter m_filter;
    // The view's width and the first column's when the first column last took
    // its width from the view's (viewWidth -1 before it was first shown), and
    // whether the user has set it by hand since.
    struct Fit
    {
        int viewWidth = -1;
        int firstWidth = 0;
        bool byHand = false;
    };
    Fit m_fit;
    bool m_fitting = false;
    // Positions in m_rows of the shown rows, in order, while there is a filter.
    std::vector<int> m_shown;
    // Shown colours by own colour, for the palette's base and text named.
    mutable QHash<QRgb, QColor> m_shownColours;
    mutable std::pair<QRgb, QRgb> m_coloursFor{};
    bool m_sorted = false;
    int m_sortKey = 0;
    int m_sortOrder = 0;
};

/*
 * Keeps a list of rows and columns behind a table view, with sorting, filtering and lookup by id
 * or key. Row ids rise by one, so m_at turns an id into a position in m_rows, and whatever moves
 * rows must bring m_at up to date. The setters for text, colours and picture change the row, mark
 * it for the view, which hears of marked rows later in runs, and hand the reporter the old and new
 * values. A bulk add holds back sorting, filtering and notices until it ends.
 */
#include "controls/ListControl.h"

#include "controls/AccessibleSupport.h"
#include "controls/Contrast.h"
#include "controls/ItemEditing.h"
#include "controls/ListModel.h"
#include "controls/ListViewWidget.h"
#include "controls/PostOnce.h"
#include "controls/Twips.h"
#include "controls/ViewAccessibility.h"
#include "controls/WorkProgress.h"

#include <QHeaderView>
#include <QScopedValueRollback>
#include <algorithm>
#include <cstring>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <string>
#include <utility>

ListControl::ListControl(QWidget *parent)
    : QObject(parent)
    , m_model(new ListModel(this))
    , m_view(new ListViewWidget(this, parent))
{
    m_view->setObjectName(QStringLiteral("ListView1"));
    m_view->setHorizontalHeader(m_view->m_header);
    m_view->setModel(m_model);
    m_view->setItemDelegate(new ListDelegate(this));
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A row's text is edited only when the program asks (startLabelEdit).
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->setWordWrap(false);
    m_view->horizontalHeader()->setSectionsClickable(true);
    m_view->horizontalHeader()->setHighlightSections(false);
    m_view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_view->setSortingEnabled(false);
    // Tab leaves the list for the next pane instead of walking its cells.
    m_view->setTabKeyNavigation(false);
    updateRowHeight();
    // The view counts sections from 0, the signal counts columns from 1.
    connect(m_view->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int section) { emit columnClick(section + 1); });
    connect(m_view->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section) {
        // m_fitting is true while addColumns() or fitColumns() sets widths, and viewWidth is below
        // 0 until fitColumns() has taken its first measure. Neither case is a user dragging a
        // column.
        if (m_fitting || m_fit.viewWidth < 0)
            return;
        // Set by hand: the first column keeps its width from now on; another
        // one changes nothing of what the first takes from later growth.
        if (section == 0)
            m_fit.byHand = true;
        else
            m_fit = {m_view->viewport()->width(), m_view->columnWidth(0), false};
    });
    accessibility::expose(this);
    // Raised last, when model, delegate and header are in place, and lowered first in the
    // destructor.
    m_view->live = true;
}

ListControl::~ListControl()
{
    m_view->live = false;
}

QTableView *ListControl::widget() const
{
    return m_view;
}

void ListControl::setImageList(const ImageList *images)
{
    m_images = images;
}

void ListControl::addColumns(const std::vector<NewColumn> &columns)
{
    if (columns.empty())
        return;
    // In one insertion: the header lays itself out again for each.
    const int first = int(m_columns.size());
    // The model is called before and after m_columns grows, with the same range, so the two calls
    // must stay around the loop.
    m_model->columnsAdded(first, int(columns.size()), true);
    for (const NewColumn &column : columns)
        m_columns.push_back(Column{column.caption, column.widthTwips});
    m_model->columnsAdded(first, int(columns.size()), false);
    // Setting a width or hiding a column resizes sections; without this the sectionResized handler
    // would take it for the user's doing.
    const QScopedValueRollback fitting(m_fitting, true);
    for (int at = first; at < int(m_columns.size()); ++at) {
        const double width = m_columns[size_t(at)].width;
        if (width <= 0)
            m_view->setColumnHidden(at, true);
        else
            m_view->setColumnWidth(at, twips::toPixels(width));
    }
}

// The width is worked out from the measures kept in m_fit, not from the present width, so a series
// of small resizes adds up to no drift. With 600 and 200 kept, a view of 700 gives the first
// column 200 + 700 - 600 = 300; a view of 500 would give 100, but a given width of 150 holds it at
// 150.
void ListControl::fitColumns()
{
    if (m_columns.empty() || m_fit.byHand)
        return;
    const int viewWidth = m_view->viewport()->width();
    // The widths first shown are the given ones; what the view gains later goes
    // to the first column, and what it loses comes back from there down to its
    // given width, after which the view scrolls.
    if (m_fit.viewWidth < 0) {
        m_fit = {viewWidth, m_view->columnWidth(0), false};
        return;
    }
    const int width = std::max(twips::toPixels(m_columns[0].width),
                               m_fit.firstWidth + viewWidth - m_fit.viewWidth);
    if (width == m_view->columnWidth(0))
        return;
    const QScopedValueRollback fitting(m_fitting, true);
    m_view->setColumnWidth(0, width);
}

bool ListControl::setColumnIcon(int column, int icon)
{
    if (column < 1 || column > int(m_columns.size()))
        return false;
    // The header is told only when the value really differs; setting the same one again still
    // succeeds.
    if (m_columns[size_t(column - 1)].icon != icon) {
        m_columns[size_t(column - 1)].icon = icon;
        m_model->changedHeader();
    }
    return true;
}

bool ListControl::setColumnCaption(int column, const QString &caption)
{
    if (column < 1 || column > int(m_columns.size()))
        return false;
    if (m_columns[size_t(column - 1)].caption != caption) {
        m_columns[size_t(column - 1)].caption = caption;
        m_model->changedHeader();
    }
    return true;
}

std::optional<int> ListControl::columnIcon(int column) const
{
    if (column < 1 || column > int(m_columns.size()))
        return std::nullopt;
    return m_columns[size_t(column - 1)].icon;
}

std::optional<QString> ListControl::columnCaption(int column) const
{
    if (column < 1 || column > int(m_columns.size()))
        return std::nullopt;
    return m_columns[size_t(column - 1)].caption;
}

// This is the width the column was given, in twips, not the pixels it has after fitting or
// dragging.
std::optional<double> ListControl::columnWidth(int column) const
{
    if (column < 1 || column > int(m_columns.size()))
        return std::nullopt;
    return m_columns[size_t(column - 1)].width;
}

// A sort key from 1 to cellCount names a cell; any other, such as the initial 0, sorts by the
// row's own text.
QStringView ListControl::sortText(const Row &row) const
{
    if (m_sortKey >= 1 && m_sortKey <= cellCount)
        return row.cell(m_sortKey);
    return row.text;
}

bool ListControl::before(bool aEmpty, bool bEmpty, int cmp) const
{
    // An empty cell has no value to order by: it comes after every filled one,
    // whichever the direction. (Row texts sort as they are.)
    if (m_sortKey >= 1 && m_sortKey <= cellCount && aEmpty != bEmpty)
        return !aEmpty;
    // Only order 1 sorts downwards, any other value upwards. Equal texts give false both ways
    // round, which std::stable_sort and std::upper_bound need from a comparison.
    return m_sortOrder == 1 ? cmp > 0 : cmp < 0;
}

bool ListControl::lessThan(const Row &a, const Row &b) const
{
    const QStringView x = sortText(a);
    const QStringView y = sortText(b);
    return before(x.isEmpty(), y.isEmpty(), x.compare(y, Qt::CaseInsensitive));
}

namespace {
// A text as a comparison without regard to case sees it, a unit at a time
// (a surrogate pair's low unit as its whole character): two keys compare as
// QString::compare with Qt::CaseInsensitive compares their texts.
std::u32string foldedKey(QStringView text)
{
    // One entry for each UTF-16 unit, so a key is empty exactly when its text is. before() relies
    // on that when sortInPlace() passes it keys in place of texts.
    std::u32string key(size_t(text.size()), U'\0');
    char16_t last = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        const char32_t c = QChar::isLowSurrogate(unit) && QChar::isHighSurrogate(last)
            ? QChar::surrogateToUcs4(last, unit)
            : char32_t(unit);
        last = unit;
        key[size_t(i)] = QChar::toCaseFolded(c);
    }
    return key;
}
} // namespace

// Writes the positions of the rows from the given one on; the rows before it must not have moved.
// With m_firstId 4, the row with id 6 at position 0 puts 0 in m_at[2]. Each row must have its
// entry in m_at already.
void ListControl::reindex(int from)
{
    for (int i = from; i < int(m_rows.size()); ++i)
        m_at[size_t(m_rows[size_t(i)].id - m_firstId)] = i;
}

// Moves the rows without telling the model, so a caller wraps it: sortRows() in a relayout,
// endBulkAdd() in its open reset.
void ListControl::sortInPlace()
{
    // The rows are large: sort their positions, then move each row once.
    // Each text is folded once here, not again at every comparison.
    std::vector<std::u32string> keys;
    keys.reserve(m_rows.size());
    for (const Row &row : m_rows) {
        WorkProgress::step(0);
        keys.push_back(foldedKey(sortText(row)));
    }
    std::vector<int> order(m_rows.size());
    std::iota(order.begin(), order.end(), 0);
    // The sort is stable, so rows with equal keys keep the order they had. Keys are looked up by
    // old position, which holds because no row moves until the order is complete.
    std::stable_sort(order.begin(), order.end(), [this, &keys](int a, int b) {
        WorkProgress::step(0);
        const std::u32string &x = keys[size_t(a)];
        const std::u32string &y = keys[size_t(b)];
        return before(x.empty(), y.empty(), x.compare(y));
    });
    // order[at] is the old position of the row that belongs at that place. Each cycle of moves is
    // followed with one row held aside. For order {2, 0, 1}, row 0 is held, row 2 moves to place
    // 0, row 1 to place 2, and the held row goes to place 1. placed keeps a finished cycle from
    // being run again.
    std::vector<bool> placed(order.size(), false);
    for (size_t start = 0; start < order.size(); ++start) {
        if (placed[start])
            continue;
        Row held = std::move(m_rows[start]);
        size_t at = start;
        for (;;) {
            placed[at] = true;
            const size_t from = size_t(order[at]);
            if (from == start) {
                m_rows[at] = std::move(held);
                break;
            }
            m_rows[at] = std::move(m_rows[from]);
            at = from;
        }
    }
    reindex();
}

// The generation goes up even if the rows turn out to be in order already; it means that positions
// may have changed, not that they have.
void ListControl::sortRows()
{
    ++m_generation;
    m_model->relayout([this] { sortInPlace(); });
}

// The row goes in by one of three ways. In a bulk add it is appended and the model, already in a
// reset, hears nothing; with a filter the model is reset around the insertion; otherwise it is
// told of one inserted row, whose place in the view is then its position in m_rows.
ListControl::RowId ListControl::addRow(const QString &text, int smallIcon)
{
    Row r;
    r.id = m_nextId++;
    r.text = text;
    r.addedText = text;
    r.icon = smallIcon;
    r.colour = colourAt(QColor(Qt::black));
    ++m_generation;
    // A new row has empty cells, so its sorted place is found again once
    // they are filled (see addCell).
    const auto pos = m_bulk || !m_sorted
        ? m_rows.end()
        : std::upper_bound(m_rows.begin(), m_rows.end(), r,
                           [this](const Row &a, const Row &b) { return lessThan(a, b); });
    const int at = int(pos - m_rows.begin());
    // The id and the position are copied out because r is moved from and pos is no longer valid
    // after the insertion.
    const RowId id = r.id;
    // While a filter counts the shown rows, the view takes the list anew.
    const bool filtered = m_filter && !m_bulk;
    if (filtered) {
        r.shown = passes(r);
        m_model->reset(true);
    } else if (!m_bulk) {
        m_model->inserted(at, true);
    }
    m_rows.insert(pos, std::move(r));
    // Ids rise by one from m_firstId, so the entry added at the end is the new row's, wherever the
    // row itself went. reindex() then corrects the rows pushed down behind it.
    m_at.push_back(at);
    reindex(at);
    if (filtered) {
        rebuildShown();
        m_model->reset(false);
    } else if (!m_bulk) {
        m_model->inserted(at, false);
    }
    return id;
}

// Opens a model reset that only endBulkAdd() closes, so the two must come in pairs. A second call
// before the end does nothing, and one endBulkAdd() ends both.
void ListControl::beginBulkAdd(size_t expectedRows)
{
    if (m_bulk)
        return;
    m_bulk = true;
    m_rows.reserve(m_rows.size() + expectedRows);
    m_at.reserve(m_at.size() + expectedRows);
    m_model->reset(true);
}

void ListControl::endBulkAdd()
{
    if (!m_bulk)
        return;
    m_bulk = false;
    // Sorting comes before rebuildShown(), because m_shown holds positions and sorting changes
    // them. The reporter is called last, when the list can be read again.
    if (m_sorted)
        sortInPlace();
    if (m_filter)
        for (Row &r : m_rows) {
            WorkProgress::step(0);
            r.shown = passes(r);
        }
    rebuildShown();
    ++m_generation;
    m_model->reset(false);
    if (reporting())
        m_reporter(Change{.kind = Change::Reloaded});
}

void ListControl::clear()
{
    m_model->reset(true);
    m_rows.clear();
    m_at.clear();
    // Ids go on from where they were, so an old one never comes back to life. After ids 1 to 3
    // both values are 4: exists(2) fails because 2 is below m_firstId, and the next row, id 4,
    // takes m_at[0].
    m_firstId = m_nextId;
    m_keys.clear();
    m_toolTips.clear();
    // Place 0 must stay the colour that is none, and m_lastColourAt must go back with it, as
    // colourAt() reads the palette there without a check.
    m_palette = {QColor()};
    m_lastColourAt = 0;
    m_shown.clear();
    ++m_generation;
    m_model->reset(false);
    if (reporting())
        m_reporter(Change{.kind = Change::Reloaded});
}

std::optional<ListControl::RowId> ListControl::rowByKey(const QString &key) const
{
    if (key.isEmpty())
        return std::nullopt;
    const auto it = m_keys.constFind(key);
    if (it == m_keys.constEnd())
        return std::nullopt;
    return *it;
}

std::optional<int> ListControl::number(RowId row) const
{
    if (!exists(row))
        return std::nullopt;
    return positionOf(row) + 1;
}

void ListControl::forEachRow(const std::function<void(RowId)> &visit) const
{
    for (const Row &r : m_rows)
        visit(r.id);
}

// The pointer leads into m_rows and holds only until a row is added, the rows are sorted or the
// list is cleared.
const ListControl::Row *ListControl::find(RowId row) const
{
    return exists(row) ? &m_rows[size_t(positionOf(row))] : nullptr;
}

ListControl::Row *ListControl::find(RowId row)
{
    return exists(row) ? &m_rows[size_t(positionOf(row))] : nullptr;
}

// Equal colours share one place, so callers can compare places instead of colours. A place not yet
// stored in a row lasts only until the next call with another colour: that call may compact the
// palette, which rewrites the places in rows but not one held in a variable.
ListControl::ColourAt ListControl::colourAt(const QColor &colour)
{
    // Mostly the colour asked for last.
    if (m_palette[m_lastColourAt] == colour)
        return m_lastColourAt;
    auto found = std::find(m_palette.begin(), m_palette.end(), colour);
    if (found == m_palette.end()) {
        // ColourAt has 16 bits, so places run from 0 to 65535 and the palette is full at 65536
        // entries. Compaction then drops what no row holds; if that frees nothing, the call throws
        // and the palette is not extended.
        if (m_palette.size() > std::numeric_limits<ColourAt>::max())
            compactPalette();
        if (m_palette.size() > std::numeric_limits<ColourAt>::max())
            throw std::length_error("more colours in the list than it can hold");
        // found is set anew here, as compaction replaces the vector it pointed into.
        found = m_palette.insert(m_palette.end(), colour);
    }
    m_lastColourAt = ColourAt(found - m_palette.begin());
    return m_lastColourAt;
}

void ListControl::compactPalette()
{
    // Only the colours rows still hold stay, in new places.
    std::vector<ColourAt> moved(m_palette.size(), 0);
    std::vector<QColor> kept{QColor()};
    const auto keep = [&](ColourAt &at) {
        // In moved, 0 means not moved yet, which works because place 0 itself keeps its place. If
        // the rows hold 5, 2 and 5, then 5 becomes 1, 2 becomes 2, and the second 5 finds 1
        // waiting.
        if (at != 0 && moved[at] == 0) {
            moved[at] = ColourAt(kept.size());
            kept.push_back(m_palette[at]);
        }
        at = moved[at];
    };
    for (Row &r : m_rows) {
        keep(r.colour);
        for (ColourAt &cell : r.cellColours)
            keep(cell);
    }
    m_palette = std::move(kept);
    m_lastColourAt = 0;
}

void ListControl::rowChanged(RowId row)
{
    if (!m_bulk)
        rowChangedAt(positionOf(row), row);
}

void ListControl::rowChangedAt(int at, RowId row)
{
    // Tools are asked for at each row changed alone.
    BulkChange alone{true};
    bulkRowChanged(at, row, alone);
}

ListControl::BulkChange ListControl::beginBulkChange() const
{
    return {accessibility::listening()};
}

// at is a position in m_rows, not a row of the view; tellChangedRows() translates it later. Tools
// are told at once, the view only through the posted call.
void ListControl::bulkRowChanged(int at, RowId row, BulkChange &change)
{
    if (m_bulk)
        return;
    if (change.tellTools)
        accessibility::rowChanged(m_view, row);
    // Past this many, one notice for the whole table costs the view less.
    constexpr int rowsToldOneByOne = 64;
    // The count belongs to this one change: the 64th row is still marked by itself, the 65th sets
    // m_allChanged. Rows marked before stay marked until tellChangedRows() wipes them with the
    // rest.
    if (++change.rows > rowsToldOneByOne) {
        m_allChanged = true;
    } else {
        if (m_changed.size() != m_rows.size())
            m_changed.assign(m_rows.size(), false);
        m_changed[size_t(at)] = true;
        m_firstChanged = std::min(m_firstChanged, at);
        m_lastChanged = std::max(m_lastChanged, at);
    }
    // The view hears of the changed rows before it next draws, and at the
    // latest once the event loop runs again. A progress dialog's work takes
    // events while the view is not drawn: the view then hears once the work
    // ends, not at every look at the clock over all the rows changed so far.
    postOnce(this, m_tellPosted, [this] {
        if (!WorkProgress::underWay()) {
            tellChangedRows();
            return;
        }
        // The flag stays up until the work ends. It goes down before the view is told, so a change
        // made during the telling can post again.
        m_tellPosted = true;
        WorkProgress::afterWork(this, [this] {
            m_tellPosted = false;
            tellChangedRows();
        });
    });
}

void ListControl::tellChangedRows()
{
    if (std::exchange(m_allChanged, false)) {
        m_changed.assign(m_rows.size(), false);
        m_firstChanged = std::numeric_limits<int>::max();
        m_lastChanged = -1;
        // With no row shown the last row would be -1, so no signal is sent.
        if (shownCount() > 0)
            m_model->changedRows(0, shownCount() - 1);
        return;
    }
    if (m_firstChanged > m_lastChanged)
        return;
    // One signal for each run of rows next to each other in the view.
    int runStart = -1;
    int runEnd = -1;
    // Runs are built from view rows, so hidden rows between two shown ones do not break them. With
    // positions 2, 3 and 5 marked and no filter, the signals are 2 to 3 and 5 to 5. If a filter
    // shows just these three, they are view rows 0, 1 and 2, and one signal covers them.
    for (int at = m_firstChanged; at <= m_lastChanged; ++at) {
        if (!m_changed[size_t(at)])
            continue;
        m_changed[size_t(at)] = false;
        const int shown = toView(at);
        if (shown < 0)
            continue;
        if (runStart >= 0 && shown == runEnd + 1) {
            runEnd = shown;
            continue;
        }
        if (runStart >= 0)
            m_model->changedRows(runStart, runEnd);
        runStart = runEnd = shown;
    }
    if (runStart >= 0)
        m_model->changedRows(runStart, runEnd);
    m_firstChanged = std::numeric_limits<int>::max();
    m_lastChanged = -1;
}

// Takes the change by value to fill in the row's id and name. Callers test reporting() first,
// since m_reporter is called here without a check and an empty std::function throws.
void ListControl::report(Change change, const Row &row)
{
    if (m_bulk)
        return;
    change.row = row.id;
    change.name = row.name;
    m_reporter(change);
}

std::optional<QString> ListControl::text(RowId row) const
{
    if (const Row *r = find(row))
        return r->text;
    return std::nullopt;
}

bool ListControl::setText(RowId row, const QString &text)
{
    Row *r = find(row);
    if (!r)
        return false;
    if (r->text == text)
        return true;
    // Like a classic list view, a changed text does not move the row.
    const QString before = std::exchange(r->text, text);
    rowChanged(row);
    if (reporting())
        report(Change{.kind = Change::Text, .oldText = before, .newText = text}, *r);
    return true;
}

std::optional<QString> ListControl::key(RowId row) const
{
    if (const Row *r = find(row))
        return r->key;
    return std::nullopt;
}

bool ListControl::setKey(RowId row, const QString &key)
{
    Row *r = find(row);
    if (!r)
        return false;
    // An empty key means none: any number of rows may have it, it has no entry in m_keys, and it
    // can't clash. The clash is tested before anything changes, so a refusal leaves the row as it
    // was.
    if (!key.isEmpty()) {
        const auto other = m_keys.constFind(key);
        if (other != m_keys.constEnd() && *other != row)
            return false;
    }
    if (r->key == key)
        return true;
    if (!r->key.isEmpty())
        m_keys.remove(r->key);
    const QString before = std::exchange(r->key, key);
    if (!key.isEmpty())
        m_keys.insert(key, row);
    if (reporting())
        report(Change{.kind = Change::Key, .oldText = before, .newText = key}, *r);
    return true;
}

std::optional<int> ListControl::smallIcon(RowId row) const
{
    if (const Row *r = find(row))
        return r->icon;
    return std::nullopt;
}

bool ListControl::setSmallIcon(RowId row, int icon)
{
    Row *r = find(row);
    if (!r)
        return false;
    if (r->icon != icon) {
        const int before = std::exchange(r->icon, icon);
        rowChanged(row);
        if (reporting())
            report(Change{.kind = Change::Picture, .oldPicture = before, .newPicture = icon}, *r);
    }
    return true;
}

std::optional<QColor> ListControl::textColour(RowId row) const
{
    if (const Row *r = find(row))
        return m_palette[r->colour];
    return std::nullopt;
}

bool ListControl::setTextColour(RowId row, const QColor &colour)
{
    if (!exists(row))
        return false;
    // Found before the row is touched, since colourAt() may renumber the places in every row and
    // setColourAndIcon() compares places.
    const ColourAt at = colourAt(colour);
    Row &r = m_rows[size_t(positionOf(row))];
    if (setColourAndIcon(r, at, r.icon))
        rowChanged(row);
    return true;
}

// Reports each change but does not tell the view; when it returns true the caller has to, through
// rowChanged() or bulkRowChanged().
bool ListControl::setColourAndIcon(Row &r, ColourAt colour, int icon)
{
    bool changed = false;
    if (r.colour != colour) {
        const ColourAt before = std::exchange(r.colour, colour);
        changed = true;
        if (reporting())
            report(Change{.kind = Change::TextColour,
                          .oldColour = m_palette[before],
                          .newColour = m_palette[colour]},
                   r);
    }
    if (r.icon != icon) {
        const int before = std::exchange(r.icon, icon);
        changed = true;
        if (reporting())
            report(Change{.kind = Change::Picture, .oldPicture = before, .newPicture = icon}, r);
    }
    return changed;
}

void ListControl::setLooks(const std::vector<Look> &looks)
{
    BulkChange change = beginBulkChange();
    // Mostly every look has the colour of the one before.
    QColor lastColour;
    // lastColour starts as the invalid colour, whose place is 0, so the pair matches before the
    // first look is read.
    ColourAt colour = colourAt(lastColour);
    for (const Look &look : looks) {
        WorkProgress::step(0);
        if (!exists(look.row))
            continue;
        const int at = positionOf(look.row);
        // Worked out before the key is taken from its holder. If row A holds a key that this look
        // gives to B, A is emptied first, with a report of its own, and only then does B enter
        // m_keys; the other way round, clearing A would remove B's entry.
        const bool newKey = look.key && m_rows[size_t(at)].key != *look.key;
        // A row's own key is held by no other row.
        if (newKey && !look.key->isEmpty())
            if (const auto holder = m_keys.constFind(*look.key); holder != m_keys.constEnd())
                setKey(*holder, QString());
        // Bit for bit the same colour is the same; another may still equal it.
        if (std::memcmp(&look.colour, &lastColour, sizeof(QColor)) != 0) {
            lastColour = look.colour;
            colour = colourAt(look.colour);
        }
        Row &r = m_rows[size_t(at)];
        bool changed = false;
        if (look.text && r.text != *look.text) {
            const QString before = std::exchange(r.text, *look.text);
            changed = true;
            if (reporting())
                report(Change{.kind = Change::Text, .oldText = before, .newText = r.text}, r);
        }
        if (newKey) {
            if (!r.key.isEmpty())
                m_keys.remove(r.key);
            const QString before = std::exchange(r.key, *look.key);
            if (!r.key.isEmpty())
                m_keys.insert(r.key, look.row);
            if (reporting())
                report(Change{.kind = Change::Key, .oldText = before, .newText = r.key}, r);
        }
        // setColourAndIcon() stands first so that it runs even when the text has already changed.
        // A new key alone leaves changed false, and the view is not told.
        if (setColourAndIcon(r, colour, look.icon) || changed)
            bulkRowChanged(at, look.row, change);
    }
}

// The colour's place is found once for all rows, and r is held while iconOf runs. So iconOf must
// not add, remove or sort rows, nor bring in new colours.
void ListControl::setEveryLook(const QColor &colour,
                               const std::function<int(RowId row, QStringView name)> &iconOf)
{
    const ColourAt at = colourAt(colour);
    BulkChange change = beginBulkChange();
    for (size_t i = 0; i < m_rows.size(); ++i) {
        WorkProgress::step(0);
        Row &r = m_rows[i];
        if (setColourAndIcon(r, at, iconOf(r.id, r.cell(1))))
            bulkRowChanged(int(i), r.id, change);
    }
}

// Either all the texts fit in the cells left or none is stored. The first goes to name, the others
// end to end in otherCells with their ends in cellEnds. "open", "ab" and "cde" give otherCells
// "abcde" and ends 2 and 5, so cell 3 is the 3 characters from 2 on.
bool ListControl::addCells(RowId row, std::initializer_list<QString> texts)
{
    Row *r = find(row);
    if (!r || r->filled + texts.size() > size_t(cellCount))
        return false;
    const int firstFilled = r->filled + 1;
    const QString *text = texts.begin();
    if (r->filled == 0 && text != texts.end()) {
        r->name = *text++;
        ++r->filled;
    }
    if (text != texts.end()) {
        qsizetype size = r->otherCells.size();
        for (const QString *t = text; t != texts.end(); ++t)
            size += t->size();
        // Made at its size: the block is never grown in place.
        QString joined;
        joined.reserve(size);
        joined.append(r->otherCells);
        for (; text != texts.end(); ++text) {
            joined.append(*text);
            r->cellEnds[size_t(r->filled++ - 1)] = quint32(joined.size());
        }
        // Cells not filled yet end where the text ends, so they read as empty. After "open" and
        // "ab" the ends are 2 and 2, and cell 3 has length 0.
        for (size_t n = r->filled; n < size_t(cellCount); ++n)
            r->cellEnds[n - 1] = quint32(joined.size());
        r->otherCells = std::move(joined);
    }
    rowChanged(row);
    // The filter also looks at the cells, so the row is judged again. The reset is needed only if
    // the verdict changes, as that changes how many rows the view has.
    if (m_filter && !m_bulk && passes(*r) != r->shown) {
        m_model->reset(true);
        r->shown = !r->shown;
        rebuildShown();
        m_model->reset(false);
    }
    // Sorts only when the cell sorted by was among those just filled. With one cell filled before
    // and one added, firstFilled and filled are both 2, so sort key 2 sorts again and 3 does not.
    if (m_sorted && !m_bulk && m_sortKey >= firstFilled && m_sortKey <= r->filled)
        sortRows();
    return true;
}

std::optional<QString> ListControl::cellText(RowId row, int cell) const
{
    const Row *r = find(row);
    if (!r || cell < 1 || cell > cellCount)
        return std::nullopt;
    return r->cell(cell).toString();
}

bool ListControl::setCellColour(RowId row, int cell, const QColor &colour)
{
    Row *r = find(row);
    if (!r || cell < 1 || cell > cellCount)
        return false;
    const ColourAt at = colourAt(colour);
    // Read after colourAt(), which may have rewritten the place stored here; before would
    // otherwise name a wrong colour in the report.
    ColourAt &slot = m_rows[size_t(positionOf(row))].cellColours[size_t(cell - 1)];
    if (slot == at)
        return true;
    const ColourAt before = std::exchange(slot, at);
    rowChanged(row);
    if (reporting())
        report(Change{.kind = Change::CellColour,
                      .cell = cell,
                      .oldColour = m_palette[before],
                      .newColour = colour},
               *find(row));
    return true;
}

bool ListControl::setToolTip(RowId row, const QString &toolTip)
{
    if (!exists(row))
        return false;
    if (toolTip.isEmpty())
        m_toolTips.remove(row);
    else
        m_toolTips.insert(row, toolTip);
    rowChanged(row);
    return true;
}

std::optional<QString> ListControl::toolTip(RowId row) const
{
    if (!exists(row))
        return std::nullopt;
    // A row without a tooltip gives an empty text; nullopt is kept for a row that does not exist.
    return m_toolTips.value(row);
}

bool ListControl::select(RowId row)
{
    const auto shown = shownPlace(row);
    if (!shown)
        return false;
    m_view->setCurrentIndex(m_model->index(*shown, 0));
    return true;
}

// The selection is the view's current index, so a reset of the model, which makes the view forget
// that index, loses it too.
std::optional<ListControl::RowId> ListControl::selectedRow() const
{
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() ? m_model->rowAt(current.row()) : std::nullopt;
}

bool ListControl::ensureVisible(RowId row)
{
    const auto shown = shownPlace(row);
    if (!shown)
        return false;
    m_view->scrollTo(m_model->index(*shown, 0));
    return true;
}

bool ListControl::passes(const Row &row) const
{
    return !m_filter || m_filter(row.text, row.addedText, row.cells());
}

// Reads the shown flags, so they must be up to date first. Positions go in ascending, which the
// binary search in toView() needs.
void ListControl::rebuildShown()
{
    m_shown.clear();
    if (!m_filter)
        return;
    for (int i = 0; i < int(m_rows.size()); ++i)
        if (m_rows[size_t(i)].shown)
            m_shown.push_back(i);
}

std::optional<ListControl::RowId> ListControl::rowAt(const QModelIndex &index) const
{
    // An index of another model counts as no row, even if its row number would fit.
    const int at = index.isValid() && index.model() == m_model ? fromView(index.row()) : -1;
    if (at < 0 || at >= int(m_rows.size()))
        return std::nullopt;
    return m_rows[size_t(at)].id;
}

void ListControl::setRowFilter(RowFilter filter)
{
    if (!filter && !m_filter)
        return;
    // In a bulk add the filter is only stored; endBulkAdd() judges every row by it.
    if (m_bulk) {
        m_filter = std::move(filter);
        return;
    }
    // Taken before the reset, and as an id, because the row's place in the view may be another one
    // afterwards.
    const auto current = selectedRow();
    m_model->reset(true);
    m_filter = std::move(filter);
    for (Row &r : m_rows)
        r.shown = passes(r);
    rebuildShown();
    m_model->reset(false);
    // The highlight stays on its row while the row is shown.
    if (current && select(*current))
        ensureVisible(*current);
}

bool ListControl::isShown(RowId row) const
{
    const Row *r = find(row);
    return r && (!m_filter || r->shown);
}

std::optional<ListControl::RowId> ListControl::firstShownRow() const
{
    return m_model->rowAt(0);
}

std::optional<ListControl::RowId> ListControl::shownRow(int place) const
{
    return m_model->rowAt(place);
}

std::optional<int> ListControl::shownPlace(RowId row) const
{
    const auto n = number(row);
    // Numbers count from 1 and positions from 0. If m_shown is {2, 5}, row number 6 is position 5
    // and has place 1; number 4 is position 3, which is hidden, and gives nullopt.
    const int place = n ? toView(*n - 1) : -1;
    return place < 0 ? std::nullopt : std::optional<int>(place);
}

void ListControl::setTopWidget(QWidget *top)
{
    m_view->setTop(top);
}

void ListControl::setGridLines(bool on)
{
    m_view->setShowGrid(on);
}

bool ListControl::gridLines() const
{
    return m_view->showGrid();
}

void ListControl::setFontSize(double points)
{
    QFont f = m_view->font();
    f.setPointSizeF(points);
    m_view->setFont(f);
    updateRowHeight();
}

void ListControl::setFontName(const QString &name)
{
    QFont f = m_view->font();
    f.setFamily(name);
    m_view->setFont(f);
    updateRowHeight();
}

// Runs again after each change of font. A font 15 pixels high gives 16 + 4 = 20, as the icon is
// taller; one of 22 gives 26.
void ListControl::updateRowHeight()
{
    // A report view's rows are as high as their text and small icon need.
    const int height = qMax(QFontMetrics(m_view->font()).height(), 16) + 4;
    m_view->verticalHeader()->setMinimumSectionSize(height);
    m_view->verticalHeader()->setDefaultSectionSize(height);
}

QFont ListControl::font() const
{
    return m_view->font();
}

QColor ListControl::shownColour(const QColor &own) const
{
    // Asked for every cell painted: the few colours in use are worked out once
    // per palette.
    const QPalette &palette = m_view->palette();
    const std::pair key(palette.color(QPalette::Base).rgba(), palette.color(QPalette::Text).rgba());
    // The stored colours were worked out against one base and text colour, so a change in either
    // empties the store.
    if (key != m_coloursFor) {
        m_coloursFor = key;
        m_shownColours.clear();
    }
    auto found = m_shownColours.constFind(own.rgba());
    if (found == m_shownColours.constEnd())
        found = m_shownColours.insert(own.rgba(), contrast::rowText(own, palette));
    return *found;
}

QColor ListControl::backgroundColour() const
{
    return m_view->palette().color(QPalette::Base);
}

void ListControl::setSorted(bool sorted)
{
    if (m_sorted == sorted)
        return;
    m_sorted = sorted;
    // Turning sorting off leaves the rows where they are. In a bulk add only the setting is kept,
    // here as for key and order, and endBulkAdd() sorts once.
    if (sorted && !m_bulk)
        sortRows();
}

void ListControl::setSortKey(int key)
{
    if (m_sortKey == key)
        return;
    m_sortKey = key;
    if (m_sorted && !m_bulk)
        sortRows();
}

void ListControl::setSortOrder(int order)
{
    if (m_sortOrder == order)
        return;
    m_sortOrder = order;
    if (m_sorted && !m_bulk)
        sortRows();
}

bool ListControl::startLabelEdit()
{
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid())
        return false;
    // The edit opens in the first column, where the row's text is, whichever column is current.
    // edit() returns nothing, so the view is asked whether an editor did open.
    m_view->edit(m_model->index(current.row(), 0));
    return m_view->editing();
}

void ListControl::finishLabelEdit()
{
    if (m_view->editing())
        finishItemEdit(m_view);
}

void ListControl::setFocus()
{
    m_view->setFocus();
}

#include "rules/KeptLines.h"

#include "rules/MenuLine.h"

#include <algorithm>
#include <limits>

namespace {
// Of the key's tag: with the serial it names the one key.
quint32 tagHash(QStringView key)
{
    return quint32(nodekey::foldedHash(nodekey::tagIn(key)));
}
} // namespace

void KeptLines::start(const QString &text, size_t items)
{
    clear();
    // A text too long for the offsets keeps nothing: every line is written anew.
    if (text.size() > std::numeric_limits<qint32>::max())
        return;
    m_text = text;
    m_reading = true;
    m_records.reserve(items);
}

void KeptLines::add(const MenuItemLine &item, const QString &key, qint32 serial)
{
    if (!m_reading)
        return;
    const qint32 record = qint32(m_records.size());
    m_records.push_back({spanOf(item.span), -1, item.depth, tagHash(key)});
    if (item.kind == MenuLineKind::PopupStart) {
        if (m_open.size() <= size_t(item.depth))
            m_open.resize(size_t(item.depth) + 1);
        m_open[size_t(item.depth)] = {item.item, record};
    }
    // Serials one apart on records one apart extend the last run; a serial
    // that does not rise is found by its key.
    if (!m_runs.empty()) {
        const Run &last = m_runs.back();
        const qint32 lastSerial = last.serial + last.count - 1;
        if (serial <= lastSerial) {
            m_others.insert(key, record);
            return;
        }
        if (serial == lastSerial + 1 && record == last.first + last.count) {
            ++m_runs.back().count;
            return;
        }
    }
    m_runs.push_back({serial, record, 1});
}

void KeptLines::close(const MenuItemLine &end)
{
    // A menu that was made no node has no record, and keeps no end.
    const size_t depth = size_t(end.depth);
    if (!m_reading || depth >= m_open.size() || m_open[depth].item != end.item)
        return;
    m_records[size_t(m_open[depth].record)].end = qint32(m_ends.size());
    m_ends.push_back(spanOf(end.span));
    m_open[depth] = {};
}

void KeptLines::finish(qsizetype tail)
{
    if (!m_reading)
        return;
    m_reading = false;
    m_open = {};
    m_tail = tail;
}

void KeptLines::clear()
{
    m_text.clear();
    m_reading = false;
    m_open.clear();
    m_records.clear();
    m_ends.clear();
    m_runs.clear();
    m_others.clear();
    m_tail = 0;
}

std::optional<qint32> KeptLines::recordOf(const QString &key) const
{
    if (const auto serial = nodekey::serialOf(key); serial && !m_runs.empty()) {
        const auto after
            = std::upper_bound(m_runs.cbegin(), m_runs.cend(), *serial,
                               [](qint32 wanted, const Run &run) { return wanted < run.serial; });
        if (after != m_runs.cbegin()) {
            const Run &run = after[-1];
            const qint64 step = qint64(*serial) - run.serial;
            if (step < run.count) {
                const qint32 record = run.first + qint32(step);
                if (m_records[size_t(record)].tagHash == tagHash(key))
                    return record;
            }
        }
    }
    if (m_others.isEmpty())
        return std::nullopt;
    const auto found = m_others.constFind(key);
    return found == m_others.cend() ? std::nullopt : std::optional<qint32>(*found);
}

KeptLines::Span KeptLines::spanOf(const LineSpan &s)
{
    return {qint32(s.from), qint32(s.line), qint32(s.next)};
}

KeptLines::Item KeptLines::itemAt(qint32 record) const
{
    auto span = [](const Span &s) { return LineSpan{s.from, s.line, s.next}; };
    const Record &read = m_records[size_t(record)];
    Item item{span(read.span), std::nullopt, read.depth};
    if (read.end >= 0)
        item.end = span(m_ends[size_t(read.end)]);
    return item;
}

std::optional<KeptLines::Item> KeptLines::item(const QString &key) const
{
    const auto record = recordOf(key);
    return record ? std::optional<Item>(itemAt(*record)) : std::nullopt;
}

void KeptLines::rekey(const QString &from, const QString &to)
{
    // The old key stays too: an undo brings the node back under it.
    if (const auto record = recordOf(from))
        m_others.insert(to, *record);
}

bool KeptLines::saysAsRead(const Item &item, NodeKind kind, QStringView text) const
{
    // The text of the line as it was split from the file: without its line end.
    QStringView raw = line(item.span);
    if (raw.endsWith(u'\n'))
        raw.chop(1);
    if (raw.endsWith(u'\r'))
        raw.chop(1);
    switch (kind) {
    case NodeKind::Menu:
    case NodeKind::Command:
        return GetQuotedCaption(raw) == text;
    case NodeKind::KeptLine:
        // A kept line's caption is read from the line without its blanks at the ends.
        return GetQuotedCaption(trimBlanks(raw)) == text;
    case NodeKind::Comment:
        return commentText(raw) == text;
    case NodeKind::Separator:
    case NodeKind::StartMenu:
    case NodeKind::HelpBreak:
        // Their lines hold no text of the node's.
        return true;
    case NodeKind::Root:
    case NodeKind::Other:
        break;
    }
    return false;
}

QStringView KeptLines::before(const LineSpan &span) const
{
    return QStringView(m_text).sliced(span.from, span.line - span.from);
}

QStringView KeptLines::line(const LineSpan &span) const
{
    return QStringView(m_text).sliced(span.line, span.next - span.line);
}

QStringView KeptLines::tail() const
{
    return QStringView(m_text).sliced(m_tail);
}

bool KeptLines::endedWithLineEnd() const
{
    return m_text.isEmpty() || m_text.back() == u'\r' || m_text.back() == u'\n';
}

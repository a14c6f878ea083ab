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

void KeptLines::read(const QString &text, const std::vector<OutlineItem> &items,
                     const std::vector<QString> &keys, qsizetype tail)
{
    clear();
    // A text too long for the offsets keeps nothing: every line is written anew.
    if (text.size() > std::numeric_limits<qint32>::max())
        return;
    m_text = text;
    m_tail = tail;
    const size_t count = std::min(items.size(), keys.size());
    qint32 made = 0;
    const QString *firstKey = nullptr;
    const QString *lastKey = nullptr;
    for (size_t at = 0; at < count; ++at) {
        if (!keys[at].isEmpty()) {
            firstKey = firstKey ? firstKey : &keys[at];
            lastKey = &keys[at];
            ++made;
        }
    }
    if (made == 0)
        return;
    // Where the last serial is as far past the first as there are keys, the
    // rising serials are one apart: one run holds them all, and no other
    // serial need be read.
    const auto firstSerial = nodekey::serialOf(*firstKey);
    const auto lastSerial = nodekey::serialOf(*lastKey);
    const bool oneRun = firstSerial && lastSerial && qint64(*lastSerial) - *firstSerial + 1 == made;
    m_records.reserve(size_t(made));
    auto span = [](const LineSpan &s) {
        return Span{qint32(s.from), qint32(s.line), qint32(s.next)};
    };
    std::vector<qint32> depths(count, 0);
    qint32 previousSerial = 0;
    qint32 previousRecord = -1;
    for (size_t at = 0; at < count; ++at) {
        const OutlineItem &read = items[at];
        depths[at] = read.parent < 0 ? 0 : depths[size_t(read.parent)] + 1;
        const QString &key = keys[at];
        if (key.isEmpty())
            continue;
        const qint32 record = qint32(m_records.size());
        m_records.push_back({span(read.span), -1, depths[at], 0});
        if (read.endSpan) {
            m_records.back().end = qint32(m_ends.size());
            m_ends.push_back(span(*read.endSpan));
        }
        const auto serial = oneRun ? firstSerial : nodekey::serialOf(key);
        if (!serial) {
            m_others.insert(key, record);
            continue;
        }
        m_records.back().tagHash = tagHash(key);
        if (oneRun)
            continue;
        if (!m_runs.empty() && *serial <= previousSerial) {
            m_others.insert(key, record);
            continue;
        }
        if (m_runs.empty() || *serial != previousSerial + 1 || record != previousRecord + 1)
            m_runs.push_back({*serial, record, 0});
        ++m_runs.back().count;
        previousSerial = *serial;
        previousRecord = record;
    }
    if (oneRun)
        m_runs.push_back({*firstSerial, 0, made});
}

void KeptLines::clear()
{
    m_text.clear();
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

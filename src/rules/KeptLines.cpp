#include "rules/KeptLines.h"

void KeptLines::read(const QString &text, const std::vector<OutlineItem> &items,
                     const std::vector<QString> &keys, qsizetype tail,
                     const std::function<QString(const QString &)> &textOf)
{
    clear();
    m_text = text;
    m_tail = tail;
    m_items.reserve(qsizetype(keys.size()));
    std::vector<int> depths(items.size(), 0);
    for (size_t at = 0; at < items.size() && at < keys.size(); ++at) {
        const OutlineItem &read = items[at];
        depths[at] = read.parent < 0 ? 0 : depths[size_t(read.parent)] + 1;
        if (!keys[at].isEmpty())
            m_items.insert(keys[at], Item{read.span, read.endSpan, textOf(keys[at]), depths[at]});
    }
}

void KeptLines::clear()
{
    m_text.clear();
    m_items.clear();
    m_tail = 0;
}

const KeptLines::Item *KeptLines::item(const QString &key) const
{
    const auto found = m_items.constFind(key);
    return found == m_items.cend() ? nullptr : &*found;
}

void KeptLines::rekey(const QString &from, const QString &to)
{
    // The old key stays too: an undo brings the node back under it.
    if (const Item *kept = item(from)) {
        const Item copy = *kept; // the insert may move the one it points at
        m_items.insert(to, copy);
    }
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

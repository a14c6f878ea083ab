#include "catalogue/CommandIndex.h"

#include "rules/NodeKey.h"
#include "rules/NumberReading.h"

#include <algorithm>
#include <bit>

void CommandIndex::refresh()
{
    if (m_generation == m_list.generation())
        return;
    m_named.clear();
    m_byCode.clear();
    const size_t count = size_t(m_list.count());
    m_named.reserve(count);
    m_byCode.reserve(qsizetype(count));
    // At most half full, so that a probe ends soon.
    m_slots.assign(std::bit_ceil(std::max<size_t>(2 * count, 16)), Slot{});
    m_list.forEachRow([this](ListControl::RowId row) {
        QString name = m_list.cellText(row, 1).value_or(QString());
        const auto hash = quint32(nodekey::foldedHash(name));
        Slot &slot = m_slots[slotOf(name, hash)];
        if (slot.index < 0) {
            slot = {hash, qint32(m_named.size())};
            m_named.push_back({std::move(name), row});
        }
        const auto code = readWholeNumber(m_list.cellText(row, 2).value_or(QString()));
        if (code && !m_byCode.contains(*code))
            m_byCode.insert(*code, row);
    });
    m_generation = m_list.generation();
}

size_t CommandIndex::slotOf(QStringView name, quint32 hash) const
{
    const size_t mask = m_slots.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot &slot = m_slots[at];
        if (slot.index < 0)
            return at;
        // Mostly the name is written as the list writes it.
        const QString &named = m_named[size_t(slot.index)].name;
        if (slot.hash == hash && (named == name || nodekey::equalFolded(named, name)))
            return at;
    }
}

std::optional<ListControl::RowId> CommandIndex::firstByName(QStringView name)
{
    refresh();
    const Slot &slot = m_slots[slotOf(name, quint32(nodekey::foldedHash(name)))];
    if (slot.index < 0)
        return std::nullopt;
    return m_named[size_t(slot.index)].row;
}

std::optional<ListControl::RowId> CommandIndex::firstByCode(qint64 code)
{
    refresh();
    const auto it = m_byCode.constFind(code);
    if (it == m_byCode.constEnd())
        return std::nullopt;
    return *it;
}

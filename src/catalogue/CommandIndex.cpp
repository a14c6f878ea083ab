#include "catalogue/CommandIndex.h"

#include "rules/CommandWord.h"
#include "rules/NumberReading.h"

#include <algorithm>
#include <bit>

namespace {
// The name as an item's tag holds it: without the spaces at its ends, up to a comma.
QStringView taggedName(QStringView name)
{
    const QStringView stripped = stripSpaces(name);
    return stripped.first(std::find(stripped.begin(), stripped.end(), u',') - stripped.begin());
}
} // namespace

void CommandIndex::rebuild()
{
    const int count = m_list.count();
    // At most three quarters full, so that a probe ends soon.
    const size_t room = std::bit_ceil(std::max<size_t>(size_t(count) + size_t(count) / 3 + 1, 16));
    m_slots.assign(room, Slot{});
    m_codeSlots.assign(room, CodeSlot{});
    m_ofName.assign(size_t(count), 0);
    m_wideCodes.clear();
    bool retagged = false;
    for (int number = 1; number <= count; ++number) {
        const QStringView name = m_list.textAt(number, 1);
        const auto hash = quint32(nodekey::foldedHash(name));
        Slot &slot = m_slots[slotOf(name, hash)];
        if (slot.number == 0)
            slot = {hash, number};
        // Nearly always the tag holds the name whole; the others are looked up
        // once every name is in.
        if (taggedName(name).size() == name.size())
            m_ofName[size_t(number - 1)] = slot.number;
        else
            retagged = true;
        const auto code = readWholeNumber(m_list.textAt(number, 2));
        if (!code)
            continue;
        if (*code == qint32(*code)) {
            CodeSlot &coded = m_codeSlots[codeSlotOf(qint32(*code))];
            if (coded.number == 0)
                coded = {qint32(*code), number};
        } else {
            m_wideCodes.push_back({*code, number});
        }
    }
    for (int number = 1; retagged && number <= count; ++number) {
        const QStringView tagged = taggedName(m_list.textAt(number, 1));
        if (tagged.size() != m_list.textAt(number, 1).size())
            m_ofName[size_t(number - 1)] = firstNumber(tagged);
    }
    // Rows are in order already: a stable sort keeps the first of each code first.
    std::stable_sort(m_wideCodes.begin(), m_wideCodes.end(),
                     [](const Coded &a, const Coded &b) { return a.code < b.code; });
    m_wideCodes.erase(std::unique(m_wideCodes.begin(), m_wideCodes.end(),
                                  [](const Coded &a, const Coded &b) { return a.code == b.code; }),
                      m_wideCodes.end());
    m_generation = m_list.generation();
}

size_t CommandIndex::slotOf(QStringView name, quint32 hash) const
{
    const size_t mask = m_slots.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot &slot = m_slots[at];
        if (slot.number == 0)
            return at;
        if (slot.hash != hash)
            continue;
        // Mostly the name is written as the list writes it.
        const QStringView named = m_list.textAt(slot.number, 1);
        if (named == name || nodekey::equalFolded(named, name))
            return at;
    }
}

size_t CommandIndex::codeSlotOf(qint32 code) const
{
    const size_t mask = m_codeSlots.size() - 1;
    // Fibonacci hashing spreads codes that follow one another.
    for (size_t at = size_t((quint32(code) * 2654435769u) >> 8) & mask;; at = (at + 1) & mask) {
        const CodeSlot &slot = m_codeSlots[at];
        if (slot.number == 0 || slot.code == code)
            return at;
    }
}

CommandIndex::Found CommandIndex::byCode(qint64 code)
{
    refresh();
    if (code == qint32(code))
        return found(m_codeSlots[codeSlotOf(qint32(code))].number);
    const auto it = std::lower_bound(m_wideCodes.begin(), m_wideCodes.end(), code,
                                     [](const Coded &a, qint64 b) { return a.code < b; });
    return found(it != m_wideCodes.end() && it->code == code ? it->number : 0);
}

#pragma once

#include "controls/ListControl.h"
#include "rules/NodeKey.h"

#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

// Look-ups of the command list by name and by code, each giving the first row
// in the list's current order. Rebuilt when the rows or their order change, so
// resolving a whole menu costs one pass over the list.
class CommandIndex
{
public:
    explicit CommandIndex(const ListControl &list)
        : m_list(list)
    {
    }

    // A command found, as numbers of rows in the list's current order: the
    // first row of the name or code looked up, and the first row named as that
    // row's name reads in an item's tag (without the spaces at its ends, up to
    // a comma), which an item made from it marks. Number 0 is none.
    struct Found
    {
        int number = 0;
        int ofName = 0;
    };
    // Compared without regard to case, as nodekey::foldedName folds; a look-up
    // allocates nothing.
    Found byName(QStringView name)
    {
        refresh();
        return found(firstNumber(name));
    }
    Found byCode(qint64 code);
    std::optional<ListControl::RowId> firstByName(QStringView name)
    {
        return m_list.row(byName(name).number);
    }

private:
    void refresh()
    {
        if (m_generation != m_list.generation())
            rebuild();
    }
    void rebuild();
    Found found(int number) const
    {
        return number == 0 ? Found{} : Found{number, m_ofName[size_t(number - 1)]};
    }
    // The slot that holds the name, or the empty one where it would go.
    size_t slotOf(QStringView name, quint32 hash) const;
    int firstNumber(QStringView name) const
    {
        return m_slots[slotOf(name, quint32(nodekey::foldedHash(name)))].number;
    }

    const ListControl &m_list;
    quint64 m_generation = ~quint64(0);
    // Open addressing over the rows by folded name: the name's hash and the
    // number of the first row of that name, whose cell holds the name itself;
    // number 0 is an empty slot.
    struct Slot
    {
        quint32 hash = 0;
        qint32 number = 0;
    };
    std::vector<Slot> m_slots;
    // Found::ofName of each row, by its number.
    std::vector<qint32> m_ofName;
    // The same by code, for codes that fit 32 bits (all in practice); number 0
    // is an empty slot.
    struct CodeSlot
    {
        qint32 code = 0;
        qint32 number = 0;
    };
    std::vector<CodeSlot> m_codeSlots;
    size_t codeSlotOf(qint32 code) const;
    // The first row of each of the other codes, in order of the codes.
    struct Coded
    {
        qint64 code;
        qint32 number;
    };
    std::vector<Coded> m_wideCodes;
};

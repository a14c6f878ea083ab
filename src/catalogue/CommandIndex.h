#pragma once

#include "controls/ListControl.h"

#include <QHash>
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

    // Compared without regard to case, as nodekey::foldedName folds; a look-up
    // allocates nothing.
    std::optional<ListControl::RowId> firstByName(QStringView name);
    std::optional<ListControl::RowId> firstByCode(qint64 code);

private:
    void refresh();
    // The slot that holds the name, or the empty one where it would go.
    size_t slotOf(QStringView name, quint32 hash) const;

    const ListControl &m_list;
    quint64 m_generation = ~quint64(0);
    // The first row of each folded name, with the name as the list spells it
    // (shared with the list's cell, not copied).
    struct Named
    {
        QString name;
        ListControl::RowId row;
    };
    std::vector<Named> m_named;
    // Open addressing over m_named: a hash and an index into it; index -1 is empty.
    struct Slot
    {
        quint32 hash = 0;
        qint32 index = -1;
    };
    std::vector<Slot> m_slots;
    QHash<qint64, ListControl::RowId> m_byCode;
};

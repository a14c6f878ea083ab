#pragma once

#include "controls/ListControl.h"

#include <QHash>
#include <optional>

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

    // Compared without regard to case.
    std::optional<ListControl::RowId> firstByName(const QString &name);
    std::optional<ListControl::RowId> firstByCode(qint64 code);

private:
    void refresh();

    const ListControl &m_list;
    quint64 m_generation = ~quint64(0);
    QHash<QString, ListControl::RowId> m_byName;
    // The name looked for, folded: kept, so that a look-up allocates nothing.
    QString m_lowered;
    QHash<qint64, ListControl::RowId> m_byCode;
};

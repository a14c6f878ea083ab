#include "catalogue/CommandIndex.h"

#include "rules/NodeKey.h"
#include "rules/NumberReading.h"

void CommandIndex::refresh()
{
    if (m_generation == m_list.generation())
        return;
    m_byName.clear();
    m_byCode.clear();
    m_byName.reserve(m_list.count());
    m_byCode.reserve(m_list.count());
    m_list.forEachRow([this](ListControl::RowId row) {
        const QString name = nodekey::foldedName(m_list.cellText(row, 1).value_or(QString()));
        if (!m_byName.contains(name))
            m_byName.insert(name, row);
        const auto code = readWholeNumber(m_list.cellText(row, 2).value_or(QString()));
        if (code && !m_byCode.contains(*code))
            m_byCode.insert(*code, row);
    });
    m_generation = m_list.generation();
}

std::optional<ListControl::RowId> CommandIndex::firstByName(const QString &name)
{
    refresh();
    nodekey::foldName(name, m_lowered);
    const auto it = m_byName.constFind(m_lowered);
    if (it == m_byName.constEnd())
        return std::nullopt;
    return *it;
}

std::optional<ListControl::RowId> CommandIndex::firstByCode(qint64 code)
{
    refresh();
    const auto it = m_byCode.constFind(code);
    if (it == m_byCode.constEnd())
        return std::nullopt;
    return *it;
}

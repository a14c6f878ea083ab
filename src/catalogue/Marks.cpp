#include "catalogue/CommandIndex.h"
#include "controls/WorkProgress.h"
#include "core/frmMain.h"
#include "rules/NodeKey.h"

#include <QHash>
#include <QSet>

ListControl::Look frmMain::markedLook(ListControl::RowId row, const QString &caption,
                                      const QString &nodeKey) const
{
    // A row unmarked earlier may still hold this key (Open restarts the key
    // counter); the link now belongs to this row.
    return {row, caption, nodeKey, inMenuColour,
            isUserCommandRow(row) ? UserInMenuPicture : InMenuPicture};
}

namespace {
const QColor unmarkedColour(Qt::black);

int unmarkedPicture(bool userCommand)
{
    return userCommand ? frmMain::UserNotInMenuPicture : frmMain::NotInMenuPicture;
}
} // namespace

ListControl::Look frmMain::unmarkedLook(ListControl::RowId row) const
{
    return {row, std::nullopt, std::nullopt, unmarkedColour,
            unmarkedPicture(isUserCommandRow(row))};
}

void frmMain::markRow(ListControl::RowId row, const QString &caption, const QString &nodeKey)
{
    ListView1->setLooks({markedLook(row, caption, nodeKey)});
}

void frmMain::showInMenu(ListControl::RowId row)
{
    ListView1->setLooks({{row, std::nullopt, std::nullopt, inMenuColour,
                          isUserCommandRow(row) ? UserInMenuPicture : InMenuPicture}});
}

void frmMain::unmarkRow(ListControl::RowId row)
{
    ListView1->setLooks({unmarkedLook(row)});
}

bool frmMain::inMenu(ListControl::RowId row) const
{
    const int icon = ListView1->smallIcon(row).value_or(NotInMenuPicture);
    return icon != NotInMenuPicture && icon != UserNotInMenuPicture;
}

void frmMain::relinkRows(const std::vector<ListControl::RowId> &rows)
{
    std::vector<ListControl::RowId> orphaned;
    QHash<QString, QString> remaining; // folded command name -> the item found for it
    for (const ListControl::RowId row : rows) {
        WorkProgress::step(0);
        if (!inMenu(row) || TreeView1->exists(ListView1->key(row).value_or(QString())))
            continue;
        orphaned.push_back(row);
        remaining.insert(nodekey::foldedName(ListView1->cellText(row, 1).value_or(QString())),
                         QString());
    }
    if (orphaned.empty())
        return;
    // The copy added last, as marking the list afresh would choose.
    TreeView1->forEachNode([&](const QString &key) {
        WorkProgress::step(0);
        const QString tag = nodekey::itemTag(key);
        if (nodekey::kindOfTag(tag) != NodeKind::Command)
            return;
        const auto it = remaining.find(nodekey::foldedName(nodekey::commandName(tag)));
        if (it != remaining.end())
            *it = key;
    });
    for (const ListControl::RowId row : orphaned) {
        WorkProgress::step(0);
        const QString key
            = remaining.value(nodekey::foldedName(ListView1->cellText(row, 1).value_or(QString())));
        // A row of the same name that took the copy already keeps it.
        if (key.isEmpty() || ListView1->rowByKey(key))
            unmarkRow(row);
        else
            markRow(row, TreeView1->text(key).value_or(QString()), key);
    }
}

void frmMain::relinkMarks(const std::vector<QString> &itemKeys)
{
    // Rows are found by command, and a reload of the list between a step and
    // its undo keys them afresh: a marked row must still name a live item of
    // its command, the last one as marking chooses.
    const TreeControl &tree = *TreeView1;
    ListControl &list = *ListView1;
    QSet<QString> seen;
    for (const QString &key : itemKeys) {
        WorkProgress::step(0);
        const QString tag = nodekey::foldedName(nodekey::itemTag(key));
        if (nodekey::kindOfTag(tag) != NodeKind::Command)
            continue;
        const QString name = nodekey::commandName(tag);
        if (seen.contains(name))
            continue;
        seen.insert(name);
        auto row = list.rowByKey(key);
        if (!row || tree.exists(key))
            row = Commands().firstByName(name);
        if (!row || !inMenu(*row) || tree.exists(list.key(*row).value_or(QString())))
            continue;
        QString live;
        tree.forEachNode([&](const QString &node) {
            const QString nodeTag = nodekey::foldedName(nodekey::itemTag(node));
            if (nodekey::kindOfTag(nodeTag) == NodeKind::Command
                && nodekey::commandName(nodeTag) == name)
                live = node;
        });
        list.setKey(*row, live);
    }
}

void frmMain::MarkMenuCommands()
{
    std::vector<ListControl::Look> looks;
    TreeView1->forEachNode([&](const QString &key) {
        WorkProgress::step(0);
        const QString tag = nodekey::itemTag(key);
        if (nodekey::kindOfTag(tag) != NodeKind::Command)
            return;
        if (const auto row = Commands().firstByName(nodekey::commandName(tag)))
            looks.push_back(markedLook(*row, TreeView1->text(key).value_or(QString()), key));
    });
    ListView1->setLooks(looks);
}

void frmMain::ClearMarks()
{
    ListView1->setEveryLook(unmarkedColour, [](ListControl::RowId, const QString &name) {
        return unmarkedPicture(nodekey::isUserCommandName(name));
    });
}

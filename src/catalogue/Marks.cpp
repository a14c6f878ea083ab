#include "catalogue/CommandIndex.h"
#include "controls/WorkProgress.h"
#include "core/frmMain.h"
#include "rules/NodeKey.h"

#include <QHash>
#include <algorithm>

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

bool frmMain::inMenu(ListControl::RowId row) const
{
    const int icon = ListView1->smallIcon(row).value_or(NotInMenuPicture);
    return icon != NotInMenuPicture && icon != UserNotInMenuPicture;
}

namespace {
// A command name as the list compares it, without regard to case, seen
// where it stands. The hash is kept: the table compares keys it meets on
// the way, and the hash tells most of them apart at once.
struct FoldedName
{
    explicit FoldedName(QStringView seen)
        : name(seen)
        , hash(nodekey::foldedHash(seen))
    {
    }
    QStringView name;
    size_t hash;
    friend bool operator==(const FoldedName &a, const FoldedName &b)
    {
        return a.hash == b.hash && nodekey::equalFolded(a.name, b.name);
    }
    friend size_t qHash(const FoldedName &n, size_t seed) { return n.hash ^ seed; }
};
} // namespace

void frmMain::relinkRows(const std::vector<ListControl::RowId> &rows)
{
    struct Orphan
    {
        ListControl::RowId row;
        QString name;
    };
    std::vector<Orphan> orphans;
    for (const ListControl::RowId row : rows) {
        WorkProgress::step(0);
        if (inMenu(row) && !TreeView1->exists(ListView1->key(row).value_or(QString())))
            orphans.push_back({row, ListView1->cellText(row, 1).value_or(QString())});
    }
    if (orphans.empty())
        return;
    std::vector<FoldedName> names;
    names.reserve(orphans.size());
    for (const Orphan &orphan : orphans)
        names.emplace_back(orphan.name);
    // The copy added last, as marking the list afresh would choose.
    QHash<FoldedName, QString> remaining;
    remaining.reserve(qsizetype(orphans.size()));
    for (const FoldedName &name : names)
        remaining.insert(name, QString());
    TreeView1->forEachNode([&](const QString &key) {
        WorkProgress::step(0);
        if (nodekey::kindOf(key) != NodeKind::Command)
            return;
        const auto it = remaining.find(FoldedName(nodekey::commandNameIn(key)));
        if (it != remaining.end())
            *it = key;
    });
    std::vector<ListControl::Look> looks;
    looks.reserve(orphans.size());
    for (size_t i = 0; i < orphans.size(); ++i) {
        WorkProgress::step(0);
        const Orphan &orphan = orphans[i];
        QString &key = *remaining.find(names[i]);
        // A row of the same name that took the copy already keeps it.
        if (key.isEmpty() || ListView1->rowByKey(key)) {
            looks.push_back(unmarkedLook(orphan.row));
        } else {
            looks.push_back(markedLook(orphan.row, TreeView1->text(key).value_or(QString()), key));
            key.clear();
        }
    }
    ListView1->setLooks(looks);
}

void frmMain::relinkMarks(const std::vector<QString> &itemKeys)
{
    // Rows are found by command, and a reload of the list between a step and
    // its undo keys them afresh: a marked row must still name a live item of
    // its command. Nearly every row still does, so an item costs a few
    // look-ups, and the tree is walked once for all the rows that do not.
    const TreeControl &tree = *TreeView1;
    const ListControl &list = *ListView1;
    std::vector<ListControl::RowId> orphaned;
    for (const QString &key : itemKeys) {
        WorkProgress::step();
        if (nodekey::kindOf(key) != NodeKind::Command)
            continue;
        auto row = list.rowByKey(key);
        if (!row || tree.exists(key))
            row = Commands().firstByName(nodekey::commandNameIn(key));
        if (row && inMenu(*row) && !tree.exists(list.key(*row).value_or(QString())))
            orphaned.push_back(*row);
    }
    std::sort(orphaned.begin(), orphaned.end());
    orphaned.erase(std::unique(orphaned.begin(), orphaned.end()), orphaned.end());
    relinkRows(orphaned);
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
    ListView1->setEveryLook(unmarkedColour, [](ListControl::RowId, QStringView name) {
        return unmarkedPicture(nodekey::isUserCommandName(name));
    });
}

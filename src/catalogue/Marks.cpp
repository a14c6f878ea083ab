#include "catalogue/CommandIndex.h"
#include "core/NodeKey.h"
#include "core/frmMain.h"

void frmMain::markRow(ListControl::RowId row, const QString &caption, const QString &nodeKey)
{
    // A row unmarked earlier may still hold this key (Open restarts the key
    // counter); the link now belongs to this row.
    if (const auto holder = ListView1->rowByKey(nodeKey); holder && *holder != row)
        ListView1->setKey(*holder, QString());
    ListView1->setText(row, caption);
    ListView1->setKey(row, nodeKey);
    showInMenu(row);
}

void frmMain::showInMenu(ListControl::RowId row)
{
    ListView1->setTextColour(row, inMenuColour);
    ListView1->setSmallIcon(row, isUserCommandRow(row) ? UserInMenuPicture : InMenuPicture);
}

void frmMain::unmarkRow(ListControl::RowId row)
{
    ListView1->setSmallIcon(row, isUserCommandRow(row) ? UserNotInMenuPicture : NotInMenuPicture);
    ListView1->setTextColour(row, QColor(Qt::black));
}

bool frmMain::inMenu(ListControl::RowId row) const
{
    const int icon = ListView1->smallIcon(row).value_or(NotInMenuPicture);
    return icon != NotInMenuPicture && icon != UserNotInMenuPicture;
}

void frmMain::MarkMenuCommands()
{
    for (const QString &key : TreeView1->keysInOrder()) {
        const QString tag = nodekey::itemTag(key);
        if (nodekey::kindOfTag(tag) != NodeKind::Command)
            continue;
        const auto row = Commands().firstByName(nodekey::commandName(tag));
        if (!row)
            continue;
        markRow(*row, TreeView1->text(key).value_or(QString()), key);
    }
}

void frmMain::ClearMarks()
{
    ListView1->forEachRow([this](ListControl::RowId row) { unmarkRow(row); });
}

/*
 * Counts the command items of the menu tree and the rows of the command list, and shows both in
 * one message, with the user commands on a line of their own.
 */
#include "controls/Prompts.h"
#include "controls/WorkProgress.h"
#include "core/frmMain.h"

void frmMain::mnuFileStatistics_Click()
{
    // Only command references hold a comma, so this counts the command items.
    qsizetype items = 0;
    TreeView1->forEachNode([&items](const QString &key) {
        WorkProgress::step(0);
        if (key.contains(u','))
            ++items;
    });
    int users = 0;
    ListView1->forEachRow([this, &users](ListControl::RowId row) {
        WorkProgress::step(0);
        if (isUserCommandRow(row))
            ++users;
    });
    // count() takes in the user commands' rows, so they are subtracted: 500 rows with 3 user
    // commands show as 497.
    QString text = tr("Commands in Totalcmd.inc = %1    \n\nCommands in Main Menu = %2")
                       .arg(ListView1->count() - users)
                       .arg(items);
    if (users > 0)
        text += tr("\n\nUser commands = %1").arg(users);
    prompts().message(text, Prompts::Buttons::Ok, Prompts::Icon::Information);
}

#include "controls/Prompts.h"
#include "core/frmMain.h"

void frmMain::mnuFileStatistics_Click()
{
    // Only command references hold a comma, so this counts the command items.
    qsizetype items = 0;
    TreeView1->forEachNode([&items](const QString &key) {
        if (key.contains(u','))
            ++items;
    });
    prompts().message(
        QStringLiteral("Commands in Totalcmd.inc = %1    \n\nCommands in Main Menu = %2")
            .arg(ListView1->count())
            .arg(items),
        Prompts::Buttons::Ok, Prompts::Icon::Information);
}

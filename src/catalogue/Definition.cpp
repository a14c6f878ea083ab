#include "controls/FilterBox.h"
#include "controls/Prompts.h"
#include "core/frmMain.h"
#include "rules/NodeKey.h"

void frmMain::ShowDefinition()
{
    if (ListActive) {
        // A reload may have taken the row away, or a filter hidden it; then there is
        // no command to look for.
        if (!CurrentItem || !ListView1->isShown(*CurrentItem)) {
            prompts().beep();
            return;
        }
        const QString key = ListView1->key(*CurrentItem).value_or(QString());
        if (TreeView1->exists(key)) {
            TreeView1->setSelected(key);
            TreeView1_NodeClick(key);
            return;
        }
        prompts().message(tr("Cannot find command \n\n%1      \n")
                              .arg(ListView1->cellText(*CurrentItem, 1).value_or(QString())),
                          Prompts::Buttons::Ok, Prompts::Icon::Information);
        return;
    }

    const auto showRow = [this](ListControl::RowId row) {
        // The row is to be seen: a filter that hides it goes.
        if (!ListView1->isShown(row))
            txtFilter->clear();
        clickRow(row);
        ListView1->setFocus();
    };
    if (const auto row = ListView1->rowByKey(SelectedNode)) {
        showRow(*row);
        return;
    }
    const QString tag = nodekey::itemTag(SelectedNode);
    if (nodekey::kindOfTag(tag) != NodeKind::Command) {
        prompts().beep();
        return;
    }
    // The row may carry the key of another item of the same command, such as
    // the item a repeated copy was made from.
    std::optional<ListControl::RowId> found;
    ListView1->forEachRow([&](ListControl::RowId row) {
        if (!found && nodekey::itemTag(ListView1->key(row).value_or(QString())) == tag)
            found = row;
    });
    if (!found) {
        prompts().beep();
        return;
    }
    showRow(*found);
}

void frmMain::mnuEditDefinition_Click()
{
    ShowDefinition();
}

void frmMain::mnulvdefinition_Click()
{
    ShowDefinition();
}

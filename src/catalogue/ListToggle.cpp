#include "controls/Prompts.h"
#include "core/History.h"
#include "core/frmMain.h"

void frmMain::ToggleCurrentItem()
{
    // An empty list, a row gone with a reload or one a filter hides leaves
    // nothing to toggle.
    if (!CurrentItem || !ListView1->isShown(*CurrentItem)) {
        prompts().beep();
        return;
    }
    const ListControl::RowId item = *CurrentItem;
    EditScope step(*this,
                   History::named(ListView1->smallIcon(item) == 2 ? QStringLiteral("Add")
                                                                  : QStringLiteral("Remove"),
                                  ListView1->text(item).value_or(QString())));

    if (!inMenu(item)) {
        const auto reference = ResolveCommand(ListView1->cellText(item, 1).value_or(QString()));
        if (!reference || !TreeView1->exists(SelectedNode)) {
            prompts().beep();
            return;
        }
        const auto key = MakeNodeKey(*reference);
        const QString text = ListView1->text(item).value_or(QString());
        // A caption ends at the first double quote when the file is read again.
        QString caption = text;
        caption.replace(u'"', u'\'');
        if (!key
            || !TreeView1->add(SelectedNode, InsertRelation, *key, caption,
                               QStringLiteral("command"))) {
            prompts().beep();
            return;
        }
        Modified = true;
        TreeView1->ensureVisible(*key);
        TreeView1_NodeClick(*key);
        TreeView1->setSelected(*key);
        SelectedNode = *key;
        markRow(item, text, *key);
        return;
    }

    Modified = true;
    const QString key = ListView1->key(item).value_or(QString());
    // A row whose item is gone is only put right; removing the selection in its
    // place would delete an unrelated part of the menu.
    if (TreeView1->exists(key)) {
        TreeView1->setColours(SelectedNode, TreeControl::Colours::Plain);
        SelectedNode = key;
        RemoveSelectedNode();
    }
    unmarkRow(item);
}

#include "controls/Prompts.h"
#include "core/History.h"
#include "core/frmMain.h"
#include "rules/MenuLine.h"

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
                   History::named(inMenu(item) ? tr("Remove") : tr("Add"),
                                  ListView1->text(item).value_or(QString())));

    if (!inMenu(item)) {
        if (const auto key = addRowCommand(item, SelectedNode, InsertRelation))
            markRow(item, ListView1->text(item).value_or(QString()), *key);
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
    relinkRows({item});
}

std::optional<QString> frmMain::addRowCommand(ListControl::RowId row, const QString &relative,
                                              TreeControl::Relationship relationship)
{
    const auto reference = ResolveCommand(ListView1->cellText(row, 1).value_or(QString()));
    if (!reference || !TreeView1->exists(relative)) {
        prompts().beep();
        return std::nullopt;
    }
    const auto key = MakeNodeKey(*reference);
    const QString caption = captionOf(ListView1->text(row).value_or(QString()));
    if (!key || !TreeView1->add(relative, relationship, *key, caption, QStringLiteral("command"))) {
        prompts().beep();
        return std::nullopt;
    }
    Modified = true;
    TreeView1->ensureVisible(*key);
    TreeView1_NodeClick(*key);
    TreeView1->setSelected(*key);
    SelectedNode = *key;
    return key;
}

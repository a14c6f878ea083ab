/*
 * Copies the selected tree item into a new node placed next to it, under a key made from its
 * reference, then passes the copy through the node click handling and selects it.
 */
#include "controls/Prompts.h"
#include "core/History.h"
#include "core/frmMain.h"
#include "rules/NodeKey.h"

void frmMain::mnueditRepeat_Click()
{
    const QString tag = nodekey::itemTag(SelectedNode);
    // A selection that is not in the tree counts as Other, so it ends in the message below.
    const NodeKind kind
        = TreeView1->exists(SelectedNode) ? nodekey::kindOfTag(tag) : NodeKind::Other;
    if (kind != NodeKind::Command && kind != NodeKind::KeptLine) {
        prompts().message(tr("Sorry you cannot repeat this item"), Prompts::Buttons::Ok,
                          Prompts::Icon::Information);
        return;
    }

    // A command that has left the list, and a kept line, are copied with the tag they have.
    QString reference = tag;
    if (kind == NodeKind::Command)
        reference = ResolveCommand(nodekey::commandName(tag)).value_or(tag);
    EditScope step(*this,
                   History::named(tr("Repeat"), TreeView1->text(SelectedNode).value_or(QString())));
    const auto key = MakeNodeKey(reference);
    if (!key)
        return;
    const QString caption = TreeView1->text(SelectedNode).value_or(QString());
    // A kept line's copy takes over the image of its source; a command's copy gets the command
    // image whatever the source shows.
    const QString image = kind == NodeKind::KeptLine
        ? TreeView1->image(SelectedNode).value_or(QString())
        : QStringLiteral("command");
    if (!TreeView1->add(SelectedNode, TreeControl::Next, *key, caption, image))
        return;
    if (kind == NodeKind::KeptLine) {
        TreeView1->setToolTip(*key, TreeView1->toolTip(SelectedNode).value_or(QString()));
        showKindLook(*key);
    }
    TreeView1->ensureVisible(*key);
    TreeView1_NodeClick(*key);
    TreeView1->setSelected(*key);
    // Reached only once the copy is in the tree: the early returns above leave the flag as it was.
    Modified = true;
}

/*
 * Removes the selected item from the menu tree and brings the rest of the window in line. The menu
 * command first makes sure the selection names an existing node, asks before dropping a menu that
 * still has items, then removes by kind: a marker also clears its check mark, and list rows that
 * may have been keyed to a removed item are relinked. RemoveSelectedNode moves the selection on,
 * so whatever is needed about the old node must be read before it is called.
 */
#include "controls/Prompts.h"
#include "core/History.h"
#include "core/frmMain.h"
#include "rules/NodeKey.h"

#include <QAction>

void frmMain::keepSelectionInTree()
{
    // A click on the root, rather than a plain assignment, also resets the current menu and the
    // insert position.
    if (!TreeView1->exists(SelectedNode))
        TreeView1_NodeClick(RootNode);
}

void frmMain::mnuEditDelete_Click()
{
    keepSelectionInTree();
    EditScope step(*this,
                   History::named(tr("Delete"), TreeView1->text(SelectedNode).value_or(QString())));
    if (nodekey::kindOf(SelectedNode) == NodeKind::Menu
        && TreeView1->children(SelectedNode).value_or(0) > 0
        && prompts().message(TreeView1->text(SelectedNode).value_or(QString())
                                 + tr("  Menu is not empty\nAre You Sure?"),
                             Prompts::Buttons::YesNo, Prompts::Icon::Question)
            != Prompts::Yes)
        return;
    removeSelectedItem();
}

void frmMain::removeSelectedItem()
{
    switch (nodekey::kindOf(SelectedNode)) {
    case NodeKind::StartMenu:
        RemoveSelectedNode();
        mnuEditInsStart->setChecked(false);
        break;
    case NodeKind::HelpBreak:
        RemoveSelectedNode();
        mnuEditInsbreak->setChecked(false);
        break;
    case NodeKind::Root:
        TreeView1_NodeClick(RootNode);
        prompts().beep();
        break;
    case NodeKind::Menu: {
        const bool empty = TreeView1->children(SelectedNode).value_or(0) == 0;
        RemoveSelectedNode();
        if (empty)
            break;
        // The menu may have held the item a row was keyed to while the same
        // command stands elsewhere too.
        std::vector<ListControl::RowId> rows;
        ListView1->forEachRow([&rows](ListControl::RowId row) { rows.push_back(row); });
        relinkRows(rows);
        break;
    }
    case NodeKind::Command: {
        // Looked up first, because a successful removal leaves SelectedNode naming another item.
        const auto row = ListView1->rowByKey(SelectedNode);
        RemoveSelectedNode();
        if (row)
            relinkRows({*row});
        break;
    }
    case NodeKind::Separator:
    case NodeKind::KeptLine:
    case NodeKind::Comment:
    case NodeKind::Other:
        RemoveSelectedNode();
        break;
    }
}

bool frmMain::RemoveSelectedNode()
{
    if (!TreeView1->exists(SelectedNode))
        return false;
    const auto previous = TreeView1->previous(SelectedNode);
    const auto next = TreeView1->next(SelectedNode);
    // The next sibling is preferred, then the previous, then the parent. Deleting B from A, B, C
    // selects C, deleting C from A, C selects A, and deleting an only item selects its menu.
    const auto chosen = !previous && !next ? TreeView1->parent(SelectedNode)
        : next                             ? next
                                           : previous;
    if (!chosen || !TreeView1->remove(SelectedNode))
        return false;
    // Set before the click, which starts by recolouring SelectedNode and leaves it unchanged for a
    // node of kind Other; the removed key must not linger there.
    SelectedNode = *chosen;
    TreeView1_NodeClick(*chosen);
    // A marker chosen here keeps the current menu, which may have gone with the removed item.
    if (!TreeView1->exists(CurrentMenu))
        CurrentMenu.clear();
    TreeView1->ensureVisible(SelectedNode);
    Modified = true;
    return true;
}

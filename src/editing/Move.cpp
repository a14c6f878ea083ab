/*
 * Moves the selected item one place up or down among its siblings, or into a menu picked in a
 * dialog. Up and down add a copy beside the neighbour, carry over tooltip, look, kept lines,
 * children and list row, and remove the old node last, since those steps still read from it. Move
 * To leaves the work to the node click: the dialog stores its choice in strDestinationMenu, and
 * the click then moves SelectedNode there.
 */
#include "controls/Prompts.h"
#include "core/History.h"
#include "core/frmMain.h"
#include "editing/frmMoveTo.h"
#include "rules/NodeKey.h"

void frmMain::MoveSelectedNode(Direction direction)
{
    keepSelectionInTree();
    EditScope step(*this,
                   History::named(direction == Direction::Up ? tr("Move Up") : tr("Move Down"),
                                  TreeView1->text(SelectedNode).value_or(QString())));
    // Shows the tree again as well, because a failure after the children's move has begun would
    // otherwise leave it hidden.
    auto fail = [this] {
        prompts().beep();
        TreeView1->setFocus();
        TreeView1->setVisible(true);
    };
    const QString old = SelectedNode;
    const QString tag = nodekey::itemTag(old);
    // Old and new node stand in the tree together for a while, so the copy needs its own key with
    // the same tag.
    const auto key = MakeNodeKey(tag);
    if (!key)
        return fail();
    const auto text = TreeView1->text(old);
    const auto image = TreeView1->image(old);
    const auto selectedImage = TreeView1->selectedImage(old);
    const auto toolTip = TreeView1->toolTip(old);
    if (!text || !image || !selectedImage || !toolTip)
        return fail();
    const bool up = direction == Direction::Up;
    // Moving B up in A, B, C adds the copy before A, and removing the old B leaves B, A, C. The
    // first item has no neighbour above and the last none below, which ends in a beep.
    const auto neighbour = up ? TreeView1->previous(old) : TreeView1->next(old);
    Modified = true;
    if (!neighbour
        || !TreeView1->add(*neighbour, up ? TreeControl::Previous : TreeControl::Next, *key, *text,
                           *image, *selectedImage))
        return fail();
    // A kept line travels in its tag; its look goes with it, and an item its lines as read.
    TreeView1->setToolTip(*key, *toolTip);
    showKindLook(*key);
    m_keptLines.rekey(old, *key);

    if (TreeView1->children(old).value_or(0) > 0) {
        TreeView1->setVisible(false);
        if (!TreeView1->moveChildren(old, *key))
            return fail();
    }
    if (nodekey::kindOfTag(tag) == NodeKind::Command) {
        // The row must follow the new key, or a later rename in the tree would not find it.
        if (const auto row = ListView1->rowByKey(old))
            ListView1->setKey(*row, *key);
    }
    if (!TreeView1->remove(old))
        return fail();
    SelectedNode = *key;
    TreeView1->setSelected(*key);
    TreeView1->setExpanded(*key, false);
    TreeView1_NodeClick(*key);
    TreeView1->setVisible(true);
}

void frmMain::mnuEditMoveUp_Click()
{
    MoveSelectedNode(Direction::Up);
}

void frmMain::mnuEditMoveDown_Click()
{
    MoveSelectedNode(Direction::Down);
}

void frmMain::mnuEditMoveTo_Click()
{
    keepSelectionInTree();
    EditScope step(
        *this, History::named(tr("Move To"), TreeView1->text(SelectedNode).value_or(QString())));
    frmMoveTo dialog(*this);
    prompts().runModal(dialog);
    if (strDestinationMenu != QLatin1String("Cancel")) {
        // A copy: the node click sets strDestinationMenu back to "Cancel".
        const QString destination = strDestinationMenu;
        if (TreeView1->exists(destination))
            TreeView1_NodeClick(destination);
        else
            strDestinationMenu
                = QStringLiteral("Cancel"); // or the next click in the tree would move
    }
    TreeView1->setFocus();
}

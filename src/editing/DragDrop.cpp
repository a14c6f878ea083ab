/*
 * Handles drags that start in the menu tree or the command list, and drops onto the tree. The
 * start handlers put two things in the mime data: a mark naming the source node or row, and the
 * same item as menu text. The drag-over handler boils drag and target down to a DropCase for
 * dropAllowed; the drop handler repeats that test, then moves a node, adds a row's command or
 * pastes text. connectDragDrop links these handlers to the two widgets by turning model indexes
 * into keys and rows.
 */
#include "catalogue/CommandIndex.h"
#include "controls/ItemDragDrop.h"
#include "controls/Prompts.h"
#include "controls/WorkProgress.h"
#include "core/History.h"
#include "core/frmMain.h"
#include "editing/DragData.h"
#include "editing/DropRules.h"
#include "rules/FormatCommand.h"
#include "rules/MenuLine.h"
#include "rules/NodeKey.h"

namespace {
TreeControl::Relationship relationshipFor(DropAt at)
{
    switch (at) {
    case DropAt::Before:
        return TreeControl::Previous;
    case DropAt::After:
        return TreeControl::Next;
    case DropAt::Onto:
        break;
    }
    return TreeControl::Child;
}
} // namespace

std::unique_ptr<QMimeData> frmMain::TreeView1_OLEStartDrag(const QString &node)
{
    // The root gives no drag data, in keeping with dropAllowed, which refuses it as the dragged
    // item.
    if (!TreeView1->exists(node) || nodekey::kindOf(node) == NodeKind::Root)
        return nullptr;
    auto dragged = std::make_unique<QMimeData>();
    dragdata::setNode(*dragged, node);
    // Dropped on another program, it is the item's lines of a menu file.
    dragged->setText(MenuText(node));
    return dragged;
}

std::unique_ptr<QMimeData> frmMain::ListView1_OLEStartDrag(ListControl::RowId row)
{
    // The command is read from column 1; a row whose command cannot be resolved gives no drag
    // data.
    const auto reference = ResolveCommand(ListView1->cellText(row, 1).value_or(QString()));
    if (!reference)
        return nullptr;
    auto dragged = std::make_unique<QMimeData>();
    dragdata::setRow(*dragged, row);
    // A caption of Copy gives MENUITEM "Copy", and after the comma the command as FormatCommand
    // writes it for SaveFormat.
    dragged->setText(QStringLiteral("MENUITEM \"")
                     + captionOf(ListView1->text(row).value_or(QString())) + QStringLiteral("\",")
                     + FormatCommand(*reference, SaveFormat));
    return dragged;
}

bool frmMain::TreeView1_OLEDragOver(const QMimeData &dragged, const QString &target, DropAt at)
{
    if (!TreeView1->exists(target))
        return false;
    // Plain text keeps the kind Other set here, so the rules treat it as an ordinary item, neither
    // root nor marker.
    DropCase drop{NodeKind::Other, nodekey::kindOf(target), at,
                  TreeView1->parent(target) == RootNode, false};
    if (const auto node = dragdata::node(dragged)) {
        if (!TreeView1->exists(*node))
            return false;
        drop.dragged = nodekey::kindOf(*node);
        // Climbs from the target through its parents, starting with the target itself so that a
        // drop onto the dragged node counts too. With X inside S inside M, dragging M onto X
        // visits X, S and M, and stops there with intoItself set.
        for (std::optional<QString> up = target; up && !drop.intoItself;
             up = TreeView1->parent(*up))
            drop.intoItself = *up == *node;
    } else if (const auto row = dragdata::row(dragged)) {
        if (!ListView1->exists(*row))
            return false;
        drop.dragged = NodeKind::Command;
    } else if (!dragged.hasText()) {
        return false;
    }
    return dropAllowed(drop);
}

void frmMain::TreeView1_OLEDragDrop(const QMimeData &dragged, const QString &target, DropAt at)
{
    // Past this test the node or row named by the drag is known to exist, and a refused drop
    // leaves without opening an edit step.
    if (!TreeView1_OLEDragOver(dragged, target, at))
        return;
    const BusyCursor busy;
    const auto node = dragdata::node(dragged);
    const auto row = dragdata::row(dragged);
    EditScope step(*this,
                   node ? History::named(tr("Drop"), TreeView1->text(*node).value_or(QString()))
                       : row ? History::named(tr("Drop"), ListView1->text(*row).value_or(QString()))
                             : tr("Drop"));
    if (node) {
        moveNodeTo(*node, target, at);
    } else if (row) {
        // A row already in the menu adds a copy and keeps its link to the first.
        const bool marked = inMenu(*row);
        // A failed add returns no key, and the row is then left unmarked.
        const auto key = addRowCommand(*row, target, relationshipFor(at));
        if (key && !marked)
            markRow(*row, ListView1->text(*row).value_or(QString()), *key);
    } else if (!PasteMenuText(dragged.text(), target, relationshipFor(at))) {
        prompts().beep();
    }
    TreeView1->setFocus();
}

void frmMain::moveNodeTo(const QString &node, const QString &target, DropAt at)
{
    // A position is a parent and the sibling to stand behind; no sibling means first place. Among
    // A, B, C, dropping C before B gives "behind A", while dropping A before B gives "behind A"
    // too, which is the node itself and so no move.
    TreeControl::Position to;
    switch (at) {
    case DropAt::Before:
        to = {TreeView1->parent(target), TreeView1->previous(target)};
        break;
    case DropAt::After:
        to = {TreeView1->parent(target), target};
        break;
    case DropAt::Onto:
        to.parent = target;
        // Going by way of the last sibling of the first child puts the node at the menu's end; an
        // empty menu leaves previous unset.
        if (const auto first = TreeView1->child(target))
            to.previous = TreeView1->lastSibling(*first);
        break;
    }
    // Beside itself, or back where it stands: nothing moves.
    if (to.previous == node
        || to == TreeControl::Position{TreeView1->parent(node), TreeView1->previous(node)})
        return;
    // Modified is set only after this succeeds, so a refused move does not mark the menu as
    // changed.
    if (!TreeView1->moveTo(node, to)) {
        prompts().beep();
        return;
    }
    Modified = true;
    showNode(node);
}

void frmMain::connectDragDrop()
{
    auto *tree = new ItemDragDrop(TreeView1->widget(), [this](const QModelIndex &index) {
        const auto key = TreeView1->keyAt(index);
        return key ? TreeView1_OLEStartDrag(*key) : nullptr;
    });
    tree->acceptDrops(
        [this](const QMimeData &dragged, const QModelIndex &index, DropAt at) {
            const auto key = TreeView1->keyAt(index);
            return key && TreeView1_OLEDragOver(dragged, *key, at);
        },
        [this](const QMimeData &dragged, const QModelIndex &index, DropAt at) {
            if (const auto key = TreeView1->keyAt(index))
                TreeView1_OLEDragDrop(dragged, *key, at);
        });
    // The list is only a source of drags: no drop handlers are given for it.
    new ItemDragDrop(ListView1->widget(), [this](const QModelIndex &index) {
        const auto row = ListView1->rowAt(index);
        return row ? ListView1_OLEStartDrag(*row) : nullptr;
    });
}

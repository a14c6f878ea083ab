#include "controls/Prompts.h"
#include "controls/WorkProgress.h"
#include "core/History.h"
#include "core/frmMain.h"
#include "rules/NodeKey.h"

#include <QMenu>

namespace {
const QString separatorText(32, QLatin1Char('-'));
}

void frmMain::TreeView1_NodeClick(const QString &node)
{
    ListActive = false;
    const NodeKind kind = TreeView1->exists(node) ? nodekey::kindOf(node) : NodeKind::Other;
    TreeView1->setColours(SelectedNode, TreeControl::Colours::Plain);
    TreeView1->setColours(CurrentMenu, TreeControl::Colours::Plain);

    if (strDestinationMenu != QLatin1String("Cancel")) {
        // Move-to mode: the node is the destination chosen in the Move-to dialog.
        strDestinationMenu = QStringLiteral("Cancel");
        if (nodekey::kindOf(SelectedNode) == NodeKind::HelpBreak) {
            prompts().beep();
        } else {
            TreeView1->setVisible(false);
            TreeView1->setParent(SelectedNode, node);
            // The moved item, or where a refused move leaves it, is what the next key acts on,
            // shown where it now stands.
            TreeView1->setSelected(SelectedNode);
            TreeView1->ensureVisible(SelectedNode);
            Modified = true;
            TreeView1->setVisible(true);
            return;
        }
    }

    TreeView1->setBold(CurrentMenu, false);
    switch (kind) {
    case NodeKind::Menu:
        SelectedNode = node;
        InsertRelation = TreeControl::Child;
        CurrentMenu = node;
        TreeView1->setBold(CurrentMenu, true);
        break;
    case NodeKind::Command:
    case NodeKind::KeptLine:
    case NodeKind::Comment:
    case NodeKind::Separator:
        SelectedNode = node;
        if (const auto parent = TreeView1->parent(node)) {
            CurrentMenu = *parent;
            TreeView1->setBold(CurrentMenu, true);
        }
        InsertRelation = TreeControl::Next;
        break;
    case NodeKind::Root:
        SelectedNode = RootNode;
        CurrentMenu = node;
        InsertRelation = TreeControl::Child;
        break;
    case NodeKind::StartMenu:
    case NodeKind::HelpBreak:
        SelectedNode = node;
        InsertRelation = TreeControl::Next;
        TreeView1->setSelected(SelectedNode);
        return;
    case NodeKind::Other:
        break;
    }
    TreeView1->setColours(SelectedNode, TreeControl::Colours::Selected);
    TreeView1->setColours(CurrentMenu, TreeControl::Colours::CurrentMenu);
    // The view's focus and highlight stand on the item the next command acts on,
    // so that the keys and a screen reader work on what they are shown.
    TreeView1->setSelected(SelectedNode);
}

void frmMain::TreeView1_BeforeLabelEdit(bool &cancel)
{
    const auto text = TreeView1->text(SelectedNode);
    if (!text)
        return;
    const QString lower = text->toLower();
    if (lower == QLatin1String("total commander main menu") || lower == QLatin1String("startmenu")
        || lower == QLatin1String("help_break") || lower == separatorText) {
        cancel = true;
        prompts().beep();
    }
}

void frmMain::TreeView1_AfterLabelEdit(bool &cancel, const QString &node, const QString &newText)
{
    // A caption cannot hold a double quote: the next reading would cut it there.
    // A kept line takes a new caption only between a pair of quotes. A comment's
    // text is the rest of its line, quotes and all.
    const NodeKind kind = nodekey::kindOf(node);
    const bool keptWithoutQuotes = kind == NodeKind::KeptLine
        && nodekey::keptLine(nodekey::itemTag(node)).count(QLatin1Char('"')) < 2;
    if ((newText.contains(QLatin1Char('"')) && kind != NodeKind::Comment) || keptWithoutQuotes) {
        cancel = true;
        prompts().beep();
        return;
    }
    EditScope step(*this, History::named(tr("Rename"), TreeView1->text(node).value_or(QString())));
    // Set here rather than by the control afterwards, so that it is part of the step.
    TreeView1->setText(node, newText);
    Modified = true;
    if (const auto row = ListView1->rowByKey(node))
        ListView1->setText(*row, newText);
}

void frmMain::TreeView1_MouseUp(Qt::MouseButton button, const QPoint &globalPos)
{
    if (button == Qt::RightButton)
        mnuedit->popup(globalPos);
}

void frmMain::mnuEditRename_Click()
{
    if (ListActive) {
        ListView1->startLabelEdit();
        return;
    }
    TreeView1->startLabelEdit();
}

void frmMain::mnuViewExpandAll_Click()
{
    TreeView1->setVisible(false);
    TreeView1->forEachNode([this](const QString &key) {
        WorkProgress::step(0);
        TreeView1->setExpanded(key, true);
    });
    TreeView1->setVisible(true);
    TreeView1_NodeClick(RootNode);
    TreeView1->ensureVisible(RootNode);
}

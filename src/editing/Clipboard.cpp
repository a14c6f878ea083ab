/*
 * Carries menu items through the clipboard as menu-file text. Copy and Cut write the selected item
 * with MenuText, and Cut then removes it; Paste has PasteMenuText build nodes from the text, mark
 * their list rows and select the last top-level one. The three commands first call
 * keepSelectionInTree, because the selection is a key whose node may be gone.
 */
#include "controls/Prompts.h"
#include "controls/WorkProgress.h"
#include "core/History.h"
#include "core/frmMain.h"
#include "rules/MenuOutline.h"
#include "rules/NodeKey.h"
#include "rules/Platform.h"

#include <QClipboard>
#include <QGuiApplication>

QString frmMain::MenuText(const QString &node)
{
    QStringList lines;
    // The writer indents from this shared member, so a value left over would shift the copied
    // lines.
    IndentLevel = 0;
    const QString end = platform::lineEnd();
    if (node == RootNode) {
        if (const auto first = TreeView1->child(RootNode))
            WriteMenuLevel(*first, lines, {.lineEnd = end});
    } else {
        WriteMenuLevel(node, lines, {.withSiblings = false, .lineEnd = end});
    }
    return lines.join(QString());
}

bool frmMain::PasteMenuText(const QString &text, const QString &relative,
                            TreeControl::Relationship relationship)
{
    if (!TreeView1->exists(relative))
        return false;
    const size_t lines = lineCount(text);
    WorkProgress work(this, tr("Pasting..."), qsizetype(lines));
    TreeView1->setVisible(false);
    // Pasting 300 items into a tree of 200 nodes is told as a reset; pasting 200 is not.
    if (menuItemCount(text) > size_t(TreeView1->count()))
        TreeView1->tellAsReset();
    std::vector<ListControl::Look> marks;
    const std::optional<QString> last
        = addOutline(text, lines, relative, relationship, OutlineMarkers::Pasted,
                     TreeControl::Report::Subtrees, &marks);
    TreeView1->setVisible(true);

    // A row already standing for an item keeps it, as with Repeat.
    for (const ListControl::Look &mark : marks) {
        WorkProgress::step(0);
        // When a command is pasted twice, its first mark links the row and the second finds a live
        // key and is skipped.
        if (!inMenu(mark.row) || !TreeView1->exists(ListView1->key(mark.row).value_or(QString())))
            ListView1->setLooks({mark});
    }
    // Nothing was made, so Modified and the selection stay as they were.
    if (!last)
        return false;
    Modified = true;
    showNode(*last);
    return true;
}

void frmMain::mnuEditCopy_Click()
{
    keepSelectionInTree();
    const QString text = MenuText(SelectedNode);
    if (text.isEmpty()) {
        prompts().beep();
        return;
    }
    QGuiApplication::clipboard()->setText(text);
}

void frmMain::mnuEditCut_Click()
{
    keepSelectionInTree();
    if (nodekey::kindOf(SelectedNode) == NodeKind::Root) {
        prompts().beep();
        return;
    }
    EditScope step(*this,
                   History::named(tr("Cut"), TreeView1->text(SelectedNode).value_or(QString())));
    // The text must be taken before the removal, while the node still exists.
    QGuiApplication::clipboard()->setText(MenuText(SelectedNode));
    // What is cut is on the clipboard: nothing to ask about a menu that is not empty.
    removeSelectedItem();
}

void frmMain::mnuEditPaste_Click()
{
    keepSelectionInTree();
    EditScope step(*this, tr("Paste"));
    if (!PasteMenuText(QGuiApplication::clipboard()->text(), SelectedNode, InsertRelation))
        prompts().beep();
    TreeView1->setFocus();
}

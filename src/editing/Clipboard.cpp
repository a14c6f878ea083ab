#include "catalogue/CommandIndex.h"
#include "controls/Prompts.h"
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
    const std::vector<OutlineItem> items = readMenuOutline(text);
    TreeView1->setVisible(false);
    if (items.size() > size_t(TreeView1->count()))
        TreeView1->tellAsReset();
    const std::vector<QString> made
        = addOutline(items, relative, relationship, OutlineMarkers::Pasted);
    TreeView1->setVisible(true);

    std::optional<QString> last;
    for (size_t at = 0; at < items.size(); ++at) {
        const QString &key = made[at];
        if (key.isEmpty())
            continue;
        if (items[at].parent < 0)
            last = key;
        if (nodekey::kindOf(key) != NodeKind::Command)
            continue;
        // A row already standing for an item keeps it, as with Repeat.
        const auto row = Commands().firstByName(nodekey::commandName(nodekey::itemTag(key)));
        if (row && (!inMenu(*row) || !TreeView1->exists(ListView1->key(*row).value_or(QString()))))
            markRow(*row, TreeView1->text(key).value_or(QString()), key);
    }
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

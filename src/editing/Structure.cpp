/*
 * Adds menus, submenus and separators to the tree. Each command opens an edit step and passes
 * caption, tag and pictures to addStructure, which puts a top-level menu under the root and
 * anything else next to or inside SelectedNode, as InsertRelation says.
 */
#include "core/History.h"
#include "core/frmMain.h"
#include "rules/NodeKey.h"

void frmMain::addStructure(bool topLevel, const QString &text, const QString &tag,
                           const QString &image, const QString &selectedImage)
{
    Modified = true;
    const auto key = MakeNodeKey(tag);
    // Without a key the add is skipped, so both failures end in the branch below.
    const bool added = key
        && (topLevel
                ? TreeView1->add(RootNode, TreeControl::Child, *key, text, image, selectedImage)
                : TreeView1->add(SelectedNode, InsertRelation, *key, text, image, selectedImage));
    if (!added) {
        // The remaining steps all act on the new node; only the focus is left to give.
        if (topLevel)
            TreeView1->setFocus();
        return;
    }
    TreeView1->setExpanded(*key, true);
    // After this click a new menu is the current one and takes the next submenu or separator
    // inside it; after a new separator, the next one goes behind it.
    TreeView1_NodeClick(*key);
    TreeView1->setSelected(*key);
    TreeView1->ensureVisible(*key);
    TreeView1->setFocus();
}

void frmMain::mnuEditAddMenu_Click()
{
    EditScope step(*this, tr("Add Menu"));
    addStructure(true, QStringLiteral("New menu"), nodekey::menuTag, QStringLiteral("closedmenu"),
                 QStringLiteral("openedmenu"));
}

void frmMain::mnuEditAddSubMenu_Click()
{
    EditScope step(*this, tr("Add Submenu"));
    addStructure(false, QStringLiteral("New submenu"), nodekey::menuTag,
                 QStringLiteral("closedmenu"), QStringLiteral("openedmenu"));
}

void frmMain::mnuEditAddseparator_Click()
{
    EditScope step(*this, tr("Add Separator"));
    addStructure(false, QString(32, QLatin1Char('-')), nodekey::separatorTag,
                 QStringLiteral("separator"), QString());
}

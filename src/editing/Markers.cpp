/*
 * Switches the start menu and help break markers on and off. Both commands go through
 * toggleMarker, which goes by the action's check mark: unchecked, it adds the marker at the end of
 * the root's items and sets the mark once that has worked; checked, it removes the first node
 * carrying the marker's tag.
 */
#include "core/History.h"
#include "core/frmMain.h"
#include "rules/NodeKey.h"

#include <QAction>

void frmMain::toggleMarker(const QString &tag, const QString &text, const QString &image,
                           QAction *command)
{
    // The ampersand only marks the shortcut letter in a menu, so it is dropped from the step's
    // name.
    EditScope step(*this, command->text().remove(u'&'));
    Modified = true;
    if (!command->isChecked()) {
        const auto key = MakeNodeKey(tag);
        if (!key)
            return;
        if (!TreeView1->add(RootNode, TreeControl::Child, *key, text, image))
            return;
        command->setChecked(true);
        TreeView1->ensureVisible(*key);
        return;
    }
    std::optional<QString> found;
    for (const QString &key : TreeView1->keysInOrder()) {
        if (nodekey::itemTag(key) == tag) {
            found = key;
            break;
        }
    }
    if (found) {
        TreeView1->remove(*found);
        // Nothing may act on the removed marker afterwards.
        if (*found == SelectedNode)
            TreeView1_NodeClick(RootNode);
    }
    // Reached even when no marker was found, so the check mark is cleared either way.
    command->setChecked(false);
}

void frmMain::mnuEditInsStart_Click()
{
    toggleMarker(nodekey::startMenuTag, QStringLiteral("STARTMENU"), QStringLiteral("startmenu"),
                 mnuEditInsStart);
}

void frmMain::mnuEditInsbreak_Click()
{
    toggleMarker(nodekey::helpBreakTag, QStringLiteral("HELP_BREAK"), QStringLiteral("helpbreak"),
                 mnuEditInsbreak);
}

/*
 * Replaces the tree with the starting menu of a new document: a root, the standard menus and the
 * markers between "C&onfiguration" and "&Help". The tree is hidden while it is filled, and the
 * first menu ends up selected. The caller sets the path, encoding and flags.
 */
#include "core/History.h"
#include "core/frmMain.h"
#include "rules/NodeKey.h"

void frmMain::BuildDefaultMenu()
{
    TreeView1->setVisible(false);
    TreeView1->clear();
    m_keptLines.clear();
    const auto root = MakeNodeKey(nodekey::rootTag);
    if (!root)
        return;
    TreeView1->add(std::nullopt, TreeControl::Child, *root,
                   QStringLiteral("Total Commander Main Menu"), QStringLiteral("root"));
    RootNode = *root;
    CurrentMenu = *root;
    auto addMenu = [this](const QString &caption) {
        const auto key = MakeNodeKey(nodekey::menuTag);
        if (!key)
            return;
        TreeView1->add(RootNode, TreeControl::Child, *key, caption, QStringLiteral("closedmenu"),
                       QStringLiteral("openedmenu"));
        SelectedNode = *key;
    };
    for (const char *caption : {"&Files", "&Mark", "&Commands", "&Net", "Sho&w", "C&onfiguration"})
        addMenu(QLatin1String(caption));
    // addMenu has left "C&onfiguration" in SelectedNode, so these handlers run with it selected;
    // "&Help" must come after them to stand last.
    mnuEditInsStart_Click();
    mnuEditInsbreak_Click();
    addMenu(QStringLiteral("&Help"));
    TreeView1->setExpanded(RootNode, true);
    CurrentMenu = RootNode;
    TreeView1->setBold(RootNode, true);
    if (const auto files = TreeView1->child(RootNode)) {
        TreeView1_NodeClick(*files);
        TreeView1->setSelected(*files);
    }
    TreeView1->setVisible(true);
    // A new document: the markers added above are no steps to take back.
    history().clear();
}

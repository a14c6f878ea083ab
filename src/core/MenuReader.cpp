#include "controls/Prompts.h"
#include "core/MenuLine.h"
#include "core/NodeKey.h"
#include "core/frmMain.h"

namespace {
const QString separatorText(32, QLatin1Char('-'));
} // namespace

std::optional<TextFile> frmMain::readMenuText(const QString &path)
{
    TextFile file = readTextFile(path);
    if (file.status == TextFile::Unreadable) {
        // Opening it as an empty document would let the next Save overwrite it.
        prompts().message(QStringLiteral("Cannot read the menu file\n%1\n%2").arg(path, file.error),
                          Prompts::Buttons::Ok, Prompts::Icon::Critical);
        return std::nullopt;
    }
    return file;
}

void frmMain::ReadMenuFile()
{
    if (const auto file = readMenuText(strMenuFile))
        fillMenuTree(*file);
}

void frmMain::fillMenuTree(const TextFile &file)
{
    TreeView1->setVisible(false);
    TreeView1->clear();
    const auto root = MakeNodeKey(nodekey::rootTag);
    if (!root
        || !TreeView1->add(std::nullopt, TreeControl::Child, *root,
                           QStringLiteral("Total Commander Main Menu"), QStringLiteral("root"))) {
        RootNode.clear();
        SelectedNode.clear();
        CurrentMenu.clear();
        TreeView1->setVisible(true);
        return;
    }
    RootNode = *root;
    CurrentMenu = RootNode;
    // The old selection's key may name a node of the new tree.
    SelectedNode = RootNode;
    QString openMenu = RootNode;

    auto addNode
        = [this, &openMenu](const QString &tag, const QString &text, const QString &image,
                            const QString &selectedImage = QString()) -> std::optional<QString> {
        const auto key = MakeNodeKey(tag);
        if (!key || !TreeView1->add(openMenu, TreeControl::Child, *key, text, image, selectedImage))
            return std::nullopt;
        return key;
    };

    forEachLine(file.text, [&](QStringView raw) {
        switch (classifyMenuLine(raw)) {
        case MenuLineKind::Separator:
            addNode(nodekey::separatorTag, separatorText, QStringLiteral("separator"));
            break;
        case MenuLineKind::StartMenu:
            if (addNode(nodekey::startMenuTag, QStringLiteral("STARTMENU"),
                        QStringLiteral("startmenu")))
                mnuEditInsStart->setChecked(true);
            break;
        case MenuLineKind::HelpBreak:
            if (addNode(nodekey::helpBreakTag, QStringLiteral("HELP_BREAK"),
                        QStringLiteral("helpbreak")))
                mnuEditInsbreak->setChecked(true);
            break;
        case MenuLineKind::PopupStart: {
            const QString line = raw.toString();
            if (const auto menu
                = addNode(nodekey::menuTag, GetQuotedCaption(line), QStringLiteral("closedmenu"),
                          QStringLiteral("openedmenu")))
                openMenu = *menu;
            break;
        }
        case MenuLineKind::PopupEnd:
            // The root has no parent: an END_POPUP with no menu open closes nothing.
            openMenu = TreeView1->parent(openMenu).value_or(RootNode);
            break;
        case MenuLineKind::CommandItem: {
            const QString line = raw.toString();
            // Tabs that end the line are blanks like spaces, here as for the
            // line's kind; the kept line is written back without them.
            const QString kept = trimBlanks(raw).toString();
            if (const auto reference = ResolveCommand(kept)) {
                addNode(*reference, GetQuotedCaption(line), QStringLiteral("command"));
                break;
            }
            // Dropping the line would delete it from the user's menu at the next save.
            // The caption is taken from what the save writes back: with no closing
            // quote, the blanks that ended the line are not part of it.
            if (const auto key = addNode(nodekey::keptLineTag(kept), GetQuotedCaption(kept),
                                         QStringLiteral("unresolved"))) {
                TreeView1->setToolTip(*key, kept);
                TreeView1->setGreyed(*key, true);
            }
            break;
        }
        case MenuLineKind::Other:
            break;
        }
        return true;
    });
    DocumentEncoding = file.encoding;

    TreeView1->setExpanded(RootNode, true);
    SelectedNode = TreeView1->child(RootNode).value_or(RootNode);
    TreeView1_NodeClick(SelectedNode);
    TreeView1->setVisible(true);
}

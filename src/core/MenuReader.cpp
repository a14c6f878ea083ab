#include "controls/Prompts.h"
#include "controls/WorkProgress.h"
#include "core/frmMain.h"
#include "rules/MenuLine.h"
#include "rules/MenuOutline.h"
#include "rules/NodeKey.h"

#include <QAction>

namespace {
const QString separatorText(32, QLatin1Char('-'));
} // namespace

std::optional<TextFile> frmMain::readMenuText(const QString &path)
{
    TextFile file = readTextFile(path);
    if (file.status != TextFile::Ok && file.status != TextFile::NotFound) {
        // Opening it as an empty document would let the next Save overwrite it.
        prompts().message(tr("Cannot read the menu file\n%1\n%2").arg(path, file.error),
                          Prompts::Buttons::Ok, Prompts::Icon::Critical);
        return std::nullopt;
    }
    return file;
}

void frmMain::ReadMenuFile()
{
    if (const auto file = readMenuText(strMenuFile)) {
        qsizetype tail = 0;
        fillMenuTree(*file, readMenuOutline(file->text, &tail), tail);
    }
}

std::optional<std::vector<ListControl::Look>>
frmMain::fillMenuTree(const TextFile &file, const std::vector<OutlineItem> &items, qsizetype tail)
{
    TreeView1->setVisible(false);
    TreeView1->clear();
    m_keptLines.clear();
    const auto root = MakeNodeKey(nodekey::rootTag);
    if (!root
        || !TreeView1->add(std::nullopt, TreeControl::Child, *root,
                           QStringLiteral("Total Commander Main Menu"), QStringLiteral("root"))) {
        RootNode.clear();
        SelectedNode.clear();
        CurrentMenu.clear();
        TreeView1->setVisible(true);
        return std::vector<ListControl::Look>{};
    }
    RootNode = *root;
    CurrentMenu = RootNode;
    // The old selection's key may name a node of the new tree.
    SelectedNode = RootNode;
    std::vector<ListControl::Look> marks;
    const std::vector<QString> keys
        = addOutline(items, RootNode, TreeControl::Child, OutlineMarkers::All, &marks);
    if (WorkProgress::cancelled())
        return std::nullopt;
    m_keptLines.read(file.text, items, keys, tail, [this](const QString &key) {
        return TreeView1->text(key).value_or(QString());
    });
    SetDocumentEncoding(file.encoding);

    TreeView1->setExpanded(RootNode, true);
    SelectedNode = TreeView1->child(RootNode).value_or(RootNode);
    TreeView1_NodeClick(SelectedNode);
    TreeView1->setVisible(true);
    return marks;
}

void frmMain::showKindLook(const QString &key)
{
    const NodeKind kind = nodekey::kindOf(key);
    // Neither is a command of the menu: kept lines and comments stand back.
    TreeView1->setGreyed(key, kind == NodeKind::KeptLine || kind == NodeKind::Comment);
    TreeView1->setItalic(key, kind == NodeKind::Comment);
}

std::vector<QString> frmMain::addOutline(const std::vector<OutlineItem> &items,
                                         const QString &relative,
                                         TreeControl::Relationship relationship,
                                         OutlineMarkers markers,
                                         std::vector<ListControl::Look> *marks)
{
    const bool placeTopLevel = relationship == TreeControl::Child
        ? relative == RootNode
        : TreeView1->parent(relative) == RootNode;
    // The node made for each item, empty where none was. Where each item's
    // contents go: into its node, or, when it has none, where it would have
    // gone itself, so that they still find a place; nullopt is the top level.
    std::vector<QString> keys(items.size());
    std::vector<std::optional<QString>> menus(items.size());
    // The top-level items go one after the other, the first where asked.
    QString anchor = relative;
    TreeControl::Relationship anchorRelationship = relationship;
    auto addNode = [&](size_t at, const QString &tag, const QString &text, const QString &image,
                       const QString &selectedImage = QString()) -> std::optional<QString> {
        const int up = items[at].parent;
        const std::optional<QString> menu = up < 0 ? std::nullopt : menus[size_t(up)];
        menus[at] = menu;
        const auto key = MakeNodeKey(tag);
        if (!key
            || !(menu ? TreeView1->add(*menu, TreeControl::Child, *key, text, image, selectedImage)
                      : TreeView1->add(anchor, anchorRelationship, *key, text, image,
                                       selectedImage)))
            return std::nullopt;
        if (!menu) {
            anchor = *key;
            anchorRelationship = TreeControl::Next;
        }
        keys[at] = *key;
        menus[at] = *key;
        return key;
    };
    // A pasted marker stands only at the top level, and only as the document's first of its kind.
    auto markerWanted = [&](size_t at, const QAction *check) {
        return markers == OutlineMarkers::All
            || (items[at].parent < 0 && placeTopLevel && !check->isChecked());
    };

    for (size_t at = 0; at < items.size() && WorkProgress::step(qsizetype(at)); ++at) {
        const OutlineItem &item = items[at];
        switch (item.kind) {
        case MenuLineKind::Separator:
            addNode(at, nodekey::separatorTag, separatorText, QStringLiteral("separator"));
            break;
        case MenuLineKind::StartMenu:
            if (markerWanted(at, mnuEditInsStart)
                && addNode(at, nodekey::startMenuTag, QStringLiteral("STARTMENU"),
                           QStringLiteral("startmenu")))
                mnuEditInsStart->setChecked(true);
            break;
        case MenuLineKind::HelpBreak:
            if (markerWanted(at, mnuEditInsbreak)
                && addNode(at, nodekey::helpBreakTag, QStringLiteral("HELP_BREAK"),
                           QStringLiteral("helpbreak")))
                mnuEditInsbreak->setChecked(true);
            break;
        case MenuLineKind::PopupStart:
            addNode(at, nodekey::menuTag, item.caption, QStringLiteral("closedmenu"),
                    QStringLiteral("openedmenu"));
            break;
        case MenuLineKind::CommandItem: {
            if (const auto resolved = resolveCommand(item.line)) {
                const auto key
                    = addNode(at, resolved->reference, item.caption, QStringLiteral("command"));
                if (key && resolved->row && marks)
                    marks->push_back(markedLook(*resolved->row, item.caption, *key));
                break;
            }
            // Dropping the line would delete it from the user's menu at the next save.
            // The caption is taken from what the save writes back: with no closing
            // quote, the blanks that ended the line are not part of it.
            if (const auto key
                = addNode(at, nodekey::keptLineTag(item.line.toString()),
                          GetQuotedCaption(item.line), QStringLiteral("unresolved"))) {
                TreeView1->setToolTip(*key, item.line.toString());
                showKindLook(*key);
            }
            break;
        }
        case MenuLineKind::Comment:
            if (const auto key
                = addNode(at, nodekey::commentTag, item.caption, QStringLiteral("comment")))
                showKindLook(*key);
            break;
        case MenuLineKind::PopupEnd:
        case MenuLineKind::Other:
            break;
        }
    }
    return keys;
}

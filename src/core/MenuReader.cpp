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
        = addOutline(items, RootNode, TreeControl::Child, OutlineMarkers::All,
                     TreeControl::Report::NewDocument, &marks);
    if (WorkProgress::cancelled())
        return std::nullopt;
    m_keptLines.read(file.text, items, keys, tail);
    SetDocumentEncoding(file.encoding);

    TreeView1->setExpanded(RootNode, true);
    SelectedNode = TreeView1->child(RootNode).value_or(RootNode);
    TreeView1_NodeClick(SelectedNode);
    TreeView1->setVisible(true);
    return marks;
}

namespace {
// Neither is a command of the menu: kept lines and comments stand back.
bool greyedKind(NodeKind kind)
{
    return kind == NodeKind::KeptLine || kind == NodeKind::Comment;
}
} // namespace

void frmMain::showKindLook(const QString &key)
{
    const NodeKind kind = nodekey::kindOf(key);
    TreeView1->setGreyed(key, greyedKind(kind));
    TreeView1->setItalic(key, kind == NodeKind::Comment);
}

std::vector<QString> frmMain::addOutline(const std::vector<OutlineItem> &items,
                                         const QString &relative,
                                         TreeControl::Relationship relationship,
                                         OutlineMarkers markers, TreeControl::Report report,
                                         std::vector<ListControl::Look> *marks)
{
    const bool placeTopLevel = relationship == TreeControl::Child
        ? relative == RootNode
        : TreeView1->parent(relative) == RootNode;
    // The key made for each item, empty where none was. Where each item's
    // contents go: into its node, by its number in the bulk, or, when it has
    // none, where it would have gone itself, so that they still find a place;
    // -1 is where the outline goes.
    std::vector<QString> keys(items.size());
    std::vector<int> holder(items.size(), -1);
    // A mark an item at most: made room for once, the marks never grow by copies.
    if (marks)
        marks->reserve(marks->size() + items.size());
    TreeControl::Bulk bulk(*TreeView1, relative, relationship, items.size(), report);
    auto addNode = [&](size_t at, const QString &tag, TreeControl::NewNode &&node) {
        const int up = items[at].parent;
        holder[at] = up < 0 ? -1 : holder[size_t(up)];
        auto key = MakeNodeKey(tag);
        if (!key)
            return false;
        node.key = *key;
        const int made = bulk.add(holder[at], std::move(node));
        if (made < 0)
            return false;
        keys[at] = std::move(*key);
        holder[at] = made;
        return true;
    };
    // A pasted marker stands only at the top level, and only as the document's first of its kind.
    auto markerWanted = [&](size_t at, const QAction *check) {
        return markers == OutlineMarkers::All
            || (items[at].parent < 0 && placeTopLevel && !check->isChecked());
    };

    // Each picture's number looked up once, not once a node.
    const TreeControl::Picture separatorPicture = TreeView1->picture(QStringLiteral("separator"));
    const TreeControl::Picture startMenuPicture = TreeView1->picture(QStringLiteral("startmenu"));
    const TreeControl::Picture helpBreakPicture = TreeView1->picture(QStringLiteral("helpbreak"));
    const TreeControl::Picture closedMenuPicture = TreeView1->picture(QStringLiteral("closedmenu"));
    const TreeControl::Picture openedMenuPicture = TreeView1->picture(QStringLiteral("openedmenu"));
    const TreeControl::Picture commandPicture = TreeView1->picture(QStringLiteral("command"));
    const TreeControl::Picture unresolvedPicture = TreeView1->picture(QStringLiteral("unresolved"));
    const TreeControl::Picture commentPicture = TreeView1->picture(QStringLiteral("comment"));
    ResolvedCommand resolved;
    for (size_t at = 0; at < items.size() && WorkProgress::step(); ++at) {
        const OutlineItem &item = items[at];
        switch (item.kind) {
        case MenuLineKind::Separator:
            addNode(at, nodekey::separatorTag, {.text = separatorText, .image = separatorPicture});
            break;
        case MenuLineKind::StartMenu:
            if (markerWanted(at, mnuEditInsStart)
                && addNode(at, nodekey::startMenuTag,
                           {.text = QStringLiteral("STARTMENU"), .image = startMenuPicture}))
                mnuEditInsStart->setChecked(true);
            break;
        case MenuLineKind::HelpBreak:
            if (markerWanted(at, mnuEditInsbreak)
                && addNode(at, nodekey::helpBreakTag,
                           {.text = QStringLiteral("HELP_BREAK"), .image = helpBreakPicture}))
                mnuEditInsbreak->setChecked(true);
            break;
        case MenuLineKind::PopupStart:
            addNode(at, nodekey::menuTag,
                    {.text = item.caption,
                     .image = closedMenuPicture,
                     .selectedImage = openedMenuPicture});
            break;
        case MenuLineKind::CommandItem: {
            if (resolveCommand(item.line, resolved)) {
                if (addNode(at, resolved.reference, {.text = item.caption, .image = commandPicture})
                    && resolved.row && marks)
                    marks->push_back(markedLook(*resolved.row, item.caption, keys[at]));
                break;
            }
            // Dropping the line would delete it from the user's menu at the next save.
            // The caption is taken from what the save writes back: with no closing
            // quote, the blanks that ended the line are not part of it.
            const QString line = item.line.toString();
            addNode(at, nodekey::keptLineTag(line),
                    {.text = GetQuotedCaption(line),
                     .image = unresolvedPicture,
                     .toolTip = line,
                     .greyed = greyedKind(NodeKind::KeptLine)});
            break;
        }
        case MenuLineKind::Comment:
            addNode(at, nodekey::commentTag,
                    {.text = item.caption,
                     .image = commentPicture,
                     .greyed = greyedKind(NodeKind::Comment),
                     .italic = true});
            break;
        case MenuLineKind::PopupEnd:
        case MenuLineKind::Other:
            break;
        }
    }
    bulk.finish();
    return keys;
}

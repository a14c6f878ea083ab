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
        fillMenuTree(*file, lineCount(file->text));
    }
}

std::optional<std::vector<ListControl::Look>> frmMain::fillMenuTree(const TextFile &file,
                                                                    size_t lines)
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
    addOutline(file.text, lines, RootNode, TreeControl::Child, OutlineMarkers::All,
               TreeControl::Report::NewDocument, &marks, &m_keptLines);
    if (WorkProgress::cancelled())
        return std::nullopt;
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

std::optional<QString> frmMain::addOutline(const QString &text, size_t lines,
                                           const QString &relative,
                                           TreeControl::Relationship relationship,
                                           OutlineMarkers markers, TreeControl::Report report,
                                           std::vector<ListControl::Look> *marks, KeptLines *kept)
{
    const bool placeTopLevel = relationship == TreeControl::Child
        ? relative == RootNode
        : TreeView1->parent(relative) == RootNode;
    // A node, a mark and a kept item a line at most: room made once, nothing
    // grows by copies.
    if (marks)
        marks->reserve(marks->size() + lines);
    if (kept)
        kept->start(text, lines);
    TreeControl::Bulk bulk(*TreeView1, relative, relationship, lines, report);
    // Where the contents of the menu open at each depth go: into its node, by
    // its number in the bulk, or, when it has none, where it would have gone
    // itself, so that they still find a place; -1 is where the outline goes.
    std::vector<int> holders;
    std::optional<QString> lastTopLevel;
    auto addNode = [&](const MenuItemLine &item, const QString &tag,
                       TreeControl::NewNode &&node) -> std::optional<QString> {
        const int up = item.depth == 0 ? -1 : holders[size_t(item.depth - 1)];
        auto key = MakeNodeKey(tag);
        const qint32 serial = KeyCounter;
        int made = -1;
        if (key) {
            node.key = *key;
            made = bulk.add(up, std::move(node));
        }
        if (item.kind == MenuLineKind::PopupStart) {
            holders.resize(size_t(item.depth) + 1);
            holders.back() = made < 0 ? up : made;
        }
        if (made < 0)
            return std::nullopt;
        if (kept)
            kept->add(item, *key, serial);
        if (item.depth == 0)
            lastTopLevel = *key;
        return key;
    };
    // A pasted marker stands only at the top level, and only as the document's first of its kind.
    auto markerWanted = [&](const MenuItemLine &item, const QAction *check) {
        return markers == OutlineMarkers::All
            || (item.depth == 0 && placeTopLevel && !check->isChecked());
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
    MenuItemReader reader(text);
    int linesDone = 0;
    while (const MenuItemLine *item = reader.next()) {
        if (!WorkProgress::step(item->lineNumber - linesDone))
            break;
        linesDone = item->lineNumber;
        switch (item->kind) {
        case MenuLineKind::Separator:
            addNode(*item, nodekey::separatorTag,
                    {.text = separatorText, .image = separatorPicture});
            break;
        case MenuLineKind::StartMenu:
            if (markerWanted(*item, mnuEditInsStart)
                && addNode(*item, nodekey::startMenuTag,
                           {.text = QStringLiteral("STARTMENU"), .image = startMenuPicture}))
                mnuEditInsStart->setChecked(true);
            break;
        case MenuLineKind::HelpBreak:
            if (markerWanted(*item, mnuEditInsbreak)
                && addNode(*item, nodekey::helpBreakTag,
                           {.text = QStringLiteral("HELP_BREAK"), .image = helpBreakPicture}))
                mnuEditInsbreak->setChecked(true);
            break;
        case MenuLineKind::PopupStart:
            addNode(*item, nodekey::menuTag,
                    {.text = item->caption(),
                     .image = closedMenuPicture,
                     .selectedImage = openedMenuPicture});
            break;
        case MenuLineKind::CommandItem: {
            if (resolveCommand(item->line, resolved)) {
                QString caption = item->caption();
                const auto key = addNode(*item, resolved.reference,
                                         {.text = caption, .image = commandPicture});
                if (key && resolved.row && marks)
                    marks->push_back(markedLook(*resolved.row, caption, *key));
                break;
            }
            // Dropping the line would delete it from the user's menu at the next save.
            // The caption is taken from what the save writes back: with no closing
            // quote, the blanks that ended the line are not part of it.
            const QString line = item->line.toString();
            addNode(*item, nodekey::keptLineTag(line),
                    {.text = GetQuotedCaption(line),
                     .image = unresolvedPicture,
                     .toolTip = line,
                     .greyed = greyedKind(NodeKind::KeptLine)});
            break;
        }
        case MenuLineKind::Comment:
            addNode(*item, nodekey::commentTag,
                    {.text = item->caption(),
                     .image = commentPicture,
                     .greyed = greyedKind(NodeKind::Comment),
                     .italic = true});
            break;
        case MenuLineKind::PopupEnd:
            if (kept)
                kept->close(*item);
            break;
        case MenuLineKind::Other:
            break;
        }
    }
    bulk.finish();
    if (kept)
        kept->finish(reader.tail());
    return lastTopLevel;
}

#include "rules/MenuCheck.h"

#include "rules/CommandWord.h"
#include <QCoreApplication>
#include <QHash>
#include <QStringList>
#include <utility>

CaptionParts splitCaption(const QString &caption)
{
    CaptionParts parts;
    const qsizetype tab = caption.indexOf(QLatin1String("\\t"));
    const QString text = tab < 0 ? caption : caption.left(tab);
    if (tab >= 0)
        parts.shortcut = caption.sliced(tab + 2);
    parts.label.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'&') {
            parts.label += text[i];
            continue;
        }
        if (i + 1 == text.size())
            break;
        ++i;
        if (text[i] != u'&' && !parts.accessKey) {
            parts.accessKey = text[i];
            parts.accessKeyAt = int(parts.label.size());
        }
        parts.label += text[i];
    }
    return parts;
}

QString previewActionText(const QString &caption)
{
    const qsizetype tab = caption.indexOf(QLatin1String("\\t"));
    if (tab < 0)
        return caption;
    // The rest may hold "&" of its own, which a shortcut shows as written.
    return caption.left(tab) + u'\t' + caption.sliced(tab + 2);
}

namespace {
bool endsInLoneAmpersand(const QString &caption)
{
    qsizetype run = 0;
    while (run < caption.size() && caption[caption.size() - 1 - run] == u'&')
        ++run;
    return run % 2 == 1;
}

bool hasCaption(NodeKind kind)
{
    return kind == NodeKind::Menu || kind == NodeKind::Command || kind == NodeKind::KeptLine;
}
} // namespace

std::vector<QStringList> siblingProblems(const std::vector<SiblingItem> &items)
{
    std::vector<QStringList> found(items.size());
    // Per folded access key, the items that carry it.
    QHash<char32_t, std::vector<size_t>> keys;
    for (size_t i = 0; i < items.size(); ++i) {
        const SiblingItem &item = items[i];
        if (item.kind == NodeKind::KeptLine)
            found[i] << QCoreApplication::translate("MenuCheck",
                                                    "The command \"%1\" is not in the command list")
                            .arg(item.command);
        if (item.kind == NodeKind::Command && item.pseudoCommand)
            found[i] << QCoreApplication::translate("MenuCheck",
                                                    "The command \"%1\" is not a menu command")
                            .arg(item.command);
        if (!hasCaption(item.kind))
            continue;
        if (endsInLoneAmpersand(item.caption))
            found[i] << QCoreApplication::translate("MenuCheck",
                                                    "The caption ends in a lone \"&\"");
        if (const auto key = splitCaption(item.caption).accessKey)
            keys[key->toCaseFolded().unicode()].push_back(i);
    }
    for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
        const std::vector<size_t> &same = it.value();
        if (same.size() < 2)
            continue;
        for (size_t k = 0; k < same.size(); ++k) {
            const size_t other = same[k == 0 ? 1 : 0];
            const auto mine = splitCaption(items[same[k]].caption).accessKey;
            found[same[k]] << QCoreApplication::translate(
                                  "MenuCheck",
                                  "The access key \"%1\" is also used by \"%2\" in the same menu")
                                  .arg(mine.value_or(QChar()), items[other].caption);
        }
    }
    return found;
}

CheckedCommand checkedCommand(NodeKind kind, const QString &itemTag)
{
    if (kind == NodeKind::KeptLine)
        return {commandWord(nodekey::keptLine(itemTag)).written, false};
    // Only a problem needs the name, and most items have none.
    if (kind == NodeKind::Command && isPseudoCommandCode(nodekey::commandCode(itemTag)))
        return {nodekey::commandName(itemTag), true};
    return {};
}

QString repeatedMarkerProblem(NodeKind kind)
{
    return kind == NodeKind::StartMenu
        ? QCoreApplication::translate("MenuCheck", "STARTMENU is given more than once")
        : QCoreApplication::translate("MenuCheck", "HELP_BREAK is given more than once");
}

std::vector<MenuProblem> checkMenu(const std::vector<CheckNode> &nodes)
{
    // The items of each menu, the top level last.
    std::vector<std::vector<int>> members(nodes.size() + 1);
    std::vector<int> children(nodes.size(), 0);
    int startMenus = 0;
    int helpBreaks = 0;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const int parent = nodes[i].parent;
        const bool inside = parent >= 0 && size_t(parent) < nodes.size();
        members[inside ? size_t(parent) : nodes.size()].push_back(int(i));
        // A menu of comments alone shows nothing in the file manager.
        if (inside && nodes[i].kind != NodeKind::Comment)
            ++children[size_t(parent)];
        startMenus += nodes[i].kind == NodeKind::StartMenu;
        helpBreaks += nodes[i].kind == NodeKind::HelpBreak;
    }

    std::vector<QStringList> found(nodes.size());
    for (const std::vector<int> &menu : members) {
        if (menu.empty())
            continue;
        std::vector<SiblingItem> items;
        items.reserve(menu.size());
        for (const int i : menu) {
            const CheckNode &node = nodes[size_t(i)];
            items.push_back({node.kind, node.caption, node.command, node.pseudoCommand});
        }
        std::vector<QStringList> problems = siblingProblems(items);
        for (size_t k = 0; k < menu.size(); ++k) {
            const size_t i = size_t(menu[k]);
            if (nodes[i].kind == NodeKind::Menu && children[i] == 0)
                found[i] << QCoreApplication::translate("MenuCheck", "The menu is empty");
            found[i] << std::move(problems[k]);
        }
    }
    for (size_t i = 0; i < nodes.size(); ++i) {
        const NodeKind kind = nodes[i].kind;
        if ((kind == NodeKind::StartMenu && startMenus > 1)
            || (kind == NodeKind::HelpBreak && helpBreaks > 1))
            found[i] << repeatedMarkerProblem(kind);
    }

    std::vector<MenuProblem> problems;
    for (size_t i = 0; i < nodes.size(); ++i)
        for (QString &message : found[i])
            problems.push_back({int(i), std::move(message)});
    return problems;
}

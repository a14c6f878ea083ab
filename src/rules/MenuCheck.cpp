#include "rules/MenuCheck.h"

#include "rules/CommandWord.h"
#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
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

std::optional<QChar> accessKeyOf(QStringView caption)
{
    const qsizetype tab = caption.indexOf(QLatin1String("\\t"));
    const QStringView text = tab < 0 ? caption : caption.left(tab);
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        ++i;
        if (text[i] != u'&')
            return text[i];
    }
    return std::nullopt;
}

std::vector<quint8> siblingProblemFlags(const std::vector<SiblingItem> &items)
{
    std::vector<quint8> found(items.size(), 0);
    // The folded access key of every item that has one, with the item; sorted,
    // a run of two or more is a clash.
    std::vector<std::pair<char16_t, size_t>> keys;
    for (size_t i = 0; i < items.size(); ++i) {
        const SiblingItem &item = items[i];
        if (item.kind == NodeKind::KeptLine)
            found[i] |= NotInList;
        if (item.kind == NodeKind::Command && item.pseudoCommand)
            found[i] |= NotMenuCommand;
        if (!hasCaption(item.kind))
            continue;
        if (endsInLoneAmpersand(item.caption))
            found[i] |= LoneAmpersand;
        if (const auto key = accessKeyOf(item.caption))
            keys.emplace_back(key->toCaseFolded().unicode(), i);
    }
    std::sort(keys.begin(), keys.end());
    for (size_t k = 0; k < keys.size();) {
        size_t end = k + 1;
        while (end < keys.size() && keys[end].first == keys[k].first)
            ++end;
        if (end - k > 1)
            for (size_t j = k; j < end; ++j)
                found[keys[j].second] |= AccessKeyClash;
        k = end;
    }
    return found;
}

QStringList problemTexts(const std::vector<SiblingItem> &items, size_t at, quint8 problems)
{
    QStringList texts;
    const SiblingItem &item = items[at];
    if (problems & NotInList)
        texts << QCoreApplication::translate("MenuCheck",
                                             "The command \"%1\" is not in the command list")
                     .arg(item.command);
    if (problems & NotMenuCommand)
        texts << QCoreApplication::translate("MenuCheck",
                                             "The command \"%1\" is not a menu command")
                     .arg(item.command);
    if (problems & LoneAmpersand)
        texts << QCoreApplication::translate("MenuCheck", "The caption ends in a lone \"&\"");
    if (problems & AccessKeyClash) {
        // The first other item with the same key names the clash.
        const QChar mine = accessKeyOf(item.caption).value_or(QChar());
        for (size_t j = 0; j < items.size(); ++j) {
            if (j == at || !hasCaption(items[j].kind))
                continue;
            const auto theirs = accessKeyOf(items[j].caption);
            if (theirs && theirs->toCaseFolded() == mine.toCaseFolded()) {
                texts << QCoreApplication::translate(
                             "MenuCheck",
                             "The access key \"%1\" is also used by \"%2\" in the same menu")
                             .arg(mine, items[j].caption);
                break;
            }
        }
    }
    if (problems & RepeatedMarker)
        texts << repeatedMarkerProblem(item.kind);
    return texts;
}

std::vector<QStringList> siblingProblems(const std::vector<SiblingItem> &items)
{
    const std::vector<quint8> flags = siblingProblemFlags(items);
    std::vector<QStringList> found(items.size());
    for (size_t i = 0; i < items.size(); ++i)
        if (flags[i])
            found[i] = problemTexts(items, i, flags[i]);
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

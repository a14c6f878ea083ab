/*
 * Captions are split into label, access key and shortcut, and a flat list of nodes is checked for
 * repeated markers, unknown commands and doubtful captions. checkMenu goes over the nodes once,
 * gathering access keys and child counts on the way. Clashes and empty menus can be told only
 * after that pass. Findings are therefore kept per node and joined at the end, which gives them in
 * node order.
 */
#include "core/MenuCheck.h"

#include <QHash>
#include <utility>

CaptionParts splitCaption(const QString &caption)
{
    CaptionParts parts;
    // The separator is a backslash and a "t", two characters, hence the + 2 below. "&Copy\tCtrl+C"
    // gives the label "Copy", the access key "C" at 0 and the shortcut "Ctrl+C".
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
        // An "&" with nothing after it marks no character and is left out of the label.
        if (i + 1 == text.size())
            break;
        ++i;
        // "&&" stands for a plain "&", and only the first marked character becomes the key. "A&&B
        // &C" gives the label "A&B C" with the key at 4, the label's length before the "C" is
        // added.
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
    // Pairs stand for a plain "&", so only an odd run leaves one over: "&&" is fine, "&&&" is not.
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

std::vector<MenuProblem> checkMenu(const std::vector<CheckNode> &nodes)
{
    std::vector<std::vector<MenuProblem>> found(nodes.size());
    std::vector<int> children(nodes.size(), 0);
    // Per menu and folded access key, the items that carry it.
    QHash<std::pair<int, char32_t>, std::vector<int>> keys;
    int startMenus = 0;
    int helpBreaks = 0;

    for (size_t i = 0; i < nodes.size(); ++i) {
        const CheckNode &node = nodes[i];
        const int at = int(i);
        // Children of every kind count, so a menu that holds just a separator is not empty. A
        // parent outside the list is passed over.
        if (node.parent >= 0 && size_t(node.parent) < nodes.size())
            ++children[size_t(node.parent)];
        switch (node.kind) {
        case NodeKind::StartMenu:
            if (++startMenus > 1)
                found[i].push_back({at, QStringLiteral("STARTMENU is given more than once")});
            break;
        case NodeKind::HelpBreak:
            if (++helpBreaks > 1)
                found[i].push_back({at, QStringLiteral("HELP_BREAK is given more than once")});
            break;
        case NodeKind::KeptLine:
            found[i].push_back({at,
                                QStringLiteral("The command \"%1\" is not in the command list")
                                    .arg(node.command)});
            break;
        default:
            break;
        }
        if (!hasCaption(node.kind))
            continue;
        if (endsInLoneAmpersand(node.caption))
            found[i].push_back({at, QStringLiteral("The caption ends in a lone \"&\"")});
        if (const auto key = splitCaption(node.caption).accessKey) {
            const char32_t folded = key->toCaseFolded().unicode();
            // Folding makes "s" and "S" clash; the parent in the key keeps different menus apart.
            keys[{node.parent, folded}].push_back(at);
        }
    }

    for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
        const std::vector<int> &items = it.value();
        if (items.size() < 2)
            continue;
        for (size_t k = 0; k < items.size(); ++k) {
            // The first item names the second, and the later ones name the first: of items 2, 5
            // and 7, item 2 names 5, while 5 and 7 name 2. A node has at most one access key, so
            // the hash's order does not show in the result.
            const int other = items[k == 0 ? 1 : 0];
            const auto mine = splitCaption(nodes[size_t(items[k])].caption).accessKey;
            found[size_t(items[k])].push_back(
                {items[k],
                 QStringLiteral("The access key \"%1\" is also used by \"%2\" in the same menu")
                     .arg(mine.value_or(QChar()), nodes[size_t(other)].caption)});
        }
    }
    // Put in front, so that it comes before what was found in the menu's caption.
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].kind == NodeKind::Menu && children[i] == 0)
            found[i].insert(found[i].begin(), {int(i), QStringLiteral("The menu is empty")});

    std::vector<MenuProblem> problems;
    for (auto &list : found)
        for (auto &problem : list)
            problems.push_back(std::move(problem));
    return problems;
}

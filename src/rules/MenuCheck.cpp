/*
 * Finds the problems in a menu's items and words them as messages. SiblingCheck goes through one
 * menu at a time and sets a byte of flag bits for each item; problemTexts then builds the
 * messages, which siblingProblems asks for only where a bit is set. checkMenu groups the nodes by
 * parent, runs that check on each group and adds what needs a wider look: empty menus and repeated
 * markers. The caption functions share one reading: "&" marks the access key, "&&" is a literal
 * "&", and a backslash followed by "t" starts the shortcut.
 */
#include "rules/MenuCheck.h"

#include "rules/CommandWord.h"
#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <utility>

// "&Save && Exit\tCtrl+S", with the backslash and "t" as two characters, gives the label "Save &
// Exit", the access key "S" at 0 and the shortcut "Ctrl+S".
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
        // A lone "&" at the end marks nothing and is left out of the label.
        if (i + 1 == text.size())
            break;
        ++i;
        if (text[i] != u'&' && !parts.accessKey) {
            parts.accessKey = text[i];
            // The place counts in the label, not in the caption, so it is taken before the
            // character is appended.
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
bool endsInLoneAmpersand(QStringView caption)
{
    // Pairs are literal ampersands, so only an odd run leaves one over: "A&&" is fine, "A&&&" is
    // not.
    qsizetype run = 0;
    while (run < caption.size() && caption[caption.size() - 1 - run] == u'&')
        ++run;
    return run % 2 == 1;
}

bool hasCaption(NodeKind kind)
{
    return kind == NodeKind::Menu || kind == NodeKind::Command || kind == NodeKind::KeptLine;
}

bool startsTab(QStringView caption, qsizetype at)
{
    return caption[at] == u'\\' && at + 1 < caption.size() && caption[at + 1] == u't';
}

// Access keys compare without regard to case; ASCII, nearly every key, without a table.
char16_t foldedKey(QChar key)
{
    const char16_t c = key.unicode();
    if (c >= 0x80)
        return key.toCaseFolded().unicode();
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}
} // namespace

// Gives the same key as splitCaption without building a label, so a change to the caption rules
// must be made in both. "A&&B&C" gives "C".
std::optional<QChar> accessKeyOf(QStringView caption)
{
    // One pass up to the shortcut: a mark is one only before the "\t".
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&') {
            if (i + 1 == caption.size() || startsTab(caption, i + 1))
                break;
            ++i;
            if (caption[i] != u'&')
                return caption[i];
        } else if (startsTab(caption, i)) {
            break;
        }
    }
    return std::nullopt;
}

void SiblingCheck::startMenu()
{
    m_menuStart = m_flags.size();
    // A new menu number makes the m_ascii entries of earlier menus stale without clearing the
    // table. When the number comes round to 0, old entries could match numbers used again, so the
    // table is emptied and counting restarts at 1.
    if (++m_menu == 0) {
        m_ascii = {};
        m_menu = 1;
    }
}

// Expects startMenu before the first item of a menu. Each call appends exactly one flag byte, also
// for kinds without a caption, so flags and items keep the same order.
void SiblingCheck::add(NodeKind kind, QStringView caption, bool pseudoCommand)
{
    const size_t at = m_flags.size();
    quint8 found = 0;
    if (kind == NodeKind::KeptLine)
        found |= NotInList;
    if (kind == NodeKind::Command && pseudoCommand)
        found |= NotMenuCommand;
    if (hasCaption(kind)) {
        if (endsInLoneAmpersand(caption))
            found |= LoneAmpersand;
        if (const auto key = accessKeyOf(caption)) {
            const char16_t folded = foldedKey(*key);
            // Keys beyond the table wait in m_other until endMenu compares them.
            if (folded >= m_ascii.size()) {
                m_other.emplace_back(folded, at);
            } else if (FirstWithKey &first = m_ascii[folded]; first.menu != m_menu) {
                first = {m_menu, quint32(at - m_menuStart)};
            } else {
                // The first item with the key was stored before a clash was known, so it is marked
                // now. With "&Open" and "&Options", the second call finds item 0 and marks both; a
                // third such item marks item 0 again, to no effect.
                m_flags[m_menuStart + first.item] |= AccessKeyClash;
                found |= AccessKeyClash;
            }
        }
    }
    m_flags.push_back(found);
}

void SiblingCheck::endMenu()
{
    if (m_other.size() > 1) {
        // Sorted, a run of two or more is a clash.
        std::sort(m_other.begin(), m_other.end());
        // Each pass handles one run of equal keys, from k up to but not including end. The second
        // of each pair is an index into all of m_flags, not into this menu.
        for (size_t k = 0; k < m_other.size();) {
            size_t end = k + 1;
            while (end < m_other.size() && m_other[end].first == m_other[k].first)
                ++end;
            if (end - k > 1)
                for (size_t j = k; j < end; ++j)
                    m_flags[m_other[j].second] |= AccessKeyClash;
            k = end;
        }
    }
    // Keys left here would clash with those of the next menu.
    m_other.clear();
}

std::vector<quint8> siblingProblemFlags(const std::vector<SiblingItem> &items)
{
    SiblingCheck check;
    check.startMenu();
    for (const SiblingItem &item : items)
        check.add(item.kind, item.caption, item.pseudoCommand);
    // Clashes between keys outside the table are marked only here, so the flags are incomplete
    // before this call.
    check.endMenu();
    return std::move(check.flags());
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
        // A flag does not say which item it clashes with, so the items are searched again from the
        // start. Of three items sharing a key, the first names the second, and the other two name
        // the first.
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
    // SiblingCheck does not set this bit, as it sees one menu at a time; checkMenu counts the
    // markers over all nodes and adds the text itself.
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
    if (kind == NodeKind::Command && namesPseudoCommand(itemTag))
        return {nodekey::commandName(itemTag), true};
    return {};
}

bool namesPseudoCommand(QStringView itemTag)
{
    // Nearly every tag has no minus sign at all, and then no negative code:
    // one look at each unit settles it.
    if (std::find(itemTag.begin(), itemTag.end(), u'-') == itemTag.end())
        return false;
    // The code stands after the first comma, up to a second one.
    const qsizetype comma = itemTag.indexOf(u',');
    // A minus sign may stand in another part of the tag, so the code is cut out before it is
    // judged: "cm_x,-7,a-b" leaves "-7".
    if (comma < 0)
        return false;
    QStringView code = itemTag.sliced(comma + 1);
    if (const qsizetype second = code.indexOf(u','); second >= 0)
        code.truncate(second);
    return isPseudoCommandCode(code);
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
        // A parent of -1, or one past the end, puts the node in the extra last group, the top
        // level.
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
            // The texts come back in the order of the group, so k leads through menu[k] to the
            // node's own index.
            found[i] << std::move(problems[k]);
        }
    }
    // Runs after the counting is complete, so the first marker is reported as well as the later
    // ones.
    for (size_t i = 0; i < nodes.size(); ++i) {
        const NodeKind kind = nodes[i].kind;
        if ((kind == NodeKind::StartMenu && startMenus > 1)
            || (kind == NodeKind::HelpBreak && helpBreaks > 1))
            found[i] << repeatedMarkerProblem(kind);
    }

    // Problems come out in node order, whatever order the menus were checked in; a node's own
    // messages keep the order they were added.
    std::vector<MenuProblem> problems;
    for (size_t i = 0; i < nodes.size(); ++i)
        for (QString &message : found[i])
            problems.push_back({int(i), std::move(message)});
    return problems;
}

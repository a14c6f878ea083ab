#pragma once

#include "rules/NodeKey.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <optional>
#include <vector>

// A caption as the file manager shows it: the label with its access key
// underlined ("&&" shows one "&"), and the text after the two characters "\t"
// on the right as the shortcut.
struct CaptionParts
{
    QString label; // without the access-key marks
    QString shortcut;
    std::optional<QChar> accessKey; // as written; compare without regard to case
    int accessKeyAt = -1; // its position in label
};
CaptionParts splitCaption(const QString &caption);

// The text of a menu action showing the caption: access-key marks as Qt reads
// them, the shortcut behind a tab.
QString previewActionText(const QString &caption);

// One item of a menu for the checks, in tree order (a menu before its contents).
struct CheckNode
{
    NodeKind kind = NodeKind::Other;
    QString caption;
    int parent = -1; // the index of the enclosing menu; -1 at the top level
    QString command; // command items and kept lines: the command as written
    bool pseudoCommand = false; // a command item naming a pseudo-command
};

struct MenuProblem
{
    int node = 0; // an index into the checked nodes
    QString message;
};

// The mistakes the file manager would show only after a restart: a clash of
// access keys within one menu, a caption ending in a lone "&", a command not in
// the command list (a kept line) or one that is no menu command (a
// pseudo-command), an empty menu, a marker given twice. Runs in
// time linear in the number of nodes; problems come in node order.
std::vector<MenuProblem> checkMenu(const std::vector<CheckNode> &nodes);

// One item of a menu as its own problems depend on it.
struct SiblingItem
{
    NodeKind kind = NodeKind::Other;
    QString caption;
    QString command; // kept lines and pseudo-commands: the command
    bool pseudoCommand = false;
};
// The access key of a caption as splitCaption finds it, without building the label.
std::optional<QChar> accessKeyOf(QStringView caption);

// What can be wrong with an item of a menu, one bit each; the texts are made
// only when asked for, by problemTexts.
enum ItemProblem : quint8 {
    NotInList = 1, // a kept line
    NotMenuCommand = 2, // a pseudo-command
    LoneAmpersand = 4,
    AccessKeyClash = 8,
    RepeatedMarker = 16, // set by whoever counts the markers of the whole tree
};
// Finds the problems of the items of menus, one menu after another, each item
// looked at once as it comes and nothing copied or allocated an item: the
// work of siblingProblemFlags for a whole tree, its memory kept from one menu
// to the next.
class SiblingCheck
{
public:
    // Starts the next menu; the problems of its items follow the last menu's in flags().
    void startMenu();
    // The next item of the menu.
    void add(NodeKind kind, QStringView caption, bool pseudoCommand);
    // Ends the menu: the clashes of keys beyond ASCII are found here.
    void endMenu();
    // The problems of every item added since the last clear, in order.
    std::vector<quint8> &flags() { return m_flags; }
    void clear() { m_flags.clear(); }

private:
    std::vector<quint8> m_flags;
    size_t m_menuStart = 0;
    // The first item of this menu with each folded ASCII key: a slot counts
    // only when it was set in this menu, so that no menu clears the table.
    struct FirstWithKey
    {
        quint32 menu = 0;
        quint32 item = 0;
    };
    std::array<FirstWithKey, 128> m_ascii{};
    quint32 m_menu = 0;
    // The folded keys beyond ASCII, with their items, sorted at the menu's end.
    std::vector<std::pair<char16_t, size_t>> m_other;
};
// The problems of each item of one menu (or of the top level), in item order,
// that the file manager shows as something wrong with the item: all but a
// marker given twice, which depends on the whole tree, and an empty menu, which
// it shows as it is. One pass, no text made.
std::vector<quint8> siblingProblemFlags(const std::vector<SiblingItem> &items);
// The texts of item at's problems, in the order of the bits; the other items
// name the one an access key clashes with.
QStringList problemTexts(const std::vector<SiblingItem> &items, size_t at, quint8 problems);
// siblingProblemFlags with the texts made.
std::vector<QStringList> siblingProblems(const std::vector<SiblingItem> &items);
// The command the checks name for an item of the tree, from its item tag: a
// kept line's as written, the name of a command item that is a pseudo-command.
// Empty for the other items.
struct CheckedCommand
{
    QString command;
    bool pseudoCommand = false;
};
CheckedCommand checkedCommand(NodeKind kind, const QString &itemTag);
// Whether the item tag of a command item names a pseudo-command by its code.
bool namesPseudoCommand(QStringView itemTag);
// The problem of every marker of a kind given more than once.
QString repeatedMarkerProblem(NodeKind kind);

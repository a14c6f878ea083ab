/*
 * Checks one menu file and turns the outcome into an exit code. checkMenuFile reads the menu text,
 * gathers the known commands from the command file and the user's own file, and turns each outline
 * item into a CheckNode for checkMenu. Nodes and outline items share their order, so the node
 * index of a problem also finds the line number to print. A command list that cannot be used ends
 * the run only when the caller named it; otherwise a note goes to err and commands are not looked
 * up.
 */
#include "check/MenuCheckFile.h"

#include "rules/CommandWord.h"
#include "rules/IncLine.h"
#include "rules/MenuCheck.h"
#include "rules/MenuLine.h"
#include "rules/MenuOutline.h"
#include "rules/NodeKey.h"
#include "rules/NumberReading.h"
#include "rules/Platform.h"
#include "rules/Settings.h"
#include "rules/TextFile.h"
#include "rules/UserCommandFile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace {
struct KnownCommands
{
    // Folded, each with whether its first row is a pseudo-command.
    QHash<QString, bool> names;
    // Never holds 0: find takes a code of 0 as the sign to look up by name.
    QSet<qint64> codes;

    // Whether the command is a pseudo-command; nullopt when it is in no list.
    std::optional<bool> find(const CommandWord &word) const
    {
        // A code other than 0 decides alone: a listed name with an unlisted code is still unknown.
        if (word.code != 0)
            return codes.contains(word.code) ? std::optional<bool>(word.code < 0) : std::nullopt;
        const auto it = names.constFind(nodekey::foldedName(word.text));
        return it == names.constEnd() ? std::nullopt : std::optional<bool>(*it);
    }
};

// The command list as Totalcmd.inc gives it; reading stops at a malformed line,
// as the list's own load does.
KnownCommands readKnownCommands(const QString &text)
{
    KnownCommands known;
    forEachLine(text, [&known](QStringView raw) {
        const IncLine line = splitIncLine(raw.toString());
        if (line.kind == IncLineKind::Malformed)
            return false;
        // The first row of a name settles its flag; a later row of the same name adds only its
        // code.
        if (line.kind == IncLineKind::Command) {
            const QString name = nodekey::foldedName(line.name);
            if (!known.names.contains(name))
                known.names.insert(name, isPseudoCommandCode(line.code));
            // A code that is empty or not a number reads as 0 and is left out, so such a row is
            // found by name only.
            if (const auto code = readWholeNumber(line.code))
                known.codes.insert(*code);
        }
        return true;
    });
    return known;
}

// The user's own commands count as known: usercmd.ini beside Totalcmd.inc, or
// else the file chosen in the editor.
void addUserCommands(KnownCommands &known, const QString &commandFile)
{
    const QString folder = QDir::toNativeSeparators(QFileInfo(commandFile).path());
    const QString path = userCommandsFile(folder + platform::separator());
    if (path.isEmpty())
        return;
    const TextFile file = readTextFileOrUtf16(path);
    // A file that cannot be read is passed over without a note, and the check goes on with the
    // commands of the list alone.
    if (file.status != TextFile::Ok)
        return;
    // insert replaces an entry of the same folded name, so a name also found here no longer counts
    // as a pseudo-command.
    for (const UserCommand &command : parseUserCommands(file.text))
        known.names.insert(nodekey::foldedName(command.name), false);
}

// Empty when no installation folder is stored, which the caller treats as having no file to read.
QString storedCommandFile()
{
    const QString folder = settings::value(settings::Key::InstallationFolder).toString();
    if (folder.isEmpty())
        return QString();
    return platform::resolveFixedName(folder, QStringLiteral("Totalcmd.inc"));
}
} // namespace

int checkMenuFile(const QString &menuPath, const std::optional<QString> &commandsPath,
                  QTextStream &out, QTextStream &err)
{
    const TextFile menu = readTextFile(menuPath);
    if (menu.status != TextFile::Ok) {
        err << menuPath << ": " << menu.error << Qt::endl;
        return 2;
    }

    // Stays without a value when there is no list to look in; the loop below then makes no command
    // a kept line.
    std::optional<KnownCommands> known;
    const QString commandFile = commandsPath ? *commandsPath : storedCommandFile();
    const TextFile commands = commandFile.isEmpty() ? TextFile() : readTextFile(commandFile);
    if (commands.status == TextFile::Ok) {
        KnownCommands read = readKnownCommands(commands.text);
        if (read.names.isEmpty() && read.codes.isEmpty()) {
            // Every command would be reported as not in the list.
            err << commandFile << ": It holds no command line"
                << (commandsPath ? "." : ": commands are not checked.") << Qt::endl;
            if (commandsPath)
                return 2;
        } else {
            addUserCommands(read, commandFile);
            known = std::move(read);
        }
    } else if (commandsPath) {
        err << *commandsPath << ": " << commands.error << Qt::endl;
        return 2;
    } else {
        err << "No Totalcmd.inc found in the stored installation folder: commands are not checked."
            << Qt::endl;
    }

    bool menuLines = false;
    forEachLine(menu.text, [&menuLines](QStringView line) {
        menuLines = classifyMenuLine(line) != MenuLineKind::Other;
        return !menuLines;
    });
    if (!menuLines && !menu.text.isEmpty()) {
        out << menuPath << ":1: The file holds no menu line" << Qt::endl;
        return 1;
    }

    const std::vector<OutlineItem> items = readMenuOutline(menu.text);
    std::vector<CheckNode> nodes;
    nodes.reserve(items.size());
    for (const OutlineItem &item : items) {
        CheckNode node;
        node.parent = item.parent;
        node.caption = item.caption;
        switch (item.kind) {
        case MenuLineKind::Separator:
            node.kind = NodeKind::Separator;
            break;
        case MenuLineKind::StartMenu:
            node.kind = NodeKind::StartMenu;
            break;
        case MenuLineKind::HelpBreak:
            node.kind = NodeKind::HelpBreak;
            break;
        case MenuLineKind::PopupStart:
            node.kind = NodeKind::Menu;
            break;
        case MenuLineKind::Comment:
            node.kind = NodeKind::Comment;
            break;
        default: {
            const CommandWord word = commandWord(item.line);
            node.command = word.written;
            // With no list, a code still tells a pseudo-command.
            const std::optional<bool> pseudo
                = known ? known->find(word) : std::optional<bool>(word.code < 0);
            // This tests whether pseudo has a value, not what the value is. Without a list, code
            // 305 gives false and code -5 gives true, and both become Command; with a list, a word
            // it lacks has no value and becomes KeptLine.
            node.kind = pseudo ? NodeKind::Command : NodeKind::KeptLine;
            node.pseudoCommand = pseudo.value_or(false);
            break;
        }
        }
        nodes.push_back(std::move(node));
    }

    const std::vector<MenuProblem> problems = checkMenu(nodes);
    for (const MenuProblem &problem : problems)
        out << menuPath << ':' << items[size_t(problem.node)].lineNumber << ": " << problem.message
            << Qt::endl;
    // Notes on err, such as commands left unchecked, do not count here: only problems give 1.
    return problems.empty() ? 0 : 1;
}

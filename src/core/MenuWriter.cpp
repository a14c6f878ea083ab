#include "controls/Prompts.h"
#include "core/FormatCommand.h"
#include "core/History.h"
#include "core/MenuLine.h"
#include "core/NodeKey.h"
#include "core/frmMain.h"

#include <algorithm>
#include <vector>

bool frmMain::SaveMenuFile()
{
    const auto first = TreeView1->child(RootNode);
    if (!first)
        return false;
    IndentLevel = 0;
    QStringList lines;
    WriteMenuLevel(*first, lines);
    TextWriteResult written = writeTextFile(strMenuFile, lines, DocumentEncoding);
    if (const auto kept = written.unwritable ? firstKeptBytes(lines.join(u'\n')) : std::nullopt) {
        // UTF-8 is no way out for bytes that stand for no character.
        written.error += u'\n' + keptBytesReason(*kept);
    } else if (written.unwritable) {
        const char32_t c = *written.unwritable;
        if (prompts().message(QStringLiteral("Cannot write the character %1 (%2) in %3.\n"
                                             "Save as UTF-8 with BOM instead?")
                                  .arg(QString::fromUcs4(&c, 1), codePointName(c),
                                       codePageName(DocumentEncoding.codePage)),
                              Prompts::Buttons::YesNo, Prompts::Icon::Exclamation)
            != Prompts::Yes)
            return false;
        SetDocumentEncoding(utf8WithBom);
        written = writeTextFile(strMenuFile, lines, DocumentEncoding);
    }
    if (!written.ok) {
        prompts().message(
            QStringLiteral("Cannot write the menu file\n%1\n%2").arg(strMenuFile, written.error),
            Prompts::Buttons::Ok, Prompts::Icon::Critical);
        return false;
    }
    Modified = false;
    SaveOK = true;
    rememberRecentFile(strMenuFile);
    history().markClean();
    return true;
}

void frmMain::WriteMenuLevel(const QString &first, QStringList &lines, bool withSiblings)
{
    // One frame per open menu instead of one call, so that no depth of nesting
    // can exhaust the stack.
    struct Level
    {
        std::optional<QString> parent;
        std::vector<QString> nodes;
        size_t next;
    };
    if (!TreeView1->exists(first))
        return;
    std::vector<Level> levels;
    if (!withSiblings) {
        // No menu is open around the item, so none is closed after it.
        levels.push_back(Level{std::nullopt, {first}, 0});
    } else {
        const auto firstParent = TreeView1->parent(first);
        std::vector<QString> siblings
            = firstParent ? TreeView1->childKeys(*firstParent) : std::vector<QString>{first};
        const auto at = std::find(siblings.begin(), siblings.end(), first);
        if (at == siblings.end())
            return;
        const size_t start = size_t(at - siblings.begin());
        levels.push_back(Level{firstParent, std::move(siblings), start});
    }

    auto indent = [this] { return QString(IndentLevel, QLatin1Char(' ')); };
    while (!levels.empty()) {
        Level &level = levels.back();
        if (level.next == level.nodes.size()) {
            IndentLevel = qint16(qMax(0, IndentLevel - 4));
            if (level.parent && *level.parent != RootNode)
                lines << indent() + QStringLiteral("END_POPUP");
            levels.pop_back();
            continue;
        }
        const QString node = level.nodes[level.next++];
        const QString text = TreeView1->text(node).value_or(QString());
        const QString tag = nodekey::itemTag(node);
        switch (nodekey::kindOfTag(tag)) {
        case NodeKind::Separator:
            lines << indent() + QStringLiteral("MENUITEM SEPARATOR");
            break;
        case NodeKind::StartMenu:
            lines << QStringLiteral("STARTMENU");
            break;
        case NodeKind::HelpBreak:
            lines << QStringLiteral("HELP_BREAK");
            break;
        case NodeKind::Menu: {
            lines << indent() + QStringLiteral("POPUP \"") + text + u'"';
            std::vector<QString> children = TreeView1->childKeys(node);
            if (children.empty()) {
                lines << indent() + QStringLiteral("END_POPUP");
                break;
            }
            IndentLevel = qint16(IndentLevel + 4);
            // This invalidates level; the loop takes the new top next.
            levels.push_back(Level{node, std::move(children), 0});
            break;
        }
        case NodeKind::Command:
            lines << indent() + QStringLiteral("MENUITEM \"") + text + QStringLiteral("\",")
                    + FormatCommand(tag, SaveFormat);
            break;
        case NodeKind::KeptLine: {
            const QString kept = nodekey::keptLine(tag);
            lines << indent() + replaceQuotedCaption(kept, text).value_or(kept);
            break;
        }
        case NodeKind::Comment:
            lines << indent() + u';' + text;
            break;
        case NodeKind::Root:
        case NodeKind::Other:
            break;
        }
    }
}

void frmMain::Toolbar1_ButtonMenuClick(const QString &buttonKey, const QString &entryKey)
{
    if (buttonKey != QLatin1String("Save"))
        return;
    if (entryKey == QLatin1String("text"))
        SaveFormat = CommandName;
    else if (entryKey == QLatin1String("decimal"))
        SaveFormat = DecimalCode;
    else if (entryKey == QLatin1String("hexadecimal"))
        SaveFormat = HexadecimalCode;
    else
        return;
    mnuFileSave_Click();
}

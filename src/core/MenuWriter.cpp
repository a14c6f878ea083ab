#include "controls/Platform.h"
#include "controls/Prompts.h"
#include "core/FormatCommand.h"
#include "core/History.h"
#include "core/MenuLine.h"
#include "core/NodeKey.h"
#include "core/frmMain.h"

#include <QAction>
#include <QMenu>
#include <QSettings>
#include <algorithm>
#include <vector>

namespace {
const QString keepLinesSetting = QStringLiteral("Setting/Keep Unchanged Lines");
} // namespace

bool frmMain::SaveMenuFile()
{
    if (!TreeView1->child(RootNode))
        return false;
    const QStringList lines = MenuFileLines();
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

QStringList frmMain::MenuFileLines()
{
    QStringList lines;
    const auto first = TreeView1->child(RootNode);
    if (!first)
        return lines;
    const bool keep = mnuFileKeepLines && mnuFileKeepLines->isChecked();
    IndentLevel = 0;
    WriteMenuLevel(*first, lines, {.keepUnchanged = keep});
    if (!keep)
        return lines;
    if (const QStringView tail = m_keptLines.tail(); !tail.isEmpty())
        lines << tail.toString();
    // The file ends as it ended when read.
    if (!m_keptLines.endedWithLineEnd() && !lines.isEmpty()) {
        QString &last = lines.last();
        last.chop(last.endsWith(QLatin1String("\r\n"))               ? 2
                      : last.endsWith(u'\r') || last.endsWith(u'\n') ? 1
                                                                     : 0);
    }
    return lines;
}

void frmMain::WriteMenuLevel(const QString &first, QStringList &lines,
                             const MenuLineOptions &options)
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
    if (!options.withSiblings) {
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
    auto put = [&](const QString &line) { lines << line + options.lineEnd; };
    const KeptLines *kept = options.keepUnchanged ? &m_keptLines : nullptr;
    // The blank and foreign lines that belong to a line go with it, changed or not.
    auto putBefore = [&](const LineSpan &span) {
        if (const QStringView before = kept->before(span); !before.isEmpty())
            lines << before.toString();
    };
    // The file's last line may lack its end, which a line after it needs.
    auto keep = [&](const LineSpan &span) {
        QString line = kept->line(span).toString();
        if (!line.endsWith(u'\r') && !line.endsWith(u'\n'))
            line += options.lineEnd;
        lines << line;
    };
    auto closeMenu = [&](const QString &menu, int depth) {
        const KeptLines::Item *read = kept ? kept->item(menu) : nullptr;
        if (read && read->end) {
            putBefore(*read->end);
            if (read->depth == depth)
                return keep(*read->end);
        }
        put(indent() + QStringLiteral("END_POPUP"));
    };
    // This invalidates the levels' references; the loop takes the new top next.
    auto openMenu = [&](const QString &menu, int depth) {
        std::vector<QString> children = TreeView1->childKeys(menu);
        if (children.empty())
            return closeMenu(menu, depth);
        IndentLevel = qint16(IndentLevel + 4);
        levels.push_back(Level{menu, std::move(children), 0});
    };
    while (!levels.empty()) {
        Level &level = levels.back();
        const int depth = int(levels.size()) - 1;
        if (level.next == level.nodes.size()) {
            IndentLevel = qint16(qMax(0, IndentLevel - 4));
            if (level.parent && *level.parent != RootNode)
                closeMenu(*level.parent, depth - 1);
            levels.pop_back();
            continue;
        }
        const QString node = level.nodes[level.next++];
        const QString text = TreeView1->text(node).value_or(QString());
        const QString tag = nodekey::itemTag(node);
        const NodeKind kind = nodekey::kindOfTag(tag);
        // An item whose caption and level are as read is written as it was read;
        // its kind and command never change under one key.
        if (const KeptLines::Item *read = kept ? kept->item(node) : nullptr) {
            putBefore(read->span);
            if (read->depth == depth && read->caption == text) {
                keep(read->span);
                if (kind == NodeKind::Menu)
                    openMenu(node, depth);
                continue;
            }
        }
        switch (kind) {
        case NodeKind::Separator:
            put(indent() + QStringLiteral("MENUITEM SEPARATOR"));
            break;
        case NodeKind::StartMenu:
            put(QStringLiteral("STARTMENU"));
            break;
        case NodeKind::HelpBreak:
            put(QStringLiteral("HELP_BREAK"));
            break;
        case NodeKind::Menu:
            put(indent() + QStringLiteral("POPUP \"") + text + u'"');
            openMenu(node, depth);
            break;
        case NodeKind::Command:
            put(indent() + QStringLiteral("MENUITEM \"") + text + QStringLiteral("\",")
                + FormatCommand(tag, SaveFormat));
            break;
        case NodeKind::KeptLine: {
            const QString keptLine = nodekey::keptLine(tag);
            put(indent() + replaceQuotedCaption(keptLine, text).value_or(keptLine));
            break;
        }
        case NodeKind::Comment:
            put(indent() + u';' + text);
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

void frmMain::addKeepLinesEntry()
{
    mnuFileSaveFormat->addSeparator();
    mnuFileKeepLines = mnuFileSaveFormat->addAction(QStringLiteral("&Keep Unchanged Lines"));
    mnuFileKeepLines->setCheckable(true);
    mnuFileKeepLines->setChecked(platform::settingsStore().value(keepLinesSetting, false).toBool());
    connect(mnuFileKeepLines, &QAction::toggled, this,
            [](bool on) { platform::settingsStore().setValue(keepLinesSetting, on); });
}

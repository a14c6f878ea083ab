/*
 * Turns the menu tree into the lines of the menu file and saves them. SaveMenuFile gives
 * writeTextFile a line source; that source runs MenuFileLines, which walks the tree through
 * WriteMenuLevel and passes the text on piece by piece to a sink. IndentLevel is a member shared
 * along this path, and MenuFileLines sets it to 0 before each walk. When unchanged lines are to be
 * kept, m_keptLines supplies them as they were read. The toolbar's save entries set SaveFormat
 * first and then start a save.
 */
#include "controls/Prompts.h"
#include "controls/TranslatedTexts.h"
#include "controls/WorkProgress.h"
#include "core/History.h"
#include "core/frmMain.h"
#include "rules/FormatCommand.h"
#include "rules/MenuLine.h"
#include "rules/NodeKey.h"
#include "rules/Settings.h"

#include <QAction>
#include <QMenu>
#include <QScopedValueRollback>
#include <algorithm>
#include <vector>

bool frmMain::SaveMenuFile()
{
    if (!TreeView1->child(RootNode))
        return false;
    // The questions of a save set off no question about the file on disk.
    const QScopedValueRollback<bool> busy(m_diskBusy, true);
    // Asked once, ahead of the loop, so that a second attempt in another encoding or in place does
    // not ask it again.
    if (!mayOverwriteFile())
        return false;
    // Each call walks the tree afresh, so the search for kept bytes and every write attempt see
    // the text from its start.
    const LineSource lines = [this](const LineSink &put) { MenuFileLines(put); };
    // The sink cannot stop the walk, so the remaining lines still pass by; only the first find is
    // kept.
    const auto firstKept = [&lines] {
        std::optional<quint16> kept;
        lines([&kept](qsizetype, QStringView text) {
            if (!kept)
                kept = firstKeptBytes(text);
        });
        return kept;
    };
    bool inPlace = false;
    TextWriteResult written;
    for (;;) {
        // A byte that stands for no character may have come in by Paste; written
        // as UTF-8, its stand-in would turn into text.
        if (const auto kept
            = DocumentEncoding.codePage == utf8CodePage ? firstKept() : std::nullopt) {
            written.error = keptBytesReason(*kept);
            break;
        }
        {
            // The block ends the progress display before one of the questions below is asked. The
            // root is in the count but gets no line, hence the minus one.
            WorkProgress work(this, tr("Saving %1...").arg(GetFileTitle()), TreeView1->count() - 1);
            written = writeTextFile(strMenuFile, lines, DocumentEncoding, inPlace);
        }
        if (written.unwritable) {
            if (const auto kept = firstKept()) {
                // UTF-8 is no way out for bytes that stand for no character.
                written.error += u'\n' + keptBytesReason(*kept);
                break;
            }
            const char32_t c = *written.unwritable;
            if (prompts().message(tr("Cannot write the character %1 (%2) in %3.\n"
                                     "Save as UTF-8 with BOM instead?")
                                      .arg(QString::fromUcs4(&c, 1), codePointName(c),
                                           codePageName(DocumentEncoding.codePage)),
                                  Prompts::Buttons::YesNo, Prompts::Icon::Exclamation)
                != Prompts::Yes)
                return false;
            // The next round writes in the new encoding. It passes the check at the top of the
            // loop, because firstKept has just found nothing.
            SetDocumentEncoding(utf8WithBom);
            continue;
        }
        if (written.folderNotWritable && !inPlace) {
            if (prompts().message(
                    tr("The folder of the file\n%1\ncannot be written to, so the file "
                       "cannot be replaced in one safe step.\nWrite into the file "
                       "itself? If the program or the system stops during that "
                       "write, the file can be damaged.")
                        .arg(strMenuFile),
                    Prompts::Buttons::YesNo, Prompts::Icon::Exclamation)
                != Prompts::Yes)
                return false;
            // Stays set for later rounds, so this question is asked at most once in a save.
            inPlace = true;
            continue;
        }
        break;
    }
    if (!written.ok) {
        prompts().message(tr("Cannot write the menu file\n%1\n%2").arg(strMenuFile, written.error),
                          Prompts::Buttons::Ok, Prompts::Icon::Critical);
        return false;
    }
    m_onDisk = FileOnDisk{strMenuFile, written.stamp, std::nullopt};
    Modified = false;
    SaveOK = true;
    rememberRecentFile(strMenuFile);
    history().markClean();
    return true;
}

void frmMain::MenuFileLines(const LineSink &put)
{
    const auto first = TreeView1->child(RootNode);
    if (!first)
        return;
    // A null entry counts as switched off.
    const bool keep = mnuFileKeepLines && mnuFileKeepLines->isChecked();
    IndentLevel = 0;
    if (!keep) {
        WriteMenuLevel(*first, put);
        return;
    }
    // One piece is held back, so that the last can end as the file ended when read.
    qsizetype heldIndent = 0;
    // A copy, because the view handed to the sink may point into a string that lives only for that
    // call.
    QString held;
    bool holding = false;
    // For pieces A, B and C, A goes out when B arrives, B when C arrives, and C stays held until
    // the walk is over.
    const LineSink hold = [&](qsizetype indent, QStringView text) {
        if (holding)
            put(heldIndent, held);
        heldIndent = indent;
        held = text.toString();
        holding = true;
    };
    WriteMenuLevel(*first, hold, {.keepUnchanged = true});
    // The tail goes through hold as well, which makes it the last piece and so the one whose end
    // is adjusted.
    if (const QStringView tail = m_keptLines.tail(); !tail.isEmpty())
        hold(0, tail);
    if (!holding)
        return;
    // Cuts one line end at most: END_POPUP followed by CR LF loses two characters, a piece ending
    // in a lone CR or LF loses one.
    if (!m_keptLines.endedWithLineEnd())
        held.chop(held.endsWith(QLatin1String("\r\n"))               ? 2
                      : held.endsWith(u'\r') || held.endsWith(u'\n') ? 1
                                                                     : 0);
    put(heldIndent, held);
}

void frmMain::WriteMenuLevel(const QString &first, QStringList &lines,
                             const MenuLineOptions &options)
{
    WriteMenuLevel(
        first,
        [&lines](qsizetype indent, QStringView text) {
            lines << QString(indent, QLatin1Char(' ')).append(text);
        },
        options);
}

// Writes first and, with options.withSiblings, the siblings after it, each menu followed by its
// content and its end line. With siblings a, b and c and first = b, b and c are written and a is
// not. If these siblings lie in a menu other than the root, the end line of that menu comes last.
void frmMain::WriteMenuLevel(const QString &first, const LineSink &sink,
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

    // Reads IndentLevel when it is called, so the same lambda serves every depth.
    auto put = [&](const QString &line) { sink(IndentLevel, line + options.lineEnd); };
    auto putUnindented = [&](const QString &line) { sink(0, line + options.lineEnd); };
    // Null means that every line is built anew; putBefore and keep may run only when it is set.
    const KeptLines *kept = options.keepUnchanged ? &m_keptLines : nullptr;
    // The blank and foreign lines that belong to a line go with it, changed or not.
    auto putBefore = [&](const LineSpan &span) {
        if (const QStringView before = kept->before(span); !before.isEmpty())
            sink(0, before);
    };
    // The file's last line may lack its end, which a line after it needs.
    auto keep = [&](const LineSpan &span) {
        const QStringView line = kept->line(span);
        if (line.endsWith(u'\r') || line.endsWith(u'\n'))
            sink(0, line);
        else
            sink(0, line.toString() + options.lineEnd);
    };
    // The end line is judged apart from the caption: a renamed menu that stayed at its depth still
    // gets the end line it was read with. At another depth it gets a new one with the current
    // indentation.
    auto closeMenu = [&](const QString &menu, int depth) {
        const auto read = kept ? kept->item(menu) : std::nullopt;
        if (read && read->end) {
            putBefore(*read->end);
            if (read->depth == depth)
                return keep(*read->end);
        }
        put(QStringLiteral("END_POPUP"));
    };
    // This invalidates the levels' references; the loop takes the new top next.
    auto openMenu = [&](const QString &menu, int depth) {
        std::vector<QString> children = TreeView1->childKeys(menu);
        if (children.empty())
            return closeMenu(menu, depth);
        IndentLevel += 4;
        levels.push_back(Level{menu, std::move(children), 0});
    };
    while (!levels.empty()) {
        Level &level = levels.back();
        // Counted from the level the walk starts on, which is 0. MenuFileLines starts right under
        // the root.
        const int depth = int(levels.size()) - 1;
        if (level.next == level.nodes.size()) {
            // Stepped back before the end line, so that END_POPUP lines up with its POPUP: 0 for
            // the menu, 4 for its items, 0 again. The starting level added no indentation, and
            // qMax keeps it from going below zero.
            IndentLevel = qMax(0, IndentLevel - 4);
            if (level.parent && *level.parent != RootNode)
                closeMenu(*level.parent, depth - 1);
            levels.pop_back();
            continue;
        }
        // Copied and counted before openMenu can add a level and move the vector's contents.
        const QString node = level.nodes[level.next++];
        WorkProgress::step();
        const QString text = TreeView1->text(node).value_or(QString());
        const QString tag = nodekey::itemTag(node);
        const NodeKind kind = nodekey::kindOfTag(tag);
        // An item whose caption and level are as read is written as it was read;
        // its kind and command never change under one key.
        if (const auto read = kept ? kept->item(node) : std::nullopt) {
            putBefore(read->span);
            // SaveFormat is not passed to this test, so an unchanged command keeps its written
            // form even after another format is chosen.
            if (read->depth == depth && kept->saysAsRead(*read, kind, text)) {
                keep(read->span);
                if (kind == NodeKind::Menu)
                    openMenu(node, depth);
                continue;
            }
        }
        switch (kind) {
        case NodeKind::Separator:
            put(QStringLiteral("MENUITEM SEPARATOR"));
            break;
        case NodeKind::StartMenu:
            putUnindented(QStringLiteral("STARTMENU"));
            break;
        case NodeKind::HelpBreak:
            putUnindented(QStringLiteral("HELP_BREAK"));
            break;
        case NodeKind::Menu:
            put(QStringLiteral("POPUP \"") + text + u'"');
            openMenu(node, depth);
            break;
        case NodeKind::Command:
            put(QStringLiteral("MENUITEM \"") + text + QStringLiteral("\",")
                + FormatCommand(tag, SaveFormat));
            break;
        case NodeKind::KeptLine: {
            const QString keptLine = nodekey::keptLine(tag);
            // If the caption cannot be replaced, the line goes out as it was kept.
            put(replaceQuotedCaption(keptLine, text).value_or(keptLine));
            break;
        }
        case NodeKind::Comment:
            put(u';' + text);
            break;
        case NodeKind::Root:
        case NodeKind::Other:
            break;
        }
    }
}

// The chosen format stays in SaveFormat for later saves too. An unknown entry neither changes it
// nor saves.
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
    mnuFileKeepLines = mnuFileSaveFormat->addAction(QString());
    translated::setText(mnuFileKeepLines, "frmMain", QT_TR_NOOP("&Keep Unchanged Lines"));
    mnuFileKeepLines->setCheckable(true);
    // Set before the connection below, so that restoring the stored choice does not write it back.
    mnuFileKeepLines->setChecked(
        settings::value(settings::Key::KeepUnchangedLines, false).toBool());
    connect(mnuFileKeepLines, &QAction::toggled, this,
            [](bool on) { settings::setValue(settings::Key::KeepUnchangedLines, on); });
}

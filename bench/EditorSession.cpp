/*
 * Runs a real main window on generated files in a temporary folder. The constructor writes the
 * files, stores the folder as the installation folder, shows the window, checks the number of rows
 * in its command list and opens the menu. Later commands go through the window's own handlers,
 * with the answers to their dialogs queued before the call. The prompts are shared by the
 * sessions, so an answer left in a queue would reach a later prompt.
 */
#include "EditorSession.h"
#include "rules/Platform.h"
#include "rules/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <cstdio>
#include <cstdlib>

namespace {
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "menuvell_bench: cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}
} // namespace

EditorSession::EditorSession(const BenchSize &size, Captions captions)
    : m_size(size)
    , m_captions(captions)
{
    writeFile(m_dir.filePath(QStringLiteral("Totalcmd.inc")), menudata::commandList(size.commands));
    const QByteArray menu = menudata::menuFile(size.items, size.commands, false, captions);
    writeFile(m_dir.filePath(menuName), menu);
    writeFile(m_dir.filePath(wholeMenuName), menudata::inOneMenu(menu));
    writeFile(m_dir.filePath(bigMenuName),
              menudata::menuFile(size.items, size.commands, true, captions));
    // Must come before the window is made, whose start-up load of the command list reads this
    // setting; the row count below checks the result.
    select();
    m_window = std::make_unique<frmMain>();
    m_window->show();
    settle();
    // The platform may or may not have activated the window by now.
    m_window->Form_Activate();
    settle();
    if (m_window->ListView1->count() != size.commands) {
        std::fprintf(stderr, "menuvell_bench: the %s list holds %d rows\n", size.name,
                     m_window->ListView1->count());
        std::exit(1);
    }
    open(menuName);
}

// Members go in reverse order of declaration, so the window is destroyed before the temporary
// folder it works in.
EditorSession::~EditorSession() = default;

ScriptedPrompts &EditorSession::prompts()
{
    static ScriptedPrompts *installed = [] {
        // Set before the prompts are installed, so that none can be asked without it.
        ScriptedPrompts::whenUnexpected = [](const QString &what) {
            std::fprintf(stderr, "menuvell_bench: %s\n", qPrintable(what));
            std::abort();
        };
        auto owned = std::make_unique<ScriptedPrompts>();
        owned->endIsUnexpected = true;
        ScriptedPrompts *raw = owned.get();
        setPrompts(std::move(owned));
        return raw;
    }();
    return *installed;
}

QString EditorSession::path(const QString &name) const
{
    return QDir::toNativeSeparators(m_dir.filePath(name));
}

void EditorSession::select()
{
    settings::setValue(settings::Key::InstallationFolder,
                       QDir::toNativeSeparators(m_dir.path()) + QDir::separator());
}

void EditorSession::open(const QString &name)
{
    // Queued only when the question will come: an unused No would answer some later message.
    if (m_window->Modified)
        prompts().messageAnswers.push_back(Prompts::No);
    prompts().fileAnswers.push_back(path(name));
    m_window->mnuFileOpen_Click();
    settle();
}

void EditorSession::settle()
{
    // Handling one round of events can post the next (a layout asks for a paint).
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

QString EditorSession::topMenu(int index) const
{
    const std::vector<QString> top = m_window->TreeView1->childKeys(m_window->RootNode);
    return index >= 0 && index < int(top.size()) ? top[size_t(index)] : QString();
}

std::optional<ListControl::RowId> EditorSession::lastRow() const
{
    return m_window->ListView1->row(m_window->ListView1->count());
}

bool EditorSession::inStartOrder() const
{
    // sortKey counts columns from 0 and ListView1_ColumnClick from 1, so key 1 here and column 2
    // in restoreStartOrder are both "Command".
    const ListControl &list = *m_window->ListView1;
    return m_window->SortButtonPressed() && list.sorted() && list.sortKey() == 1
        && list.sortOrder() == 0;
}

void EditorSession::restoreStartOrder()
{
    // With the button up inStartOrder is false whatever the order, and the clicks below could not
    // satisfy it.
    if (!m_window->SortButtonPressed())
        m_window->mnuViewSortList_Click();
    // At most two clicks on "Command" give it ascending.
    for (int i = 0; i < 2 && !inStartOrder(); ++i)
        m_window->ListView1_ColumnClick(2);
    settle();
}

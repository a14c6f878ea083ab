#pragma once

#include "MenuData.h"
#include "ScriptedPrompts.h"
#include "core/frmMain.h"

#include <QTemporaryDir>
#include <memory>

// A real main window, shown on the offscreen platform, with the generated
// Totalcmd.inc of one size as its command list and that size's menu, with the
// captions given, opened.
class EditorSession
{
public:
    static inline const QString menuName = QStringLiteral("menu.mnu");
    static inline const QString bigMenuName = QStringLiteral("bigmenu.mnu");
    static inline const QString wholeMenuName = QStringLiteral("wholemenu.mnu");

    explicit EditorSession(const BenchSize &size, Captions captions = Captions::Clashing);
    ~EditorSession();

    const BenchSize &size() const { return m_size; }
    Captions captions() const { return m_captions; }
    frmMain &window() { return *m_window; }
    // The prompts in force for the whole run, installed on first use. A prompt
    // nobody expected means the figures would not measure the operation named,
    // so it stops the run.
    static ScriptedPrompts &prompts();
    // The native path of a file in this session's folder.
    QString path(const QString &name) const;

    // Makes this session's folder the stored installation folder, which every
    // load of the command list reads.
    void select();
    // File, Open, with the file dialog answered; any save-changes question is answered No.
    void open(const QString &name);
    // Lets the event loop do what the last command left for it: layout, painting.
    void settle();

    // The top-level menu at index (from 0), or an empty key.
    QString topMenu(int index) const;
    std::optional<ListControl::RowId> lastRow() const;
    // Sorted by "Command" ascending, as the list stands after start-up.
    bool inStartOrder() const;
    void restoreStartOrder();

private:
    BenchSize m_size;
    Captions m_captions;
    QTemporaryDir m_dir;
    std::unique_ptr<frmMain> m_window;
};

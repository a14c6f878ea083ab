#include "controls/Prompts.h"
#include "core/frmMain.h"
#include "shell/frmAbout.h"
#include "shell/frmHelp.h"
#include "shell/frmOptions.h"

void frmMain::mnuViewOptions_Click()
{
    // Made once and kept, so that each opening shows the choices as they were left.
    if (!m_options)
        m_options = new frmOptions(*this);
    prompts().runModal(*static_cast<frmOptions *>(m_options.data()));
}

void frmMain::mnuHelpHelpTopics_Click()
{
    if (m_help) {
        // Already open: only brought forward, and the file is not read again.
        m_help->setWindowState(m_help->windowState() & ~Qt::WindowMinimized);
        m_help->raise();
        m_help->activateWindow();
        return;
    }
    m_help = new frmHelp;
    m_help->showMaximized();
    m_help->activateWindow();
}

void frmMain::mnuHelpAbout_Click()
{
    frmAbout about(this);
    prompts().runModal(about);
}

#include "controls/Prompts.h"
#include "controls/WorkProgress.h"
#include "core/History.h"
#include "core/frmMain.h"
#include "rules/Platform.h"

#include <QAction>
#include <QFileInfo>
#include <QScopedValueRollback>

frmMain::SaveAnswer frmMain::AskSaveChanges()
{
    if (!Modified)
        return NothingToAsk;
    switch (prompts().message(tr("Save changes to   %1\n").arg(GetFileTitle()),
                              Prompts::Buttons::YesNoCancel, Prompts::Icon::Exclamation)) {
    case Prompts::Yes:
        // A write that failed must stop the caller, or the edits would be lost.
        return saveDocument() && SaveOK ? Saved : MustStop;
    case Prompts::No:
        return NotSaved;
    default:
        return MustStop;
    }
}

void frmMain::mnuFileNew_Click()
{
    if (AskSaveChanges() == MustStop)
        return;
    strMenuFile = strTCFolder + QStringLiteral("Untitiled.mnu");
    SetWindowTitle();
    mnuEditInsStart->setChecked(false);
    mnuEditInsbreak->setChecked(false);
    BuildDefaultMenu();
    ClearMarks();
    SetDocumentEncoding(newDocumentEncoding());
    m_onDisk.reset();
    Modified = false;
    SaveOK = false;
}

void frmMain::mnuFileOpen_Click()
{
    if (AskSaveChanges() == MustStop)
        return;
    const auto chosen
        = prompts().openFile({platform::resolveFixedName(strTCFolder, QStringLiteral("LANGUAGE"))
                                  + platform::separator(),
                              QStringLiteral("*.mnu"), ComDlg.filter});
    if (chosen)
        openMenuFile(*chosen);
}

void frmMain::openMenuFile(const QString &path)
{
    // Read before anything changes, so that a file that cannot be read leaves
    // the document as it was.
    const auto file = readMenuText(path);
    if (!file)
        return;
    // A copy: the path may be strMenuFile itself.
    const QString before = strMenuFile;
    strMenuFile = path;
    if (!showMenuFile(*file)) {
        strMenuFile = before;
        return;
    }
    SetWindowTitle();
    // A name that is not there yet is remembered once a save has created it.
    if (file->status == TextFile::Ok)
        rememberRecentFile(path);
}

bool frmMain::showMenuFile(const TextFile &file)
{
    // Counted, not split: the clock starts before the lines are read.
    const size_t lines = lineCount(file.text);
    WorkProgress work(this, tr("Opening %1...").arg(GetFileTitle()), qsizetype(lines),
                      WorkProgress::Cancel::Allowed);
    // What a cancelled Open puts back: the list's marks, the history, the code
    // page and the flags are changed only once the new tree stands.
    struct Replaced
    {
        std::vector<TreeControl::NodeRecord> nodes;
        KeptLines keptLines;
        ViewSnapshot view;
        QString root;
        qint32 keyCounter;
    };
    std::optional<Replaced> replaced;
    if (work.cancellable())
        replaced = Replaced{TreeView1->subtree(RootNode), std::move(m_keptLines), viewSnapshot(),
                            RootNode, KeyCounter};
    KeyCounter = 0;
    mnuEditInsStart->setChecked(false);
    mnuEditInsbreak->setChecked(false);
    // The rows were found as the commands were resolved, not looked up again.
    const auto marks = fillMenuTree(file, lines);
    if (!marks) {
        TreeView1->clear();
        if (!replaced->nodes.empty())
            TreeView1->insertSubtree(replaced->nodes, {});
        m_keptLines = std::move(replaced->keptLines);
        RootNode = replaced->root;
        KeyCounter = replaced->keyCounter;
        restoreViewSnapshot(replaced->view);
        TreeView1->setVisible(true);
        return false;
    }
    ClearMarks();
    ListView1->setLooks(*marks);
    m_onDisk = FileOnDisk{strMenuFile, file.stamp, std::nullopt};
    Modified = false;
    SaveOK = true;
    history().clear();
    return true;
}

bool frmMain::mayOverwriteFile()
{
    if (!m_onDisk || m_onDisk->path != strMenuFile)
        return true;
    const auto now = platform::fileStamp(strMenuFile);
    // A file that vanished is simply made again.
    if (!now || now == m_onDisk->stamp)
        return true;
    if (prompts().message(tr("The file\n%1\nwas changed by another program since it "
                             "was read. Overwrite it?")
                              .arg(strMenuFile),
                          Prompts::Buttons::YesCancel, Prompts::Icon::Exclamation)
        != Prompts::Yes)
        return false;
    // Seen: should the write fail, the next activation does not ask about it again.
    m_onDisk->noticed = now;
    return true;
}

void frmMain::checkFileOnDisk()
{
    if (m_diskBusy || !m_onDisk || m_onDisk->path != strMenuFile)
        return;
    const auto now = platform::fileStamp(strMenuFile);
    if (now == m_onDisk->stamp || (m_onDisk->noticed && *m_onDisk->noticed == now))
        return;
    // Asked once for each change: the activations that the box itself
    // causes find it noticed.
    m_onDisk->noticed = now;
    const QScopedValueRollback<bool> busy(m_diskBusy, true);
    if (!now) {
        prompts().message(
            tr("The file\n%1\nno longer exists. Save creates it again.").arg(strMenuFile),
            Prompts::Buttons::Ok, Prompts::Icon::Exclamation);
        return;
    }
    const QString question = Modified
        ? tr("The file\n%1\nwas changed by another program. Reload it and lose your "
             "changes?")
        : tr("The file\n%1\nwas changed by another program. Reload it?");
    if (prompts().message(question.arg(strMenuFile), Prompts::Buttons::YesNo,
                          Prompts::Icon::Exclamation)
        == Prompts::Yes)
        openMenuFile(strMenuFile);
}

void frmMain::mnuFileSave_Click()
{
    saveDocument();
}

void frmMain::mnuFileSaveAs_Click()
{
    saveDocumentAs();
}

bool frmMain::saveDocument()
{
    if (TreeView1->children(RootNode).value_or(0) == 0) {
        prompts().message(tr("There is nothing to save!"), Prompts::Buttons::Ok,
                          Prompts::Icon::Critical);
        return true;
    }
    if (SaveOK)
        return SaveMenuFile();
    return saveDocumentAs();
}

bool frmMain::saveDocumentAs()
{
    const auto chosen
        = prompts().saveFile({platform::resolveFixedName(strTCFolder, QStringLiteral("Language"))
                                  + platform::separator(),
                              GetFileTitle(), ComDlg.filter});
    if (!chosen) {
        SaveOK = false;
        return false;
    }
    QString path = *chosen;
    if (path.right(4).toLower() != QLatin1String(".mnu"))
        path += QStringLiteral(".mnu");
    // Asked here rather than by the dialog, so that the question is about the
    // name that is actually written; an empty tree writes nothing, so replaces nothing.
    const bool writes = TreeView1->children(RootNode).value_or(0) > 0;
    if (writes && QFileInfo::exists(path)
        && prompts().message(tr("%1 already exists.\nDo you want to replace it?").arg(path),
                             Prompts::Buttons::YesNo, Prompts::Icon::Exclamation)
            != Prompts::Yes) {
        SaveOK = false;
        return false;
    }
    strMenuFile = path;
    SetWindowTitle();
    return SaveMenuFile();
}

void frmMain::mnuFileExit_Click()
{
    close();
}

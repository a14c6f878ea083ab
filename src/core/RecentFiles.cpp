/*
 * Keeps the list of recently used files in the settings and shows it as a submenu. Each change
 * loads the stored list, alters it, stores it and then rebuilds the submenu from the store, so no
 * copy is held in the window.
 */
#include "core/RecentFiles.h"

#include "controls/Prompts.h"
#include "core/frmMain.h"
#include "rules/Settings.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

namespace recent {
QStringList withFile(QStringList files, const QString &path)
{
    // Removing before prepending moves a known path to the front. With eight entries and a new
    // path the list grows to nine and the oldest drops out. Paths are compared exactly, so two
    // spellings of one file are two entries.
    files.removeAll(path);
    files.prepend(path);
    if (files.size() > limit)
        files.resize(limit);
    return files;
}

QStringList load()
{
    QStringList files = settings::value(settings::Key::RecentFiles).toStringList();
    files.removeAll(QString());
    if (files.size() > limit)
        files.resize(limit);
    return files;
}

void store(const QStringList &files)
{
    settings::setValue(settings::Key::RecentFiles, files);
}
} // namespace recent

void frmMain::rememberRecentFile(const QString &path)
{
    recent::store(recent::withFile(recent::load(), path));
    fillRecentMenu();
}

void frmMain::fillRecentMenu()
{
    const QStringList files = recent::load();
    // actions() returns a list of its own, so deleting an action, which also takes it off the
    // menu, does not disturb the loop.
    for (QAction *a : mnuFileRecent->actions())
        if (a != mnuFileRecentClear)
            delete a;
    // The number is filled in before the path, so a percent sign in the path is not taken for a
    // place marker.
    int number = 0;
    for (const QString &path : files) {
        // A "&" in a path is text, not an access key.
        QAction *a = new QAction(QStringLiteral("&%1 %2").arg(++number).arg(
                                     QString(path).replace(u'&', QStringLiteral("&&"))),
                                 mnuFileRecent);
        connect(a, &QAction::triggered, this, [this, path] { mnuFileRecentFile_Click(path); });
        mnuFileRecent->insertAction(mnuFileRecentClear, a);
    }
    if (!files.isEmpty())
        mnuFileRecent->insertSeparator(mnuFileRecentClear);
    mnuFileRecent->menuAction()->setEnabled(!files.isEmpty());
}

void frmMain::mnuFileRecentFile_Click(const QString &path)
{
    // Checked before the save-changes prompt: a question whose answer leads
    // nowhere is not asked.
    if (!QFileInfo::exists(path)) {
        prompts().message(path + tr("\nThis file no longer exists."), Prompts::Buttons::Ok,
                          Prompts::Icon::Exclamation);
        QStringList files = recent::load();
        files.removeAll(path);
        recent::store(files);
        fillRecentMenu();
        return;
    }
    if (AskSaveChanges() == MustStop)
        return;
    openMenuFile(path);
}

void frmMain::mnuFileRecentClear_Click()
{
    recent::store({});
    fillRecentMenu();
}

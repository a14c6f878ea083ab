#include "catalogue/CommandRow.h"
#include "controls/Prompts.h"
#include "controls/WorkProgress.h"
#include "core/frmMain.h"
#include "rules/CommandWord.h"
#include "rules/IncLine.h"
#include "rules/Platform.h"
#include "rules/Settings.h"
#include "rules/TextFile.h"

#include <QDir>
#include <QScopedValueRollback>

namespace {
// What a row whose code is negative says when the mouse rests on it.
const char *const pseudoCommandTip
    = QT_TRANSLATE_NOOP("frmMain", "Not a menu command: its code is negative");

const QString commandFile = QStringLiteral("Totalcmd.inc");

// Totalcmd.inc of a folder. One that is no file is refused at once and counts
// as not found, so that the folder is asked for; one too large to read is
// refused as well.
TextFile readCommandFile(const QString &folder)
{
    const QString path = platform::resolveFixedName(folder, commandFile);
    TextFile file = readTextFile(path);
    if (file.status == TextFile::NotAFile || file.status == TextFile::TooLarge)
        prompts().message(frmMain::tr("Cannot read the command list\n%1\n%2").arg(path, file.error),
                          Prompts::Buttons::Ok, Prompts::Icon::Critical);
    if (file.status == TextFile::NotAFile)
        file.status = TextFile::NotFound;
    return file;
}
} // namespace

ListControl::RowId addCommandRow(ListControl &list, const QString &description, int icon,
                                 const QString &name, const QString &code, const QString &padded)
{
    const ListControl::RowId row = list.addRow(description, icon);
    list.addCells(row, {name, code, padded});
    // The sort key stays invisible even in a widened column.
    list.setCellColour(row, 3, list.backgroundColour());
    return row;
}

void frmMain::LoadCommandList()
{
    // Qt activates the window again after every box shown here, and the
    // activation loads an empty list; the reload of the unsorted view must
    // not start a second load from inside its own folder prompt either.
    const QScopedValueRollback<bool> loading(m_loadingList, true);

    const QVariant remembered = settings::value(settings::Key::InstallationFolder);
    strTCFolder = remembered.toString();
    TextFile file = readCommandFile(strTCFolder);
    while (file.status == TextFile::NotFound) {
        // A folder typed with "/" on Windows is kept in the system's own form.
        strTCFolder = QDir::toNativeSeparators(
            prompts()
                .inputFolder(tr("Please enter Total Commander installation folder?"),
                             platform::defaultInstallationFolder())
                .value_or(QString()));
        if (strTCFolder.isEmpty()) {
            // Closing also unloads the help and options windows. When the
            // save-changes prompt keeps the window open, ending anyway would
            // throw away the edits the user just chose to keep.
            if (close())
                prompts().endProgram();
            return;
        }
        if (!strTCFolder.endsWith(platform::separator()))
            strTCFolder += platform::separator();
        file = readCommandFile(strTCFolder);
    }
    if (file.status != TextFile::Ok)
        return;
    // Remembered only once the file was really found in the folder. The same
    // folder is not written again: that would rewrite and flush the settings
    // file at every start.
    if (!remembered.isValid() || strTCFolder != remembered.toString())
        settings::setValue(settings::Key::InstallationFolder, strTCFolder);
    // Before the rows go in: reading may show a box, and the list shows nothing
    // while rows are added in bulk.
    m_userCommands.update(strTCFolder);

    // An empty file is a load that failed, as one cut short by a malformed line.
    bool complete = !file.text.isEmpty();
    // A row a line at most, and the user's own commands after them; room left
    // unused is never touched, so it costs no memory.
    ListView1->beginBulkAdd(lineCount(file.text) + m_userCommands.count());
    forEachLine(file.text, [this, &complete](QStringView text) {
        WorkProgress::step(0);
        const IncLine line = splitIncLine(text.toString());
        if (line.kind == IncLineKind::Malformed) {
            complete = false;
            return false;
        }
        if (line.kind != IncLineKind::Command)
            return true;
        const ListControl::RowId row = addCommandRow(*ListView1, line.description, NotInMenuPicture,
                                                     line.name, line.code, paddedCode(line.code));
        if (isPseudoCommandCode(line.code))
            ListView1->setToolTip(row, tr(pseudoCommandTip));
        return true;
    });
    m_userCommands.addRows(*ListView1, UserNotInMenuPicture);
    ListView1->endBulkAdd();
    // The first row is the one the list's commands act on, and shown so.
    if (complete) {
        CurrentItem = ListView1->row(1);
        if (CurrentItem)
            ListView1->select(*CurrentItem);
    }
}

void frmMain::reloadCommandList()
{
    ListView1->clear();
    CurrentItem.reset();
    LoadCommandList();
    MarkMenuCommands();
    // The new rows are judged again, with the captions the marks gave them.
    ApplyCommandFilter();
}

void frmMain::retranslateCommandRows()
{
    const QString tip = tr(pseudoCommandTip);
    ListView1->forEachRow([this, &tip](ListControl::RowId row) {
        if (isPseudoCommandCode(ListView1->cellView(row, 2)))
            ListView1->setToolTip(row, tip);
    });
}

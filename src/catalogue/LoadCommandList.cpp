#include "catalogue/IncLine.h"
#include "controls/Platform.h"
#include "controls/Prompts.h"
#include "core/TextFile.h"
#include "core/frmMain.h"

#include <QScopedValueRollback>
#include <QSettings>

namespace {
const QString folderSetting = QStringLiteral("Setting/TC Installation Folder");
const QString commandFile = QStringLiteral("Totalcmd.inc");

QSettings store()
{
    return QSettings(QStringLiteral("Menuvell"), QStringLiteral("Menuvell"));
}
} // namespace

void frmMain::LoadCommandList()
{
    // Qt activates the window again after every box shown here, and the
    // activation loads an empty list; the reload of the unsorted view must
    // not start a second load from inside its own folder prompt either.
    const QScopedValueRollback<bool> loading(m_loadingList, true);

    strTCFolder = store().value(folderSetting, QString()).toString();
    TextFile file = readTextFile(platform::resolveFixedName(strTCFolder, commandFile));
    while (file.status == TextFile::NotFound) {
        strTCFolder
            = prompts()
                  .input(QStringLiteral("Please enter Total Commander installation folder?"),
                         platform::defaultInstallationFolder())
                  .value_or(QString());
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
        file = readTextFile(platform::resolveFixedName(strTCFolder, commandFile));
    }
    if (file.status != TextFile::Ok)
        return;
    // Remembered only once the file was really found in the folder.
    store().setValue(folderSetting, strTCFolder);
    if (file.text.isEmpty())
        return;

    bool complete = true;
    ListView1->beginBulkAdd();
    forEachLine(file.text, [this, &complete](QStringView text) {
        const IncLine line = splitIncLine(text.toString());
        if (line.kind == IncLineKind::Malformed) {
            complete = false;
            return false;
        }
        if (line.kind == IncLineKind::Command) {
            const ListControl::RowId row = ListView1->addRow(line.description, NotInMenuPicture);
            ListView1->addCell(row, line.name);
            ListView1->addCell(row, line.code);
            ListView1->addCell(row, paddedCode(line.code));
            // The sort key stays invisible even in a widened column.
            ListView1->setCellColour(row, 3, ListView1->backgroundColour());
        }
        return true;
    });
    ListView1->endBulkAdd();
    if (complete)
        CurrentItem = ListView1->row(1);
}

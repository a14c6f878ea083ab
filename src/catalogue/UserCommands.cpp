#include "controls/Prompts.h"
#include "core/frmMain.h"
#include "rules/NodeKey.h"
#include "rules/Settings.h"
#include "rules/TextFile.h"
#include "rules/UserCommandFile.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString fileName = userCommandsFileName();

// The commands of a file; nullopt, once the user has been told why, when it
// cannot be read.
std::optional<std::vector<UserCommand>> readUserCommandFile(const QString &path)
{
    const TextFile file = readTextFileOrUtf16(path);
    if (file.status != TextFile::Ok) {
        prompts().message(
            QStringLiteral("Cannot read the user commands file\n%1\n%2").arg(path, file.error),
            Prompts::Buttons::Ok, Prompts::Icon::Critical);
        return std::nullopt;
    }
    return parseUserCommands(file.text);
}
} // namespace

bool frmMain::isUserCommandRow(ListControl::RowId row) const
{
    return nodekey::isUserCommandName(ListView1->cellText(row, 1).value_or(QString()));
}

QString frmMain::userCommandsPath() const
{
    return m_userCommandsChosen ? *m_userCommandsChosen : userCommandsFile(strTCFolder);
}

void frmMain::updateUserCommands()
{
    // Read once for each file: every load of the list adds the rows again, and
    // a file that cannot be read is reported once, not at every load.
    const QString path = userCommandsPath();
    if (m_userCommandsRead == path)
        return;
    m_userCommandsRead = path;
    m_userCommands.clear();
    if (!path.isEmpty())
        m_userCommands = readUserCommandFile(path).value_or(std::vector<UserCommand>());
}

void frmMain::mnuFileLoadUserCommands_Click()
{
    const QString remembered
        = settings::value(settings::Key::UserCommandsFile, QString()).toString();
    Prompts::FileRequest request{strTCFolder, fileName, fileName};
    if (!remembered.isEmpty()) {
        const QFileInfo info(remembered);
        request.initialFolder = QDir::toNativeSeparators(info.path());
        request.fileName = info.fileName();
    }
    const auto chosen = prompts().openFile(request);
    if (!chosen)
        return;
    const auto commands = readUserCommandFile(*chosen);
    // Like the installation folder, a file is remembered once it could be read.
    if (commands)
        settings::setValue(settings::Key::UserCommandsFile, *chosen);
    m_userCommandsChosen = *chosen;
    m_userCommandsRead = *chosen;
    m_userCommands = commands.value_or(std::vector<UserCommand>());
    reloadCommandList();
}

#include "catalogue/UserCommands.h"
#include "catalogue/CommandRow.h"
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
            frmMain::tr("Cannot read the user commands file\n%1\n%2").arg(path, file.error),
            Prompts::Buttons::Ok, Prompts::Icon::Critical);
        return std::nullopt;
    }
    return parseUserCommands(file.text);
}
} // namespace

bool frmMain::isUserCommandRow(ListControl::RowId row) const
{
    return nodekey::isUserCommandName(ListView1->cellView(row, 1));
}

QString UserCommands::path(const QString &installationFolder) const
{
    return m_chosen ? *m_chosen : userCommandsFile(installationFolder);
}

void UserCommands::update(const QString &installationFolder)
{
    // Read once for each file: every load of the list adds the rows again, and
    // a file that cannot be read is reported once, not at every load.
    const QString file = path(installationFolder);
    if (m_read == file)
        return;
    m_read = file;
    m_commands.clear();
    if (!file.isEmpty())
        m_commands = readUserCommandFile(file).value_or(std::vector<UserCommand>());
}

bool UserCommands::choose(const QString &file)
{
    const auto commands = readUserCommandFile(file);
    m_chosen = file;
    m_read = file;
    m_commands = commands.value_or(std::vector<UserCommand>());
    return commands.has_value();
}

void UserCommands::addRows(ListControl &list, int picture) const
{
    for (const UserCommand &command : m_commands) {
        // A command has no code: both code cells stay empty, which the list
        // sorts after every code.
        const ListControl::RowId row
            = addCommandRow(list, command.menu.isEmpty() ? command.name : command.menu, picture,
                            command.name, QString(), QString());
        QStringList tip;
        if (!command.cmd.isEmpty())
            tip << QStringLiteral("cmd=") + command.cmd;
        if (!command.param.isEmpty())
            tip << QStringLiteral("param=") + command.param;
        list.setToolTip(row, tip.join(u'\n'));
    }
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
    // Like the installation folder, a file is remembered once it could be read.
    if (m_userCommands.choose(*chosen))
        settings::setValue(settings::Key::UserCommandsFile, *chosen);
    reloadCommandList();
}

#pragma once

#include <QString>
#include <QStringView>
#include <vector>

// One command of usercmd.ini: a section whose name begins with "em_". Only the
// keys the editor shows are kept.
struct UserCommand
{
    QString name; // the section's name as written
    QString menu; // caption and tooltip in the file manager; empty when not given
    QString cmd;
    QString param;
    bool operator==(const UserCommand &) const = default;
};

// The user's commands in the order of their sections. Section names and keys
// are compared without regard to letter case; blank lines, comments (";"), other
// sections and malformed lines are skipped; of two sections with the same name,
// and of two equal keys in a section, the first wins.
std::vector<UserCommand> parseUserCommands(QStringView text);

// "usercmd.ini", the file's fixed name.
QString userCommandsFileName();
// The usercmd.ini the user's commands come from: the one in the installation
// folder (given with its closing separator), else the one chosen last with
// Load User Commands; empty when there is neither.
QString userCommandsFile(const QString &installationFolder);

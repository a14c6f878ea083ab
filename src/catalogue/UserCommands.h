#pragma once

#include "controls/ListControl.h"
#include "rules/UserCommandFile.h"

#include <QString>
#include <optional>
#include <vector>

// The user's own commands, from usercmd.ini: which file they come from and what
// it held, read once for each file and given to the command list as rows.
class UserCommands
{
public:
    // Where usercmd.ini is read from; empty when there is none. The file chosen
    // with Load User Commands in this run wins over the installation's.
    QString path(const QString &installationFolder) const;
    // Reads the commands unless they were read from the same file already.
    void update(const QString &installationFolder);
    // Load User Commands: reads a chosen file, which from now on wins; false,
    // once the user has been told why, when it cannot be read.
    bool choose(const QString &path);
    // A row for each command, showing this picture.
    void addRows(ListControl &list, int picture) const;
    size_t count() const { return m_commands.size(); }

private:
    std::vector<UserCommand> m_commands;
    // The file m_commands were read from, once read.
    std::optional<QString> m_read;
    // The file chosen with Load User Commands in this run.
    std::optional<QString> m_chosen;
};

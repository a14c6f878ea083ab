#pragma once

#include <QString>
#include <QTextStream>
#include <optional>

// The menu checks of a file, without a window: one problem a line on out as
// "FILE:LINE: message", notes and reasons on err. Commands are looked up in the
// given Totalcmd.inc, or else in the one of the stored installation folder,
// and in the user's commands of its usercmd.ini; with no Totalcmd.inc found,
// the unknown-command check is skipped. Gives the exit code:
// 0 clean, 1 problems found, 2 a file could not be read.
int checkMenuFile(const QString &menuPath, const std::optional<QString> &commandsPath,
                  QTextStream &out, QTextStream &err);

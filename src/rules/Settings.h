#pragma once

#include <QString>
#include <QVariant>

// The program's settings, by name, in the per-user settings store (the
// registry on Windows). Every key lives in group "Setting", as the program
// has always stored them, so that a user's settings carry over.
namespace settings {
enum class Key {
    InstallationFolder,
    KeepUnchangedLines,
    RecentFiles,
    CodePage,
    UserCommandsFile,
    Language, // "de", "zh_CN"...; none: the system's
};

// The key as stored, with its group: "Setting/TC Installation Folder".
QString path(Key key);
QVariant value(Key key, const QVariant &fallback = {});
void setValue(Key key, const QVariant &value);
void remove(Key key);
} // namespace settings

#pragma once

#include <QFileDialog>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

// What differs between Windows and the other systems lives here.
namespace platform {
// The folder separator in the program's own paths: "\" on Windows, "/" elsewhere.
QChar separator();
// The 8-bit code page of text files: the ANSI code page on Windows,
// Windows-1252 elsewhere.
QStringDecoder ansiDecoder();
QStringEncoder ansiEncoder();
// The folder prompt's default answer.
QString defaultInstallationFolder();
// folder + name, where a differently cased name on disk stands in for a
// missing exact one (installations often spell fixed names in capitals).
QString resolveFixedName(const QString &folder, const QString &name);
// Where readme.txt may be, in the order to try.
QStringList readmeCandidates();
// The Open dialog's options: outside Windows the desktop's own dialogs refuse a
// file name that does not exist, so the program shows Qt's own there.
QFileDialog::Options openDialogOptions();
// The folder of the program's executable, without a trailing separator.
QString programFolder();
} // namespace platform

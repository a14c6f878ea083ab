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
// The line end of text handed to other programs: CR LF on Windows, LF elsewhere.
QString lineEnd();
// The Windows code page of text files without a byte-order mark: the system's
// ANSI code page on Windows; elsewhere the one the Windows emulation layer picks
// for the user's locale.
int ansiCodePage();
// That pick, from the values of LC_ALL, LC_CTYPE and LANG (the first one set
// wins): the locale's language and territory decide, and all else is 1252.
int codePageForLocale(const QString &lcAll, const QString &lcCtype, const QString &lang);
// Converters for a Windows code page by its number; invalid where the system has none.
QStringDecoder codePageDecoder(int codePage);
QStringEncoder codePageEncoder(int codePage);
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

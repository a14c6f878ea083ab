#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>
#include <optional>

// What differs between Windows and the other systems, as far as it needs no
// widget, lives here; controls/Platform.h holds the part that does.
namespace platform {
// What tells whether a file is still the one last seen: another program's
// write changes its size or time, a file put in its place its identity.
struct FileStamp
{
    qint64 size = 0;
    qint64 modified = 0; // nanoseconds since 1970, or 100 ns units on Windows
    quint64 device = 0; // device, or the volume's serial number
    quint64 index = 0; // inode, or the file index
    bool operator==(const FileStamp &) const = default;
};
// The stamp of the file a path leads to; nullopt when there is none to be seen.
std::optional<FileStamp> fileStamp(const QString &path);

enum class FileKind { Regular, Folder, Pipe, Device, Socket, Other };
// A file opened for reading, or why not.
struct OpenedFile
{
    int descriptor = -1; // the caller's to close; -1 when not opened
    bool missing = false; // nothing there, or no way to it
    FileKind kind = FileKind::Regular;
    FileStamp stamp;
    QString error; // the system's reason, when the opening failed
};
// Opens only a regular file, without waiting: a pipe, a device, a socket or a
// folder is told by what the opened descriptor is, and closed again.
OpenedFile openForReading(const QString &path);
// Gives the file being written the owner and group of the one at path, where
// the user may set them; nothing where the system has no such thing.
void keepOwner(const QString &path, int descriptor);
// The system's text for an error number, as errno gives it.
QString errorText(int error);

// The folder separator in the program's own paths: "\" on Windows, "/" elsewhere.
QChar separator();
// The line end of text handed to other programs: CR LF on Windows, LF elsewhere.
QString lineEnd();
// The Windows code page of text files without a byte-order mark: the system's
// ANSI code page on Windows; elsewhere the one the Windows emulation layer picks
// for the user's locale.
int ansiCodePage();
#ifdef Q_OS_WIN
// Stands in for the system's ANSI code page while not 0, so that a test can
// pick the code page a locale would give.
void setAnsiCodePage(int codePage);
#endif
// That pick, from the values of LC_ALL, LC_CTYPE and LANG (the first one set
// wins): the locale's language and territory decide, and all else is 1252.
int codePageForLocale(const QString &lcAll, const QString &lcCtype, const QString &lang);
// Text in a Windows code page by its number, converted by the system's own
// means on Windows and by Qt's converters elsewhere. A conversion that fails,
// or that puts a stand-in for what the code page cannot hold, gives nothing.
class CodePageConverter
{
public:
    explicit CodePageConverter(int codePage);
    // False where the system has no conversion for the code page.
    bool isValid() const;
    QString decode(QByteArrayView bytes);
    QByteArray encode(QStringView text);

private:
#ifdef Q_OS_WIN
    unsigned m_codePage;
#else
    QStringDecoder m_decoder;
    QStringEncoder m_encoder;
#endif
};
// The per-user settings store: the system's own (the registry on Windows), or
// the format a test has made the default.
QSettings settingsStore();
// Lets --help, --version and --check print to the console the program was
// started from; output already sent to a file or a pipe stays there.
void useStartingConsole();
// A program without a console of its own has Qt's messages sent to the debugger;
// where standard error goes to a file or a pipe, they go there instead.
void keepQtMessagesOnStandardError();
// The folder prompt's default answer.
QString defaultInstallationFolder();
// folder + name, where a differently cased name on disk stands in for a
// missing exact one (installations often spell fixed names in capitals).
QString resolveFixedName(const QString &folder, const QString &name);
// Where readme.txt (or a translation of it, such as readme_de.txt) may be, in
// the order to try.
QStringList readmeCandidates(const QString &name = QStringLiteral("readme.txt"));
// The folder of the program's executable, without a trailing separator.
QString programFolder();
// The program's arguments, the program itself first: on Windows from its wide
// command line, since argv there loses every character outside the ANSI code
// page; elsewhere argv's bytes decoded as file names.
QStringList programArguments(int argc, char **argv);
// argv's bytes where the system hands the arguments over as bytes, for the
// names their decoding cannot give back; none on Windows, whose arguments are
// UTF-16 already.
QList<QByteArray> argumentBytes(int argc, char **argv);
} // namespace platform

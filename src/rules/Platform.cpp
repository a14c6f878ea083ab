/*
 * Holds the system-dependent helpers, mostly as pairs of bodies chosen by Q_OS_WIN: opening and
 * stamping files, picking a code page and converting text in it, resolving paths, and setting up
 * arguments and console output. openForReading opens first and then looks at the descriptor, so
 * the kind and stamp it reports belong to the very file that will be read, and fileStamp builds a
 * comparable stamp later from the path alone. Off Windows ansiCodePage passes the locale variables
 * to codePageForLocale. Nearly everything is stateless; the Windows side keeps a code page
 * override and a table of trail bytes between calls.
 */
#include "rules/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <QFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

#ifdef Q_OS_WIN
#include <array>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <unordered_map>
#include <windows.h>
// After windows.h, whose types it uses.
#include <shellapi.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace platform {

namespace {
#ifdef Q_OS_WIN
// Windows hands out 64-bit values as two 32-bit halves. The high half is widened before the shift,
// as shifting a 32-bit value by 32 is undefined; a high half of 1 and a low half of 0 give
// 4294967296.
std::optional<FileStamp> stampOf(HANDLE handle)
{
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(handle, &info))
        return std::nullopt;
    FileStamp stamp;
    stamp.size = qint64(quint64(info.nFileSizeHigh) << 32 | info.nFileSizeLow);
    stamp.modified = qint64(quint64(info.ftLastWriteTime.dwHighDateTime) << 32
                            | info.ftLastWriteTime.dwLowDateTime);
    // An index is unique only within its volume, so the two are kept together to identify a file.
    stamp.device = info.dwVolumeSerialNumber;
    stamp.index = quint64(info.nFileIndexHigh) << 32 | info.nFileIndexLow;
    return stamp;
}

FileKind kindOf(unsigned short mode)
{
    // The type is a field of several bits and not a set of flags, so it is masked out and compared
    // whole.
    switch (mode & _S_IFMT) {
    case _S_IFREG:
        return FileKind::Regular;
    case _S_IFDIR:
        return FileKind::Folder;
    case _S_IFIFO:
        return FileKind::Pipe;
    case _S_IFCHR:
        return FileKind::Device;
    default:
        return FileKind::Other;
    }
}
#else
FileStamp stampOf(const struct stat &info)
{
    FileStamp stamp;
    stamp.size = qint64(info.st_size);
    // Seconds are widened before the multiplication, so that the product is made in 64 bits: 2 s
    // and 5 ns give 2000000005. The nanoseconds let two writes within one second differ.
    stamp.modified = qint64(info.st_mtim.tv_sec) * 1000000000 + qint64(info.st_mtim.tv_nsec);
    stamp.device = quint64(info.st_dev);
    stamp.index = quint64(info.st_ino);
    return stamp;
}

FileKind kindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return FileKind::Regular;
    if (S_ISDIR(mode))
        return FileKind::Folder;
    if (S_ISFIFO(mode))
        return FileKind::Pipe;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return FileKind::Device;
    if (S_ISSOCK(mode))
        return FileKind::Socket;
    return FileKind::Other;
}
#endif
} // namespace

// strerror may reuse its buffer on the next call, so the text is copied into a QString at once.
// Callers pass a saved errno where another system call comes in between.
QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

#ifdef Q_OS_WIN
std::optional<FileStamp> fileStamp(const QString &path)
{
    // Access 0 asks for attributes only, and sharing everything keeps this look from getting in
    // the way of other programs that write, rename or delete the file. FILE_FLAG_BACKUP_SEMANTICS
    // is what lets a folder be opened too.
    const HANDLE handle = CreateFileW(reinterpret_cast<const wchar_t *>(path.utf16()), 0,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    const auto stamp = stampOf(handle);
    CloseHandle(handle);
    return stamp;
}

OpenedFile openForReading(const QString &path)
{
    OpenedFile opened;
    const auto *name = reinterpret_cast<const wchar_t *>(path.utf16());
    struct _stat64 info;
    // Binary mode keeps the bytes as they are: in text mode the runtime would turn CR LF into LF
    // and take Ctrl+Z for the end of the file.
    opened.descriptor = _wopen(name, _O_RDONLY | _O_BINARY);
    if (opened.descriptor < 0) {
        // Saved first, because the _wstat64 call below may overwrite errno.
        const int error = errno;
        // A folder cannot be opened as a file here: its kind comes from its name.
        if (_wstat64(name, &info) == 0 && kindOf(info.st_mode) != FileKind::Regular) {
            opened.kind = kindOf(info.st_mode);
            return opened;
        }
        opened.missing = error == ENOENT;
        opened.error = errorText(error);
        return opened;
    }
    // Asked of the descriptor and not of the name, which could lead to another file by now.
    const bool looked = _fstat64(opened.descriptor, &info) == 0;
    if (!looked || kindOf(info.st_mode) != FileKind::Regular) {
        if (looked)
            opened.kind = kindOf(info.st_mode);
        else
            opened.error = errorText(errno);
        _close(opened.descriptor);
        // Back to -1 after the close, so that the caller, who closes any other value, does not
        // close the number a second time.
        opened.descriptor = -1;
        return opened;
    }
    // The handle still belongs to the descriptor and must not be closed here. If no stamp can be
    // had, the file stays open with an all-zero one.
    opened.stamp = stampOf(reinterpret_cast<HANDLE>(_get_osfhandle(opened.descriptor)))
                       .value_or(FileStamp{});
    return opened;
}

void keepOwner(const QString &, int)
{
}
#else
std::optional<FileStamp> fileStamp(const QString &path)
{
    struct stat info;
    // stat follows symbolic links, so the stamp is that of the target, and a dangling link gives
    // nullopt.
    if (stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return stampOf(info);
}

OpenedFile openForReading(const QString &path)
{
    OpenedFile opened;
    const QByteArray name = QFile::encodeName(path);
    struct stat info;
    // Not blocking, so that a pipe with no writer cannot hold the program.
    opened.descriptor = open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (opened.descriptor < 0) {
        const int error = errno;
        // A socket cannot be opened at all: its kind comes from its name.
        if (stat(name.constData(), &info) == 0 && kindOf(info.st_mode) != FileKind::Regular) {
            opened.kind = kindOf(info.st_mode);
            return opened;
        }
        // ENOTDIR means that a part of the path before the last is no folder, as in "a.txt/b"
        // where a.txt is a file; nothing can be there either.
        opened.missing = error == ENOENT || error == ENOTDIR;
        opened.error = errorText(error);
        return opened;
    }
    // Opening a folder read-only succeeds here, so it is this look, and not a failed open, that
    // finds folders out, along with pipes and devices.
    const bool looked = fstat(opened.descriptor, &info) == 0;
    if (!looked || kindOf(info.st_mode) != FileKind::Regular) {
        if (looked)
            opened.kind = kindOf(info.st_mode);
        else
            opened.error = errorText(errno);
        close(opened.descriptor);
        opened.descriptor = -1;
        return opened;
    }
    // A regular file is read as any other; waiting plays no part in it.
    fcntl(opened.descriptor, F_SETFL, fcntl(opened.descriptor, F_GETFL) & ~O_NONBLOCK);
    // Taken from the same fstat result that passed the check, so it describes the file as it was
    // just after opening, before any byte is read.
    opened.stamp = stampOf(info);
    return opened;
}

// Has to run while path still leads to the old file; once the new one has taken its place there is
// nothing left to copy from. Failure is silent: when owner and group cannot both be set, the group
// alone is tried, with uid -1 leaving the owner unchanged, and the result of that is dropped.
void keepOwner(const QString &path, int descriptor)
{
    struct stat old, written;
    if (stat(QFile::encodeName(path).constData(), &old) != 0 || fstat(descriptor, &written) != 0)
        return;
    if (old.st_uid == written.st_uid && old.st_gid == written.st_gid)
        return;
    // Only root may give a file away; any owner may give it a group of their own.
    if (fchown(descriptor, old.st_uid, old.st_gid) != 0)
        (void)!fchown(descriptor, uid_t(-1), old.st_gid);
}
#endif

QChar separator()
{
#ifdef Q_OS_WIN
    return QLatin1Char('\\');
#else
    return QLatin1Char('/');
#endif
}

QString lineEnd()
{
#ifdef Q_OS_WIN
    return QStringLiteral("\r\n");
#else
    return QStringLiteral("\n");
#endif
}

#ifdef Q_OS_WIN
namespace {
int ansiCodePageOverride = 0;
}

void setAnsiCodePage(int codePage)
{
    ansiCodePageOverride = codePage;
}
#endif

int ansiCodePage()
{
#ifdef Q_OS_WIN
    return ansiCodePageOverride != 0 ? ansiCodePageOverride : int(GetACP());
#else
    return codePageForLocale(qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_CTYPE"),
                             qEnvironmentVariable("LANG"));
#endif
}

// Traced: "sr_RS.UTF-8@latin" loses "latin" as modifier, then ".UTF-8", and splits into "sr" and
// "RS", which gives 1250; without the modifier it gives 1251. "ja_JP.UTF-8" gives 932: the codeset
// plays no part. An empty locale or "C" matches nothing and gives 1252.
int codePageForLocale(const QString &lcAll, const QString &lcCtype, const QString &lang)
{
    // An empty variable counts as unset.
    QString locale = !lcAll.isEmpty() ? lcAll : !lcCtype.isEmpty() ? lcCtype : lang;
    // language[_territory][.codeset][@modifier]
    QString modifier;
    // The modifier is cut off before the codeset, since truncating at the dot would throw it away
    // as well.
    if (const qsizetype at = locale.indexOf(u'@'); at >= 0) {
        modifier = locale.mid(at + 1).toLower();
        locale.truncate(at);
    }
    if (const qsizetype dot = locale.indexOf(u'.'); dot >= 0)
        locale.truncate(dot);
    const qsizetype underscore = locale.indexOf(u'_');
    const QString language = (underscore < 0 ? locale : locale.first(underscore)).toLower();
    const QString territory = underscore < 0 ? QString() : locale.sliced(underscore + 1).toUpper();

    // Must come before the table, whose row for "sr" gives the Cyrillic 1251.
    if (language == u"sr" && modifier == u"latin")
        return 1250;
    // Chinese has no row in the table, as the language alone does not decide between simplified
    // and traditional. A bare "zh" or any other territory gives 1252.
    if (language == u"zh") {
        if (territory == u"CN" || territory == u"SG")
            return 936;
        if (territory == u"TW" || territory == u"HK")
            return 950;
        return 1252;
    }
    static const struct
    {
        const char16_t *language;
        int codePage;
    } table[] = {
        {u"ru", 1251}, {u"uk", 1251}, {u"be", 1251}, {u"bg", 1251}, {u"mk", 1251}, {u"kk", 1251},
        {u"ky", 1251}, {u"tt", 1251}, {u"mn", 1251}, {u"sr", 1251}, {u"cs", 1250}, {u"pl", 1250},
        {u"hu", 1250}, {u"sk", 1250}, {u"sl", 1250}, {u"hr", 1250}, {u"bs", 1250}, {u"ro", 1250},
        {u"sq", 1250}, {u"el", 1253}, {u"tr", 1254}, {u"az", 1254}, {u"he", 1255}, {u"ar", 1256},
        {u"fa", 1256}, {u"ur", 1256}, {u"et", 1257}, {u"lv", 1257}, {u"lt", 1257}, {u"vi", 1258},
        {u"th", 874},  {u"ja", 932},  {u"ko", 949},
    };
    for (const auto &row : table)
        if (language == QStringView(row.language))
            return row.codePage;
    return 1252;
}

#ifdef Q_OS_WIN
CodePageConverter::CodePageConverter(int codePage)
    : m_codePage(unsigned(codePage))
{
}

bool CodePageConverter::isValid() const
{
    // The system's conversions for UTF-7 and UTF-8 follow other rules.
    return m_codePage != CP_UTF7 && m_codePage != CP_UTF8 && IsValidCodePage(m_codePage);
}

namespace {
// One character, or an empty text where the code page leaves the unit undefined.
QString decodeUnit(unsigned codePage, const char *unit, int size)
{
    // Two units leave room for a surrogate pair. MB_ERR_INVALID_CHARS makes an undefined unit fail
    // with 0, where the system would otherwise put in a substitute and the caller could not tell.
    wchar_t out[2];
    const int n = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, unit, size, out, 2);
    return n > 0 ? QString::fromWCharArray(out, n) : QString();
}

// The bytes that follow some lead byte as the second of a defined pair. The
// system does not tell which bytes may trail, so they are found once.
const std::array<bool, 256> &trailBytes(unsigned codePage)
{
    // Filled once for each code page, since the search below can take up to 128 × 256 conversions.
    // The reference handed out stays valid as further pages are added: an unordered_map does not
    // move its elements when it grows.
    static std::unordered_map<unsigned, std::array<bool, 256>> known;
    auto it = known.find(codePage);
    if (it != known.end())
        return it->second;
    std::array<bool, 256> trails{};
    for (int lead = 0x80; lead < 0x100; ++lead) {
        if (!IsDBCSLeadByteEx(codePage, BYTE(lead)))
            continue;
        for (int trail = 0; trail < 0x100; ++trail) {
            const char pair[2] = {char(lead), char(trail)};
            trails[size_t(trail)]
                = trails[size_t(trail)] || !decodeUnit(codePage, pair, 2).isEmpty();
        }
    }
    return known.emplace(codePage, trails).first->second;
}
} // namespace

QString CodePageConverter::decode(QByteArrayView bytes)
{
    if (!isValid())
        return {};
    // Unit by unit, so that one the code page leaves undefined gives a
    // replacement character and not a failed text: a lead byte and a byte
    // that may trail it are one unit, as in Qt's own converters.
    QString text;
    // In code page 932 the bytes 82 A0 are taken as one unit and give U+3042. A lead byte at the
    // very end, or before a byte that trails no lead at all, is taken alone, and the next byte
    // starts a unit of its own. A pair that is undefined although its second byte may trail gives
    // one replacement character for both bytes.
    for (qsizetype i = 0; i < bytes.size();) {
        int size = 1;
        if (IsDBCSLeadByteEx(m_codePage, BYTE(bytes[i])) && i + 1 < bytes.size()
            && trailBytes(m_codePage)[uchar(bytes[i + 1])])
            size = 2;
        const QString unit = decodeUnit(m_codePage, bytes.data() + i, size);
        text += unit.isEmpty() ? QString(QChar::ReplacementCharacter) : unit;
        i += size;
    }
    return text;
}

QByteArray CodePageConverter::encode(QStringView text)
{
    // The system call reports a length of 0 as an error, and it does not accept the usedDefault
    // argument for UTF-7 or UTF-8, which isValid rules out. An empty result stands for empty text
    // and for failure alike, so a caller has to tell them apart by the input.
    if (text.isEmpty() || !isValid())
        return {};
    const auto *units = reinterpret_cast<const wchar_t *>(text.utf16());
    BOOL usedDefault = FALSE;
    // This first call only measures, and tells whether any character had to be replaced. Without
    // WC_NO_BEST_FIT_CHARS a similar-looking character could be put in without usedDefault being
    // set. The second call needs the same flags and text, or the size would not fit.
    const int size = WideCharToMultiByte(m_codePage, WC_NO_BEST_FIT_CHARS, units, int(text.size()),
                                         nullptr, 0, nullptr, &usedDefault);
    if (size <= 0 || usedDefault)
        return {};
    QByteArray bytes(size, Qt::Uninitialized);
    WideCharToMultiByte(m_codePage, WC_NO_BEST_FIT_CHARS, units, int(text.size()), bytes.data(),
                        size, nullptr, nullptr);
    return bytes;
}
#else
namespace {
QByteArray converterName(int codePage)
{
    return "windows-" + QByteArray::number(codePage);
}
} // namespace

// Stateless makes each call stand alone: an incomplete sequence at the end of one text is not
// carried over into the next.
CodePageConverter::CodePageConverter(int codePage)
    : m_decoder(converterName(codePage).constData(), QStringConverter::Flag::Stateless)
    , m_encoder(converterName(codePage).constData(), QStringConverter::Flag::Stateless)
{
}

bool CodePageConverter::isValid() const
{
    return m_decoder.isValid() && m_encoder.isValid();
}

QString CodePageConverter::decode(QByteArrayView bytes)
{
    return m_decoder.decode(bytes);
}

QByteArray CodePageConverter::encode(QStringView text)
{
    return m_encoder.encode(text);
}
#endif

// QSettings cannot be copied; the object is built directly in the caller's place, so this has to
// stay a single return expression. Asking for defaultFormat on each call lets a changed default
// take effect at the next one.
QSettings settingsStore()
{
    return QSettings(QSettings::defaultFormat(), QSettings::UserScope, QStringLiteral("Menuvell"),
                     QStringLiteral("Menuvell"));
}

void useStartingConsole()
{
#ifdef Q_OS_WIN
    // A program without a console of its own gets no output handles unless it
    // was started with them redirected.
    const auto unset = [](DWORD which) {
        const HANDLE handle = GetStdHandle(which);
        return handle == nullptr || handle == INVALID_HANDLE_VALUE
            || GetFileType(handle) == FILE_TYPE_UNKNOWN;
    };
    // Both are asked before the console is attached, so that the answers describe the handles the
    // program was started with.
    const bool outUnset = unset(STD_OUTPUT_HANDLE);
    const bool errUnset = unset(STD_ERROR_HANDLE);
    // Nothing is attached when both streams already lead somewhere. The attach fails when the
    // parent has no console, and the streams are then left as they were.
    if ((!outUnset && !errUnset) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (outUnset)
        std::freopen("CONOUT$", "w", stdout);
    if (errUnset)
        std::freopen("CONOUT$", "w", stderr);
#endif
}

QString defaultInstallationFolder()
{
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\Program Files\\Totalcmd\\");
#else
    return QDir::homePath() + QStringLiteral("/.wine/drive_c/Program Files/Totalcmd/");
#endif
}

// The parts are joined as they are, so folder must end in a separator or be empty. The result may
// name a file that does not exist: when no entry matches, the exact spelling comes back.
QString resolveFixedName(const QString &folder, const QString &name)
{
    const QString exact = folder + name;
#ifdef Q_OS_WIN
    return exact;
#else
    if (QFileInfo::exists(exact))
        return exact;
    // An empty folder means the current one; it is listed as ".", but the result is then the bare
    // entry name.
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QStringList entries
        = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    // If several entries differ only in case, the first in the listing's order wins.
    for (const QString &entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder + entry;
    return exact;
#endif
}

QString programFolder()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

// Neither place is checked for existence. From /usr/bin the second one is
// /usr/bin/../share/menuvell/readme.txt, which cleanPath shortens to
// /usr/share/menuvell/readme.txt.
QStringList readmeCandidates(const QString &name)
{
    QStringList out{programFolder() + separator() + name};
    // An installed program: share/menuvell beside the bin folder it runs from,
    // wherever the installation was put.
    out << QDir::toNativeSeparators(QDir::cleanPath(
        QCoreApplication::applicationDirPath() + QStringLiteral("/../share/menuvell/") + name));
    return out;
}

QStringList programArguments(int argc, char **argv)
{
    QStringList arguments;
#ifdef Q_OS_WIN
    int count = 0;
    // If the split fails, control falls through to argv below, so that there are arguments in any
    // case.
    if (wchar_t **wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i)
            arguments << QString::fromWCharArray(wide[i]);
        // The array and its strings are one block, freed by a single call once each string has
        // been copied.
        LocalFree(wide);
        return arguments;
    }
#endif
    for (int i = 0; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);
    return arguments;
}

// Off Windows entry i holds the raw bytes of entry i of programArguments, so the two lists can be
// matched by position.
QList<QByteArray> argumentBytes([[maybe_unused]] int argc, [[maybe_unused]] char **argv)
{
    QList<QByteArray> bytes;
#ifndef Q_OS_WIN
    for (int i = 0; i < argc; ++i)
        bytes << QByteArray(argv[i]);
#endif
    return bytes;
}

// Qt reads this variable once and remembers it, so the call has to come before the first message
// is logged.
void keepQtMessagesOnStandardError()
{
#ifdef Q_OS_WIN
    const DWORD type = GetFileType(GetStdHandle(STD_ERROR_HANDLE));
    if (type == FILE_TYPE_DISK || type == FILE_TYPE_PIPE)
        qputenv("QT_FORCE_STDERR_LOGGING", "1");
#endif
}

} // namespace platform

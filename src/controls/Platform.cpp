#include "controls/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <array>
#include <cstdio>
#include <unordered_map>
#include <windows.h>
#endif

namespace platform {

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

int codePageForLocale(const QString &lcAll, const QString &lcCtype, const QString &lang)
{
    // An empty variable counts as unset.
    QString locale = !lcAll.isEmpty() ? lcAll : !lcCtype.isEmpty() ? lcCtype : lang;
    // language[_territory][.codeset][@modifier]
    QString modifier;
    if (const qsizetype at = locale.indexOf(u'@'); at >= 0) {
        modifier = locale.mid(at + 1).toLower();
        locale.truncate(at);
    }
    if (const qsizetype dot = locale.indexOf(u'.'); dot >= 0)
        locale.truncate(dot);
    const qsizetype underscore = locale.indexOf(u'_');
    const QString language = (underscore < 0 ? locale : locale.first(underscore)).toLower();
    const QString territory = underscore < 0 ? QString() : locale.sliced(underscore + 1).toUpper();

    if (language == u"sr" && modifier == u"latin")
        return 1250;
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
    wchar_t out[2];
    const int n = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, unit, size, out, 2);
    return n > 0 ? QString::fromWCharArray(out, n) : QString();
}

// The bytes that follow some lead byte as the second of a defined pair. The
// system does not tell which bytes may trail, so they are found once.
const std::array<bool, 256> &trailBytes(unsigned codePage)
{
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
    if (text.isEmpty() || !isValid())
        return {};
    const auto *units = reinterpret_cast<const wchar_t *>(text.utf16());
    BOOL usedDefault = FALSE;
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
    const bool outUnset = unset(STD_OUTPUT_HANDLE);
    const bool errUnset = unset(STD_ERROR_HANDLE);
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

QString resolveFixedName(const QString &folder, const QString &name)
{
    const QString exact = folder + name;
#ifdef Q_OS_WIN
    return exact;
#else
    if (QFileInfo::exists(exact))
        return exact;
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QStringList entries
        = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder + entry;
    return exact;
#endif
}

QFileDialog::Options openDialogOptions()
{
#ifdef Q_OS_WIN
    return {};
#else
    return QFileDialog::DontUseNativeDialog;
#endif
}

QString programFolder()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

QStringList readmeCandidates()
{
    QStringList out{programFolder() + separator() + QStringLiteral("readme.txt")};
    // An installed program: share/menuvell beside the bin folder it runs from,
    // wherever the installation was put.
    out << QDir::toNativeSeparators(QDir::cleanPath(
        QCoreApplication::applicationDirPath() + QStringLiteral("/../share/menuvell/readme.txt")));
    return out;
}

} // namespace platform

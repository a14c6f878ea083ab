#include "controls/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_WIN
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

int ansiCodePage()
{
#ifdef Q_OS_WIN
    return int(GetACP());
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

QStringDecoder codePageDecoder(int codePage)
{
    const QByteArray name = "windows-" + QByteArray::number(codePage);
    QStringDecoder decoder(name.constData(), QStringConverter::Flag::Stateless);
#ifdef Q_OS_WIN
    // A Qt without ICU knows the system's own code page only.
    if (!decoder.isValid() && codePage == ansiCodePage())
        return QStringDecoder(QStringConverter::System, QStringConverter::Flag::Stateless);
#endif
    return decoder;
}

QStringEncoder codePageEncoder(int codePage)
{
    const QByteArray name = "windows-" + QByteArray::number(codePage);
    QStringEncoder encoder(name.constData(), QStringConverter::Flag::Stateless);
#ifdef Q_OS_WIN
    if (!encoder.isValid() && codePage == ansiCodePage())
        return QStringEncoder(QStringConverter::System, QStringConverter::Flag::Stateless);
#endif
    return encoder;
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

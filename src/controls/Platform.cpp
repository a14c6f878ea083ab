#include "controls/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {

QChar separator()
{
#ifdef Q_OS_WIN
    return QLatin1Char('\\');
#else
    return QLatin1Char('/');
#endif
}

QStringDecoder ansiDecoder()
{
#ifdef Q_OS_WIN
    return QStringDecoder(QStringConverter::System, QStringConverter::Flag::Stateless);
#else
    return QStringDecoder("windows-1252", QStringConverter::Flag::Stateless);
#endif
}

QStringEncoder ansiEncoder()
{
#ifdef Q_OS_WIN
    return QStringEncoder(QStringConverter::System, QStringConverter::Flag::Stateless);
#else
    return QStringEncoder("windows-1252", QStringConverter::Flag::Stateless);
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

// Peak memory at the large size: a process of its own that makes the window,
// runs every measured operation once and reports its peak resident size.
#include "EditorSession.h"
#include "Operations.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>

namespace {
// The kernel's high-water mark of the resident set, in kB; 0 where it is not known.
long peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    rusage usage{};
    return getrusage(RUSAGE_SELF, &usage) == 0 ? usage.ru_maxrss : 0;
}
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Menuvell"));
    QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());

    const BenchSize &size = benchSizes.back();
    {
        EditorSession s(size);
        for (const auto &op : makeOperations()) {
            op->setUp(s);
            s.settle();
            double seconds = 0;
            const QString error = runOnce(*op, s, seconds);
            if (!error.isEmpty()) {
                std::fprintf(stderr, "%s: %s\n", qPrintable(op->id()), qPrintable(error));
                return 1;
            }
        }
    }
    std::printf(
        "Peak memory at the %s size (%d commands, %d items), every operation run once: %.1f MB\n",
        size.name, size.commands, size.items, double(peakResidentKb()) / 1024.0);
    return 0;
}

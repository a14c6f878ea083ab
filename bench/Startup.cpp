#include "Startup.h"

#include "MenuData.h"
#include "rules/Settings.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace {
// An installation folder with the size's Totalcmd.inc, and a settings folder
// that names it, for the launcher to point QSettings at.
struct StartupFolders
{
    QTemporaryDir installation;
    QTemporaryDir settings;

    explicit StartupFolders(const BenchSize &size)
    {
        QFile list(installation.filePath(QStringLiteral("Totalcmd.inc")));
        if (list.open(QIODevice::WriteOnly))
            list.write(menudata::commandList(size.commands));
        QSettings store(settings.filePath(QStringLiteral("Menuvell/Menuvell.conf")),
                        QSettings::IniFormat);
        store.setValue(settings::path(settings::Key::InstallationFolder),
                       QDir::toNativeSeparators(installation.path()) + QDir::separator());
    }
};

// Seconds from launch to exit, or a negative number when the program failed.
double launch(const QString &program, const QStringList &arguments, const QString &folder)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    const auto start = std::chrono::steady_clock::now();
    process.start();
    if (!process.waitForFinished(60000))
        return -1;
    const auto end = std::chrono::steady_clock::now();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return -1;
    return std::chrono::duration<double>(end - start).count();
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

void startUp(benchmark::State &state, const BenchSize &size)
{
    const StartupFolders folders(size);
    const QString launcher = QStringLiteral(MENUVELL_STARTUP_PROGRAM);
    const QString minimal = QStringLiteral(MINIMAL_QT_PROGRAM);
    const QString fair = QStringLiteral(STARTUP_FLOOR_PROGRAM);
    std::vector<double> editor;
    std::vector<double> floor;
    std::vector<double> fairFloor;
    for (auto _ : state) {
        // In turns, so that all see the same load of the machine.
        const double m = launch(minimal, {}, folders.installation.path());
        const double f = launch(fair, {}, folders.installation.path());
        const double e = launch(launcher, {folders.settings.path()}, folders.installation.path());
        if (m < 0 || f < 0 || e < 0) {
            state.SkipWithError("a program did not start and end cleanly");
            break;
        }
        state.SetIterationTime(e);
        editor.push_back(e);
        floor.push_back(m);
        fairFloor.push_back(f);
    }
    state.counters["menuvell_median_s"] = median(editor);
    state.counters["minimal_qt_median_s"] = median(floor);
    state.counters["fair_floor_median_s"] = median(fairFloor);
}
} // namespace

void registerStartupBenchmarks()
{
    for (const BenchSize &size : benchSizes)
        benchmark::RegisterBenchmark((std::string("StartUp/") + size.name).c_str(), startUp, size)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(15);
}

/*
 * Times whole processes from launch to exit, for each size and platform, with the editor's
 * launcher beside two smaller Qt programs. Registration comes first; when a benchmark runs,
 * startUp() writes the folders for its size, then launches the three programs in turn through
 * launch(). The launcher's time is the benchmark's own time, while the medians of all three leave
 * as counters.
 */
#include "Startup.h"

#include "Median.h"
#include "MenuData.h"
#include "rules/Settings.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace {
// An installation folder with the size's Totalcmd.inc, and a settings folder
// that names it, for the launcher to point QSettings at.
struct StartupFolders
{
    // Both folders are removed with this struct, so it has to outlive every launch that reads
    // them.
    QTemporaryDir installation;
    QTemporaryDir settings;

    explicit StartupFolders(const BenchSize &size)
    {
        QFile list(installation.filePath(QStringLiteral("Totalcmd.inc")));
        if (list.open(QIODevice::WriteOnly))
            list.write(menudata::commandList(size.commands));
        // The path continues inside the settings folder, since the launcher is given only that
        // folder. The store is destroyed at the end of the constructor, which writes the file out
        // before the first launch.
        QSettings store(settings.filePath(QStringLiteral("Menuvell/Menuvell.conf")),
                        QSettings::IniFormat);
        store.setValue(settings::path(settings::Key::InstallationFolder),
                       QDir::toNativeSeparators(installation.path()) + QDir::separator());
    }
};

// Seconds from launch to exit on the platform, or a negative number when the program failed.
double launch(const QString &program, const QStringList &arguments, const QString &folder,
              const QString &platform)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    process.setProcessEnvironment(environment);
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    // The clock starts before start(), so creating the process is part of the time.
    const auto start = std::chrono::steady_clock::now();
    process.start();
    // False both when the program could not be started and when it is still running after 60
    // seconds.
    if (!process.waitForFinished(60000))
        return -1;
    const auto end = std::chrono::steady_clock::now();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return -1;
    return std::chrono::duration<double>(end - start).count();
}

void startUp(benchmark::State &state, const BenchSize &size, const QString &platform)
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
        const QString folder = folders.installation.path();
        const double m = launch(minimal, {}, folder, platform);
        const double f = launch(fair, {}, folder, platform);
        const double e = launch(launcher, {folders.settings.path()}, folder, platform);
        // One failure ends the whole benchmark, and nothing of this round is kept, so the three
        // lists stay equally long.
        if (m < 0 || f < 0 || e < 0) {
            state.SkipWithError("a program did not start and end cleanly");
            break;
        }
        // Needed by UseManualTime() below; without it the floors' launches would count as well.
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
    // On the X11 platform only where there is a display to draw on.
    std::vector<std::pair<std::string, QString>> platforms{
        {"StartUp/", QStringLiteral("offscreen")}};
    if (qEnvironmentVariableIsSet("DISPLAY"))
        platforms.emplace_back("StartUpXcb/", QStringLiteral("xcb"));
    // The name is the prefix and the size, as in StartUp/ followed by the size's name, and the
    // summary looks the counters up under it. Fifteen rounds make 45 launches a benchmark.
    for (const auto &[prefix, platform] : platforms)
        for (const BenchSize &size : benchSizes)
            benchmark::RegisterBenchmark((prefix + size.name).c_str(), startUp, size, platform)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(15);
}

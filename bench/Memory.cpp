/*
 * Measures memory by running a separate probe program for each figure and reading the number it
 * prints, so that one measurement does not add to the peak of another. The results go out as
 * benchmark counters; a probe that fails stops the benchmark with an error.
 */
#include "Memory.h"

#include "Median.h"
#include "MenuData.h"

#include <QProcess>
#include <benchmark/benchmark.h>
#include <map>
#include <string>

namespace {
// What the probe printed, in kB, or a negative number when it failed.
double probe(const QStringList &arguments)
{
    QProcess process;
    // Errors of the probe pass straight to this program's stderr, leaving its stdout for the
    // number alone.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(MEMORY_PROBE_PROGRAM), arguments);
    // Waits up to ten minutes. A probe that could not start fails here as well.
    if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return -1;
    bool ok = false;
    const double kb = process.readAllStandardOutput().trimmed().toDouble(&ok);
    return ok ? kb : -1;
}

void peakMemory(benchmark::State &state)
{
    std::map<std::string, std::vector<double>> peaks;
    for (auto _ : state) {
        // In turns, so that all see the same machine.
        for (const BenchSize *size : {&benchSizes[1], &benchSizes[largeSize]})
            for (const MemoryProbe &p : memoryProbes) {
                const double kb = probe({QLatin1String(p.id), QLatin1String(size->name)});
                if (kb < 0) {
                    state.SkipWithError((std::string("the probe ") + p.id + " failed").c_str());
                    return;
                }
                peaks[std::string(p.id) + "/" + size->name].push_back(kb);
            }
    }
    for (const auto &[name, kbs] : peaks)
        state.counters[name] = median(kbs);
    // Outside the timed loop, so these two run once however many iterations there are.
    for (const char *once : {"operations", "history"}) {
        const double kb = probe({QLatin1String(once)});
        if (kb < 0) {
            state.SkipWithError((std::string("the probe ") + once + " failed").c_str());
            return;
        }
        state.counters[once] = kb;
    }
}
} // namespace

void registerMemoryBenchmark()
{
    benchmark::RegisterBenchmark("PeakMemory", peakMemory)->Iterations(5)->Unit(benchmark::kSecond);
}

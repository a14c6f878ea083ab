#include "EditorSession.h"
#include "FairFloor.h"
#include "FloorViews.h"
#include "Median.h"
#include "Memory.h"
#include "Operations.h"
#include "Startup.h"
#include "SummaryReporter.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <optional>
#include <unistd.h>

namespace {
// One window per size, made for an operation when it is first measured at that
// size and kept for its repetitions: each operation starts from a window that
// only its own runs have used. The windows of the operation before are closed
// when the next one starts, so that no operation or floor runs beside windows
// that are left over: a window at the huge size slows what runs beside it
// (its memory, and with the accessibility bridge on, its views' notices).
class Sessions
{
public:
    EditorSession &get(size_t size, const Operation &op)
    {
        if (m_op != &op) {
            closeAll();
            m_op = &op;
        }
        std::unique_ptr<EditorSession> &session = m_sessions[size];
        if (!session)
            session = std::make_unique<EditorSession>(benchSizes[size], op.captions());
        return *session;
    }
    void closeAll()
    {
        for (auto &session : m_sessions)
            session.reset();
        m_op = nullptr;
    }

private:
    const Operation *m_op = nullptr;
    std::array<std::unique_ptr<EditorSession>, benchSizes.size()> m_sessions;
};

// Runs the measurement once; one that takes under 10 ms runs again, five at a
// time, until its median moves by less than 1 %, and the median stands for it.
template<typename Run> std::optional<double> stableSeconds(Run run)
{
    const auto once = run();
    if (!once || *once >= 0.01)
        return once;
    std::vector<double> runs{*once};
    double previous = -1;
    double current = *once;
    double spent = *once;
    while (runs.size() < 10 || std::abs(current - previous) > 0.01 * current) {
        if (runs.size() >= 500 || spent > 3)
            break;
        for (int i = 0; i < 5; ++i) {
            const auto next = run();
            if (!next)
                return std::nullopt;
            runs.push_back(*next);
            spent += *next;
        }
        previous = current;
        current = median(runs);
    }
    return current;
}

void measure(benchmark::State &state, Operation &op, Sessions &sessions, size_t size)
{
    EditorSession &s = sessions.get(size, op);
    s.select();
    op.setUp(s);
    s.settle();
    for (auto _ : state) {
        QString error;
        const auto seconds = stableSeconds([&]() -> std::optional<double> {
            double t = 0;
            error = runOnce(op, s, t);
            return error.isEmpty() ? std::optional<double>(t) : std::nullopt;
        });
        if (!seconds) {
            state.SkipWithError(qPrintable(error));
            break;
        }
        state.SetIterationTime(*seconds);
    }
}

// Times floor.open(path) as Open is timed, drawing included; open gives the nodes read.
template<typename Floor>
void timeFloor(benchmark::State &state, const BenchSize &size, Floor &floor, const QString &path)
{
    auto settle = [] {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    };
    settle();
    for (auto _ : state) {
        int nodes = 0;
        const auto seconds = stableSeconds([&]() -> std::optional<double> {
            const auto start = std::chrono::steady_clock::now();
            nodes = floor.open(path);
            settle();
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        });
        if (nodes != size.items + 1) {
            state.SkipWithError("the floor read another number of nodes");
            break;
        }
        state.SetIterationTime(*seconds);
    }
}

// The floor of Open, in the same run: the same menu file read into a minimal
// model under a plain tree view, drawn once, with none of the editor's code.
void floorOpen(benchmark::State &state, const BenchSize &size, Captions captions)
{
    QTemporaryDir dir;
    if (!menudata::writeFiles(dir.path(), size, captions, false)) {
        state.SkipWithError("cannot write the menu file");
        return;
    }
    FloorTree floor;
    timeFloor(state, size, floor, dir.filePath(QStringLiteral("menu.mnu")));
}

// The fair floor of Open: what an editor of this kind must do on Open, in
// plain Qt (decode, recognise, resolve against the list, build, mark), drawn once.
void fairOpen(benchmark::State &state, const BenchSize &size, Captions captions)
{
    QTemporaryDir dir;
    if (!menudata::writeFiles(dir.path(), size, captions, true)) {
        state.SkipWithError("cannot write the data files");
        return;
    }
    FairFloor floor;
    if (floor.loadList(dir.filePath(QStringLiteral("Totalcmd.inc"))) != size.commands) {
        state.SkipWithError("the fair floor read another number of commands");
        return;
    }
    timeFloor(state, size, floor, dir.filePath(QStringLiteral("menu.mnu")));
    if (floor.markedRows() == 0)
        state.SkipWithError("the fair floor marked no row");
}
} // namespace

int main(int argc, char **argv)
{
    // The child processes of the start-up benchmark inherit the platform; offscreen
    // unless one is given (the screen reader's runs take a display).
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Menuvell"));
    // The installation folders stored here are the benchmark's own.
    QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    EditorSession::prompts();

    // Before any window exists, so that the processes start from a small parent.
    registerStartupBenchmarks();
    registerMemoryBenchmark();

    Sessions sessions;
    const std::vector<std::unique_ptr<Operation>> operations = makeOperations();
    std::vector<SummaryReporter::Operation> rows;
    for (const auto &op : operations) {
        rows.push_back({op->id().toStdString(), op->title().toStdString(), op->sorts()});
        for (size_t size = 0; size < benchSizes.size(); ++size) {
            const std::string name = op->id().toStdString() + "/" + benchSizes[size].name;
            benchmark::RegisterBenchmark(name.c_str(), measure, std::ref(*op), std::ref(sessions),
                                         size)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1)
                // The median of five, so that a burst of other work on the machine
                // does not stand for the operation.
                ->Repetitions(5)
                ->ReportAggregatesOnly(true);
        }
    }
    // Each floor on the menus of both kinds of captions, named as the operations are.
    for (const auto &[floorName, floor] :
         {std::pair{"Floor/OpenTreeView", &floorOpen}, std::pair{"Floor/FairOpen", &fairOpen}})
        for (const auto &[suffix, captions] :
             {std::pair{"/", Captions::Clashing}, std::pair{"Realistic/", Captions::Realistic}})
            for (const BenchSize &size : benchSizes)
                benchmark::RegisterBenchmark((floorName + std::string(suffix) + size.name).c_str(),
                                             [&sessions, run = floor](benchmark::State &state,
                                                                      const BenchSize &at,
                                                                      Captions kind) {
                                                 sessions.closeAll();
                                                 run(state, at, kind);
                                             },
                                             size, captions)
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(1)
                    ->Repetitions(5)
                    ->ReportAggregatesOnly(true);

    SummaryReporter reporter(
        std::move(rows),
        isatty(fileno(stdout)) ? benchmark::ConsoleReporter::OO_ColorTabular
                               : benchmark::ConsoleReporter::OO_Tabular,
        BASELINE_FIGURES,
        (QCoreApplication::applicationDirPath() + QStringLiteral("/figures.tsv")).toStdString());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printSummary(std::cout);
    benchmark::Shutdown();
    return 0;
}

#include "BenchPrompts.h"
#include "EditorSession.h"
#include "Operations.h"
#include "Startup.h"
#include "SummaryReporter.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <iostream>
#include <unistd.h>

namespace {
// One window per size, made for an operation when it is first measured at that
// size and kept for its repetitions: each operation starts from a window that
// only its own runs have used.
class Sessions
{
public:
    EditorSession &get(size_t size, const Operation &op)
    {
        Slot &slot = m_slots[size];
        if (!slot.session || slot.op != &op) {
            slot.session.reset();
            slot.session = std::make_unique<EditorSession>(benchSizes[size]);
            slot.op = &op;
        }
        return *slot.session;
    }

private:
    struct Slot
    {
        const Operation *op = nullptr;
        std::unique_ptr<EditorSession> session;
    };
    std::array<Slot, benchSizes.size()> m_slots;
};

void measure(benchmark::State &state, Operation &op, Sessions &sessions, size_t size)
{
    EditorSession &s = sessions.get(size, op);
    s.select();
    op.setUp(s);
    s.settle();
    for (auto _ : state) {
        double seconds = 0;
        const QString error = runOnce(op, s, seconds);
        state.SetIterationTime(seconds);
        if (!error.isEmpty()) {
            state.SkipWithError(qPrintable(error));
            break;
        }
    }
}
} // namespace

int main(int argc, char **argv)
{
    // The child processes of the start-up benchmark inherit the platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Menuvell"));
    // The installation folders stored here are the benchmark's own.
    QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    BenchPrompts::instance();

    // Before any window exists, so that the processes start from a small parent.
    registerStartupBenchmarks();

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
                ->MinTime(0.15)
                // The median of five, so that a burst of other work on the machine
                // does not stand for the operation.
                ->Repetitions(5)
                ->ReportAggregatesOnly(true);
        }
    }

    SummaryReporter reporter(std::move(rows),
                             isatty(fileno(stdout)) ? benchmark::ConsoleReporter::OO_ColorTabular
                                                    : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printSummary(std::cout);
    benchmark::Shutdown();
    return 0;
}

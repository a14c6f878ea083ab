#include "SummaryReporter.h"

#include "MenuData.h"

#include <cstdio>
#include <optional>
#include <thread>

namespace {
constexpr double ratioGoal = 12;
constexpr double sortingRatioGoal = 14;
constexpr double startupGoal = 1.3;

std::string milliseconds(double seconds)
{
    const double ms = seconds * 1000;
    char text[32];
    if (ms >= 100)
        std::snprintf(text, sizeof text, "%.0f ms", ms);
    else if (ms >= 10)
        std::snprintf(text, sizeof text, "%.1f ms", ms);
    else if (ms >= 1)
        std::snprintf(text, sizeof text, "%.2f ms", ms);
    else
        std::snprintf(text, sizeof text, "%.3f ms", ms);
    return text;
}

std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}
} // namespace

void SummaryReporter::ReportRuns(const std::vector<Run> &runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run &run : runs) {
        const std::string name = run.run_name.function_name;
        if (run.error_occurred) {
            m_errors[name] = run.error_message;
            continue;
        }
        // With repetitions, the median stands for the benchmark.
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
            continue;
        if (run.run_type == Run::RT_Iteration && run.repetitions > 1)
            continue;
        if (run.iterations > 0)
            m_seconds[name] = run.real_accumulated_time / double(run.iterations);
        for (const auto &[counter, value] : run.counters)
            m_counters[name][counter] = value.value;
    }
}

void SummaryReporter::printSummary(std::ostream &out) const
{
    out << "\nResults on " << std::thread::hardware_concurrency()
        << " cores; time per operation.\n\n";
    out << "| Operation |";
    for (const BenchSize &size : benchSizes)
        out << ' ' << size.name << " (" << size.commands << " / " << size.items << ") |";
    out << " large / middle | goal |\n|---|---:|---:|---:|---:|---|\n";
    auto time = [this](const std::string &name) -> std::optional<double> {
        const auto it = m_seconds.find(name);
        if (it == m_seconds.end())
            return std::nullopt;
        return it->second;
    };
    for (const Operation &op : m_operations) {
        if (!time(op.id + "/" + benchSizes[0].name) && !time(op.id + "/" + benchSizes[2].name))
            continue;
        out << "| " << op.title << " |";
        for (const BenchSize &size : benchSizes) {
            const std::string name = op.id + "/" + size.name;
            const auto t = time(name);
            out << ' ' << (t ? milliseconds(*t) : m_errors.count(name) ? "failed" : "-") << " |";
        }
        const auto middle = time(op.id + "/" + benchSizes[1].name);
        const auto large = time(op.id + "/" + benchSizes[2].name);
        const double goal = op.sorts ? sortingRatioGoal : ratioGoal;
        if (middle && large && *middle > 0) {
            const double ratio = *large / *middle;
            out << ' ' << number(ratio) << " | <= " << goal
                << (ratio <= goal ? ": met" : ": NOT met") << " |\n";
        } else {
            out << " - | <= " << goal << " |\n";
        }
    }
    for (const auto &[name, error] : m_errors)
        out << "\nFAILED " << name << ": " << error << '\n';

    bool anyStartup = false;
    for (const BenchSize &size : benchSizes)
        anyStartup |= m_counters.count(std::string("StartUp/") + size.name) > 0;
    if (!anyStartup)
        return;
    out << "\nStart-up, launch to the first window drawn with the list loaded (median of the "
           "runs):\n\n"
        << "| Size | Menuvell | minimal Qt program | ratio |\n|---|---:|---:|---:|\n";
    for (const BenchSize &size : benchSizes) {
        const auto it = m_counters.find(std::string("StartUp/") + size.name);
        if (it == m_counters.end())
            continue;
        const double editor = it->second.at("menuvell_median_s");
        const double floor = it->second.at("minimal_qt_median_s");
        const double ratio = floor > 0 ? editor / floor : 0;
        out << "| " << size.name << " | " << milliseconds(editor) << " | " << milliseconds(floor)
            << " | " << number(ratio);
        if (size.name == benchSizes[0].name)
            out << (ratio <= startupGoal ? " (goal <= 1.3: met)" : " (goal <= 1.3: NOT met)");
        out << " |\n";
    }
}

#include "SummaryReporter.h"

#include "MenuData.h"

#include <cstdio>
#include <optional>
#include <sstream>
#include <thread>

namespace {
constexpr double ratioGoal = 12;
constexpr double sortingRatioGoal = 14;
constexpr double perItemGoal = 1.5;
constexpr double openGoal = 4;
constexpr double fairOpenGoal = 2;
constexpr double startupGoal = 1.1;
constexpr double pasteGoal = 1.2;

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
    auto time = [this](const std::string &name) -> std::optional<double> {
        const auto it = m_seconds.find(name);
        if (it == m_seconds.end())
            return std::nullopt;
        return it->second;
    };
    const BenchSize &middleSize = benchSizes[1];
    const BenchSize &large = benchSizes[largeSize];
    const BenchSize &huge = benchSizes.back();

    out << "\nResults on " << std::thread::hardware_concurrency()
        << " cores; time per operation, the median of five.\n\n";
    out << "| Operation |";
    for (const BenchSize &size : benchSizes)
        out << ' ' << size.name << " (" << size.commands << " / " << size.items << ") |";
    out << ' ' << large.name << " / " << middleSize.name << " | goal | per item, " << huge.name
        << " / " << large.name << " | goal |\n|---|";
    for (size_t i = 0; i < benchSizes.size(); ++i)
        out << "---:|";
    out << "---:|---|---:|---|\n";
    for (const Operation &op : m_operations) {
        if (!time(op.id + "/" + benchSizes[0].name) && !time(op.id + "/" + large.name))
            continue;
        out << "| " << op.title << " |";
        for (const BenchSize &size : benchSizes) {
            const std::string name = op.id + "/" + size.name;
            const auto t = time(name);
            out << ' ' << (t ? milliseconds(*t) : m_errors.count(name) ? "failed" : "-") << " |";
        }
        const auto middle = time(op.id + "/" + middleSize.name);
        const auto l = time(op.id + "/" + large.name);
        const auto h = time(op.id + "/" + huge.name);
        const double goal = op.sorts ? sortingRatioGoal : ratioGoal;
        if (middle && l && *middle > 0) {
            const double ratio = *l / *middle;
            out << ' ' << number(ratio) << " | <= " << goal
                << (ratio <= goal ? ": met" : ": NOT met") << " |";
        } else {
            out << " - | <= " << goal << " |";
        }
        if (l && h && *l > 0) {
            const double ratio = (*h / huge.items) / (*l / large.items);
            out << ' ' << number(ratio) << " | <= " << number(perItemGoal)
                << (ratio <= perItemGoal ? ": met" : ": NOT met") << " |\n";
        } else {
            out << " - | <= " << number(perItemGoal) << " |\n";
        }
    }
    for (const auto &[name, error] : m_errors)
        out << "\nFAILED " << name << ": " << error << '\n';

    // One operation beside another, size by size, with the goal for their ratio
    // judged from the size judgedFrom on; no table without a pair.
    auto ratioTable
        = [&](const std::string &heading, const std::string &over, const std::string &under,
              const std::string &overColumn, const std::string &underColumn, double goal,
              const std::string &goalText, size_t judgedFrom) {
              std::ostringstream rows;
              for (const BenchSize &size : benchSizes) {
                  const auto a = time(over + size.name);
                  const auto b = time(under + size.name);
                  if (!a || !b || *b <= 0)
                      continue;
                  const double ratio = *a / *b;
                  rows << "| " << size.name << " | " << milliseconds(*a) << " | "
                       << milliseconds(*b) << " | " << number(ratio);
                  if (size_t(&size - benchSizes.data()) >= judgedFrom)
                      rows << " (goal <= " << goalText << (ratio <= goal ? ": met)" : ": NOT met)");
                  rows << " |\n";
              }
              if (rows.tellp() > 0)
                  out << "\n"
                      << heading << "\n\n| Size | " << overColumn << " | " << underColumn
                      << " | ratio |\n|---|---:|---:|---:|\n"
                      << rows.str();
          };
    ratioTable("Open beside its floor, the same file read into a minimal model under a plain "
               "tree view, in the same run:",
               "Open/", "Floor/OpenTreeView/", "Open", "floor", openGoal, "4", largeSize);
    ratioTable("Open beside the fair floor, plain Qt that decodes, recognises, resolves against "
               "the list, builds the tree and marks the rows, in the same run:",
               "Open/", "Floor/FairOpen/", "Open", "fair floor", fairOpenGoal, "2", largeSize);
    ratioTable("Paste beside Open of the same lines, in the same run:", "Paste/", "Open/", "Paste",
               "Open", pasteGoal, "1.2", 0);

    bool anyStartup = false;
    for (const BenchSize &size : benchSizes)
        anyStartup |= m_counters.count(std::string("StartUp/") + size.name) > 0;
    if (!anyStartup)
        return;
    out << "\nStart-up, launch to the first window drawn with the list loaded (median of the "
           "runs), beside an empty Qt window and a fair floor (a plain Qt program with the same "
           "menu bar, 13 toolbar pictures, a tree of ten items and a 600-row table):\n\n"
        << "| Size | Menuvell | empty window | fair floor | ratio to the fair floor |\n"
           "|---|---:|---:|---:|---:|\n";
    for (const BenchSize &size : benchSizes) {
        const auto it = m_counters.find(std::string("StartUp/") + size.name);
        if (it == m_counters.end())
            continue;
        const double editor = it->second.at("menuvell_median_s");
        const double empty = it->second.at("minimal_qt_median_s");
        const double fair = it->second.at("fair_floor_median_s");
        const double ratio = fair > 0 ? editor / fair : 0;
        out << "| " << size.name << " | " << milliseconds(editor) << " | " << milliseconds(empty)
            << " | " << milliseconds(fair) << " | " << number(ratio);
        if (size.name == benchSizes[0].name)
            out << (ratio <= startupGoal ? " (goal <= 1.1: met)" : " (goal <= 1.1: NOT met)");
        out << " |\n";
    }
}

#pragma once

#include <benchmark/benchmark.h>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The console report, and after it, in Markdown: a table of every operation at
// each size with its growth against its goals, Open beside its floors, the
// start-up figures beside the empty window's and the fair floor's, the peak
// memory beside the floors', every operation beside the figures of an earlier
// build, and the goals judged in one list.
class SummaryReporter : public benchmark::ConsoleReporter
{
public:
    struct Operation
    {
        std::string id;
        std::string title;
        bool sorts;
    };

    // baseline: the figures to compare with, lines of a benchmark's name, a tab
    // and its seconds, and where the figure is the median of several runs, a
    // tab and how far they spread (the slowest over the fastest); "#" begins
    // a remark. figures: where this run's go in the same form.
    SummaryReporter(std::vector<Operation> operations, OutputOptions options, std::string baseline,
                    std::string figures);

    void ReportRuns(const std::vector<Run> &runs) override;
    void printSummary(std::ostream &out);

private:
    std::optional<double> time(const std::string &name) const;
    std::optional<double> counter(const std::string &name, const std::string &counter) const;
    // "met" or "NOT met"; with a goal's text, also kept for the list of goals.
    std::string judge(double value, double limit, const std::string &goal = {});
    void printOperations(std::ostream &out);
    void printFloors(std::ostream &out);
    void printStartup(std::ostream &out);
    void printMemory(std::ostream &out);
    void printBaseline(std::ostream &out);
    void printGoals(std::ostream &out) const;
    void writeFigures() const;

    std::vector<Operation> m_operations;
    std::string m_baselinePath;
    std::string m_figuresPath;
    struct Before
    {
        double seconds = 0;
        double spread = 1;
    };
    std::map<std::string, Before> m_baseline;
    std::vector<std::string> m_baselineRemarks;
    std::string m_loadBefore;
    // Seconds per run, by benchmark name ("Open/large").
    std::map<std::string, double> m_seconds;
    std::map<std::string, std::map<std::string, double>> m_counters;
    std::map<std::string, std::string> m_errors;
    // Every goal judged while the tables were printed: its text and whether it was met.
    std::vector<std::pair<std::string, bool>> m_goals;
};

#pragma once

#include <benchmark/benchmark.h>
#include <map>
#include <ostream>
#include <string>
#include <vector>

// The console report, and after it a table of every operation at the three
// sizes with the large / middle ratio against its goal, the start-up figures
// beside the minimal Qt program's, in Markdown.
class SummaryReporter : public benchmark::ConsoleReporter
{
public:
    struct Operation
    {
        std::string id;
        std::string title;
        bool sorts;
    };

    SummaryReporter(std::vector<Operation> operations, OutputOptions options)
        : ConsoleReporter(options)
        , m_operations(std::move(operations))
    {
    }

    void ReportRuns(const std::vector<Run> &runs) override;
    void printSummary(std::ostream &out) const;

private:
    std::vector<Operation> m_operations;
    // Seconds per run, by benchmark name ("Open/large").
    std::map<std::string, double> m_seconds;
    std::map<std::string, std::map<std::string, double>> m_counters;
    std::map<std::string, std::string> m_errors;
};

#pragma once

#include <benchmark/benchmark.h>
#include <map>
#include <ostream>
#include <string>
#include <vector>

// The console report, and after it, in Markdown, a table of every operation at
// each size with its growth against its goals, Open beside its floor, and the
// start-up figures beside the empty window's and the fair floor's.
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

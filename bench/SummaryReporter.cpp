/*
 * Collects the results of a benchmark run and prints them as Markdown tables, judged against fixed
 * goals. The constructor reads the earlier figures, ReportRuns() then fills maps of seconds,
 * counters and errors keyed by benchmark name, and printSummary() reads those maps once the runs
 * are over. The sections find their figures by building names such as an operation's id, a slash
 * and a size, so a change of name elsewhere makes a row disappear without an error. Judged goals
 * gather in one shared list, which is printed after the tables.
 */
#include "SummaryReporter.h"

#include "Memory.h"
#include "MenuData.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

namespace {
// Upper limits for ratios, and a ratio equal to its limit still meets it. The limits for Open,
// start-up and memory are also written out as words in the goal texts further down, so a change
// here needs the same change there.
constexpr double ratioGoal = 12;
constexpr double sortingRatioGoal = 14;
constexpr double perItemGoal = 1.5;
constexpr double openGoal = 4;
constexpr double fairOpenGoal = 2;
constexpr double startupGoal = 1.1;
constexpr double pasteGoal = 1.2;
constexpr double memoryGoal = 1.3;
constexpr double baselineGoal = 1.1;
constexpr double bigEditHistoryGoal = 1.5;
constexpr double screenReaderGoal = 2;

// The operations run on the menus of both kinds of captions, the realistic
// ones under the same name with this after it.
const std::string realistic = "Realistic";

// Takes seconds and keeps about three significant digits by dropping decimals as the value grows:
// 0.25 gives "250 ms", 0.0123 gives "12.3 ms" and 0.0005 gives "0.500 ms".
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

// Takes kilobytes of 1024 bytes: 1536 gives "1.5 MB".
std::string megabytes(double kb)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", kb / 1024);
    return text;
}

// The machine's load averages over 1, 5 and 15 minutes, as the kernel gives them.
std::string loadAverage()
{
    // Where this file does not exist or does not start with three numbers, the summary says
    // "unknown" and goes on.
    std::ifstream file("/proc/loadavg");
    double one = 0, five = 0, fifteen = 0;
    if (!(file >> one >> five >> fifteen))
        return "unknown";
    char text[64];
    std::snprintf(text, sizeof text, "%.1f, %.1f, %.1f", one, five, fifteen);
    return text;
}
} // namespace

// The load average is taken here, so the reporter must be created before the benchmarks run for it
// to be the load before them. A baseline file that cannot be opened gives no lines, and the
// baseline stays empty.
SummaryReporter::SummaryReporter(std::vector<Operation> operations, OutputOptions options,
                                 std::string baseline, std::string figures)
    : ConsoleReporter(options)
    , m_operations(std::move(operations))
    , m_baselinePath(std::move(baseline))
    , m_figuresPath(std::move(figures))
    , m_loadBefore(loadAverage())
{
    std::ifstream file(m_baselinePath);
    for (std::string line; std::getline(file, line);) {
        if (line.empty())
            continue;
        if (line[0] == '#') {
            // Leading hashes and spaces are cut off, so "# two cores" is kept as "two cores". A
            // line with nothing else on it is dropped.
            const size_t text = line.find_first_not_of("# ");
            if (text != std::string::npos)
                m_baselineRemarks.push_back(line.substr(text));
            continue;
        }
        std::istringstream fields(line);
        std::string name;
        Before before;
        // A line is a name, a tab, the seconds and then the spread. Only the tab ends the name, so
        // a name may contain spaces. Lines without readable seconds are ignored, and a later line
        // with the same name replaces the earlier one.
        if (std::getline(fields, name, '\t') && fields >> before.seconds) {
            // May be absent: a line that ends after the seconds leaves the spread at its initial
            // value.
            fields >> before.spread;
            m_baseline[name] = before;
        }
    }
}

void SummaryReporter::ReportRuns(const std::vector<Run> &runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run &run : runs) {
        // The function name leaves out what the library appends for settings such as iterations or
        // manual time, so it is the plain registered name that the tables look up.
        const std::string name = run.run_name.function_name;
        // A failed run gives a message and no time. The tables can then tell "failed" from a
        // benchmark that was not run.
        if (run.error_occurred) {
            m_errors[name] = run.error_message;
            continue;
        }
        // With repetitions, the median stands for the benchmark.
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
            continue;
        if (run.run_type == Run::RT_Iteration && run.repetitions > 1)
            continue;
        // The accumulated time covers all the iterations, so it is divided to give seconds for
        // one.
        if (run.iterations > 0)
            m_seconds[name] = run.real_accumulated_time / double(run.iterations);
        for (const auto &[counter, value] : run.counters)
            m_counters[name][counter] = value.value;
    }
}

// Seconds for one iteration, or nothing when the benchmark was filtered out or failed. Callers
// leave out the row or print a dash, so a partial run still gives a summary.
std::optional<double> SummaryReporter::time(const std::string &name) const
{
    const auto it = m_seconds.find(name);
    if (it == m_seconds.end())
        return std::nullopt;
    return it->second;
}

std::optional<double> SummaryReporter::counter(const std::string &name,
                                               const std::string &counter) const
{
    const auto it = m_counters.find(name);
    if (it == m_counters.end())
        return std::nullopt;
    const auto value = it->second.find(counter);
    if (value == it->second.end())
        return std::nullopt;
    return value->second;
}

// Besides returning the word for the table cell, this adds the goal to the final list when it has
// a text. With the goal "Open within 4 times" and the value 3.5, the list gets "Open within 4
// times: 3.50" as met. An empty text judges the cell alone.
std::string SummaryReporter::judge(double value, double limit, const std::string &goal)
{
    const bool met = value <= limit;
    if (!goal.empty())
        m_goals.emplace_back(goal + ": " + number(value), met);
    return met ? "met" : "NOT met";
}

// The sections add to the list of goals as they print, so printGoals() has to come after them.
// Call this once, after the last run: the list is not cleared, and a second call would add each
// goal again.
void SummaryReporter::printSummary(std::ostream &out)
{
    out << "\nResults on " << std::thread::hardware_concurrency()
        << " cores, the machine's load average (1, 5, 15 minutes) " << m_loadBefore
        << " before the run and " << loadAverage()
        << " after it; time per operation, the median of five.\n\n";
    printOperations(out);
    printFloors(out);
    printStartup(out);
    printMemory(out);
    printBaseline(out);
    printGoals(out);
    writeFigures();
}

void SummaryReporter::printOperations(std::ostream &out)
{
    // Growth is measured from the second size to the large one, and again from the large one to
    // the last. The order of benchSizes therefore matters.
    const BenchSize &middleSize = benchSizes[1];
    const BenchSize &large = benchSizes[largeSize];
    const BenchSize &huge = benchSizes.back();
    out << "| Operation |";
    for (const BenchSize &size : benchSizes)
        out << ' ' << size.name << " (" << size.commands << " / " << size.items << ") |";
    out << ' ' << large.name << " / " << middleSize.name << " | goal | per item, " << huge.name
        << " / " << large.name << " | goal |\n|---|";
    for (size_t i = 0; i < benchSizes.size(); ++i)
        out << "---:|";
    out << "---:|---|---:|---|\n";
    std::string perItemMisses;
    double worstPerItem = 0;
    for (const Operation &op : m_operations) {
        // An operation with no time at both the first and the large size gets no row. If it failed
        // there, its message still appears below the table.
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
        // Sorting operations get the looser limit because their work grows somewhat faster than
        // the data.
        const double goal = op.sorts ? sortingRatioGoal : ratioGoal;
        if (middle && l && *middle > 0) {
            const double ratio = *l / *middle;
            out << ' ' << number(ratio) << " | <= " << goal << ": " << judge(ratio, goal) << " |";
        } else {
            out << " - | <= " << goal << " |";
        }
        if (l && h && *l > 0) {
            // Time for one item at the last size over time for one item at the large size, so 1
            // means linear growth. If 1000 items took 10 ms and 10000 took 120 ms, this is 0.012 /
            // 0.010 = 1.2, which is within 1.5.
            const double ratio = (*h / huge.items) / (*l / large.items);
            out << ' ' << number(ratio) << " | <= " << number(perItemGoal) << ": "
                << judge(ratio, perItemGoal) << " |\n";
            worstPerItem = std::max(worstPerItem, ratio);
            // Misses are gathered into one text, so that the list of goals gets a single entry for
            // all the operations and not one for each.
            if (ratio > perItemGoal)
                perItemMisses
                    += (perItemMisses.empty() ? "" : "; ") + op.title + " " + number(ratio);
        } else {
            out << " - | <= " << number(perItemGoal) << " |\n";
        }
    }
    // Covers every benchmark that failed, also those that are not in this table.
    for (const auto &[name, error] : m_errors)
        out << "\nFAILED " << name << ": " << error << '\n';
    // Above zero only when at least one operation had both sizes to compare; otherwise nothing was
    // judged and no goal is listed.
    if (worstPerItem > 0)
        m_goals.emplace_back(
            "Per item at " + std::string(huge.name) + " within " + number(perItemGoal)
                + " times per item at " + large.name + ", every operation"
                + (perItemMisses.empty() ? "" : " (over it: " + perItemMisses + ")"),
            perItemMisses.empty());
}

void SummaryReporter::printFloors(std::ostream &out)
{
    // One operation beside another, size by size, with the goal for their ratio
    // judged from the size judgedFrom on, and named in the list of goals where
    // goalName is given; no table without a pair.
    auto ratioTable = [&](const std::string &heading, const std::string &over,
                          const std::string &under, const std::string &overColumn,
                          const std::string &underColumn, double goal, size_t judgedFrom,
                          const std::string &goalName) {
        // The rows are written aside first, so that the heading is printed only if there is one.
        // Sizes where either time is missing, or the lower one is zero, are passed over.
        std::ostringstream rows;
        for (const BenchSize &size : benchSizes) {
            const auto a = time(over + size.name);
            const auto b = time(under + size.name);
            if (!a || !b || *b <= 0)
                continue;
            const double ratio = *a / *b;
            rows << "| " << size.name << " | " << milliseconds(*a) << " | " << milliseconds(*b)
                 << " | " << number(ratio);
            // The place of the size in benchSizes, worked out from its address. This needs the
            // loop to take sizes by reference; a copy would have an address outside the array.
            // Smaller sizes show their ratio without a verdict.
            if (size_t(&size - benchSizes.data()) >= judgedFrom)
                rows << " (goal <= " << number(goal) << ": "
                     << judge(ratio, goal, goalName.empty() ? "" : goalName + " at " + size.name)
                     << ")";
            rows << " |\n";
        }
        // The position is still 0 when no row was written.
        if (rows.tellp() > 0)
            out << "\n"
                << heading << "\n\n| Size | " << overColumn << " | " << underColumn
                << " | ratio |\n|---|---:|---:|---:|\n"
                << rows.str();
    };
    // The first round uses the plain names, such as "Open/", and the second the realistic ones,
    // such as "OpenRealistic/". Each gives its own tables and its own goals.
    for (const std::string &set : {std::string(), realistic}) {
        const std::string on = set.empty() ? "" : ", on the realistic captions";
        ratioTable("Open beside its floor, the same file read into a minimal model under a plain "
                   "tree view, in the same run"
                       + on + ":",
                   "Open" + set + "/", "Floor/OpenTreeView" + set + "/", "Open", "floor", openGoal,
                   largeSize, "Open within 4 times Floor/OpenTreeView" + on);
        ratioTable("Open beside the fair floor, plain Qt that decodes, recognises, resolves "
                   "against the list, builds the tree and marks the rows, in the same run"
                       + on + ":",
                   "Open" + set + "/", "Floor/FairOpen" + set + "/", "Open", "fair floor",
                   fairOpenGoal, largeSize, "Open within 2 times Floor/FairOpen" + on);
    }
    // Judged from the first size on. With no goal name the verdict stands in the table only and
    // does not reach the final list.
    ratioTable("Paste beside Open of the same lines, in the same run:", "Paste/", "Open/", "Paste",
               "Open", pasteGoal, 0, "");
    // The big edits' undo and redo beside the edit itself, and each, and Open,
    // with the accessibility bridge on beside the same with it off.
    for (const auto &[edit, what] : {std::pair{"Open", "Open"}, std::pair{"Paste", "Paste"},
                                     std::pair{"DeleteWholeMenu", "Delete of the whole menu"}}) {
        // The empty step is the edit itself, which is compared only with its own run under the
        // bridge. Undo and Redo are compared with the edit as well.
        for (const std::string step : {"", "Undo", "Redo"}) {
            // Open is not an edit to be undone, so it has no Undo or Redo to look up.
            if (!step.empty() && std::string(edit) == "Open")
                continue;
            const std::string named = step.empty() ? what : step + " of " + what;
            if (!step.empty())
                ratioTable(
                    named + " beside the " + what + " itself, in the same run:", edit + step + "/",
                    edit + std::string("/"), step, what, bigEditHistoryGoal, largeSize,
                    named + " within " + number(bigEditHistoryGoal) + " times the edit");
            // For Paste and Undo this compares "PasteUndoScreenReader/" with "PasteUndo/" at each
            // size. The suffix has to match the one that WithScreenReader::id() adds.
            ratioTable(named
                           + " with the accessibility bridge on and a tool listening, beside "
                             "the same with it off, in the same run:",
                       edit + step + "ScreenReader/", edit + step + "/", "bridge on", "off",
                       screenReaderGoal, largeSize,
                       named + " with the bridge on within " + number(screenReaderGoal)
                           + " times it off");
        }
    }
}

// Uses the counters that startUp() sets, not the benchmark's own time, because only the counters
// hold all three programs. A benchmark stopped by a failed launch leaves no counters here and so
// no row.
void SummaryReporter::printStartup(std::ostream &out)
{
    std::ostringstream rows;
    for (const auto &[prefix, platform] :
         {std::pair{"StartUp/", "offscreen"}, std::pair{"StartUpXcb/", "xcb (Xvfb)"}}) {
        for (const BenchSize &size : benchSizes) {
            const std::string name = prefix + std::string(size.name);
            const auto editor = counter(name, "menuvell_median_s");
            const auto empty = counter(name, "minimal_qt_median_s");
            const auto fair = counter(name, "fair_floor_median_s");
            if (!editor || !empty || !fair || *fair <= 0)
                continue;
            // Taken against the fair floor; the empty window is shown for comparison and is not
            // judged.
            const double ratio = *editor / *fair;
            rows << "| " << size.name << " | " << platform << " | " << milliseconds(*editor)
                 << " | " << milliseconds(*empty) << " | " << milliseconds(*fair) << " | "
                 << number(ratio);
            // The fair floor's table has the typical size's rows.
            if (&size == &benchSizes[0])
                rows << " (goal <= " << number(startupGoal) << ": "
                     << judge(ratio, startupGoal,
                              std::string("Start-up within 1.1 times the fair floor's, ")
                                  + platform)
                     << ")";
            rows << " |\n";
        }
    }
    if (rows.tellp() > 0)
        out << "\nStart-up, launch to the first window drawn with the list loaded (median of the "
               "runs), beside an empty Qt window and a fair floor (a plain Qt program with the "
               "same menu bar, 13 toolbar pictures, window icon and window size, a tree of ten "
               "items and the same Totalcmd.inc read into a table):\n\n"
            << "| Size | platform | Menuvell | empty window | fair floor | ratio to the fair "
               "floor |\n|---|---|---:|---:|---:|---:|\n"
            << rows.str();
}

// All figures are counters of one benchmark, in kilobytes, named by a probe's id and a size, as in
// "editor/" and the size's name.
void SummaryReporter::printMemory(std::ostream &out)
{
    const std::string name = "PeakMemory";
    const BenchSize &middle = benchSizes[1];
    const BenchSize &large = benchSizes[largeSize];
    // The fair floor at the large size is what every row is divided by, so without it the whole
    // section is left out.
    const auto fair = counter(name, std::string("fair/") + large.name);
    if (!fair || *fair <= 0)
        return;
    out << "\nPeak memory, each a process of its own (the median of five), and the bytes an "
           "item from the "
        << middle.name << " size to the " << large.name
        << " one (an item: one item of the menu and one command of the list):\n\n| | "
        << middle.name << " | " << large.name << " | bytes an item | " << large.name
        << " / fair floor |\n|---|---:|---:|---:|---:|\n";
    for (const MemoryProbe &probe : memoryProbes) {
        const auto m = counter(name, std::string(probe.id) + "/" + middle.name);
        const auto l = counter(name, std::string(probe.id) + "/" + large.name);
        if (!m || !l)
            continue;
        // Both sides are from the large size; the middle one serves only for the bytes an item.
        const double ratio = *l / *fair;
        char perItem[32];
        // The difference between two sizes cancels what a process needs whatever its data. If the
        // large size took 2048 KB more for 10000 more items, that is 2048 * 1024 / 10000, printed
        // as 210.
        std::snprintf(perItem, sizeof perItem, "%.0f",
                      (*l - *m) * 1024 / double(large.items - middle.items));
        out << "| " << probe.title << " | " << megabytes(*m) << " | " << megabytes(*l) << " | "
            << perItem << " | " << number(ratio);
        // Only the editor has a memory goal; the other probes are there to compare it with.
        if (std::string(probe.id) == "editor")
            out << " (goal <= " << number(memoryGoal) << ": "
                << judge(ratio, memoryGoal,
                         "Peak memory with the list loaded and the menu open within 1.3 times "
                         "the fair floor's")
                << ")";
        out << " |\n";
    }
    if (const auto everything = counter(name, "operations"))
        out << "\nWith every operation above run once on one window at the " << large.name
            << " size (each Paste, every undo step and the preview included): "
            << megabytes(*everything) << ".";
    if (const auto history = counter(name, "history"))
        out << " A history of " << historyEdits
            << " edits (add, Move Up or Down, Delete of a menu) at that size holds "
            << megabytes(*history) << ".";
    out << '\n';
}

// Compares the large and the last size with the earlier figures, and adds one goal for all the
// operations together.
void SummaryReporter::printBaseline(std::ostream &out)
{
    if (m_baseline.empty())
        return;
    const BenchSize &large = benchSizes[largeSize];
    const BenchSize &huge = benchSizes.back();
    std::ostringstream rows;
    // Over the goal by more than the baseline's own runs spread, and within that.
    std::string beyondSpread;
    // Both lists count as misses. They are kept apart so that a reader can tell a likely slowdown
    // from one that the earlier runs' own variation could explain.
    std::string withinSpread;
    for (const Operation &op : m_operations) {
        std::ostringstream row;
        bool any = false;
        for (const BenchSize *size : {&large, &huge}) {
            const std::string name = op.id + "/" + size->name;
            const auto before = m_baseline.find(name);
            const auto now = time(name);
            // Three dashes fill the three columns of this size, so that the other size's figures
            // stay under their headings.
            if (before == m_baseline.end() || !now || before->second.seconds <= 0) {
                row << " - | - | - |";
                continue;
            }
            any = true;
            const double ratio = *now / before->second.seconds;
            const double spread = before->second.spread;
            row << ' ' << milliseconds(before->second.seconds) << " (" << number(spread) << ") | "
                << milliseconds(*now) << " | " << number(ratio) << " ("
                << judge(ratio, baselineGoal) << ") |";
            if (ratio <= baselineGoal)
                continue;
            // With a spread of 1.2 the line lies at 1.1 * 1.2 = 1.32: a ratio of 1.25 goes within
            // the spread and 1.40 beyond it.
            std::string &list = ratio > baselineGoal * spread ? beyondSpread : withinSpread;
            list += (list.empty() ? "" : "; ") + op.title + " at " + size->name + " "
                + number(ratio);
        }
        // A row appears when at least one of the two sizes could be compared.
        if (any)
            rows << "| " << op.title << " |" << row.str() << '\n';
    }
    out << "\nEvery operation beside the figures in bench/baseline.tsv, taken before, with how "
           "far the runs that gave them spread (the slowest over the fastest):\n\n";
    for (const std::string &remark : m_baselineRemarks)
        out << "> " << remark << '\n';
    out << "\n| Operation | " << large.name << ", before (spread) | now | ratio | " << huge.name
        << ", before (spread) | now | ratio |\n|---|---:|---:|---:|---:|---:|---:|\n"
        << rows.str();
    std::string goal = "No operation slower than before by more than " + number(baselineGoal);
    if (!beyondSpread.empty())
        goal += "; over it by more than the baseline's runs spread: " + beyondSpread;
    if (!withinSpread.empty())
        goal += "; over it, but within that spread: " + withinSpread;
    // One operation over the limit is enough to miss the goal, even if it stays within the spread.
    m_goals.emplace_back(goal, beyondSpread.empty() && withinSpread.empty());
}

// Keeps the order in which the sections added their goals, and prints nothing when nothing was
// judged.
void SummaryReporter::printGoals(std::ostream &out) const
{
    if (m_goals.empty())
        return;
    out << "\nThe goals of this run:\n\n";
    for (const auto &[goal, met] : m_goals)
        out << "- " << (met ? "met: " : "NOT met: ") << goal << '\n';
}

// Writes each name, a tab and the seconds under a remark line, a form the constructor can read
// back as a baseline. There is no spread column, since one run does not give it. An empty path
// means that no file is wanted.
void SummaryReporter::writeFigures() const
{
    if (m_figuresPath.empty())
        return;
    std::ofstream file(m_figuresPath);
    file << "# " << std::thread::hardware_concurrency() << " cores, load average " << m_loadBefore
         << " before the run\n";
    for (const auto &[name, seconds] : m_seconds)
        file << name << '\t' << seconds << '\n';
}

#pragma once

#include <array>

// The edits whose history the memory benchmark weighs.
inline constexpr int historyEdits = 1000;

// What the memory benchmark weighs at the middle and the large size, each a
// process of its own (menuvell_bench_memory with the id and the size): the
// editor and the floors it is compared with.
struct MemoryProbe
{
    const char *id;
    const char *title;
};
inline constexpr std::array<MemoryProbe, 4> memoryProbes{{
    {"editor", "Menuvell, the list loaded and the menu opened"},
    {"editor-realistic", "Menuvell, the same on the realistic captions"},
    {"fair", "fair floor, the same list and menu in plain Qt"},
    {"floor", "bare floor, the same files in minimal models under plain views"},
}};

// Registers PeakMemory: every probe at both sizes in turns, five times, their
// medians in kB as counters named "<id>/<size>"; then, once, the peak after
// every operation ran ("operations") and what a history of historyEdits edits
// holds ("history").
void registerMemoryBenchmark();

#pragma once

// Registers the start-up benchmarks: whole processes timed from launch to their
// first window drawn, the editor with each size's command list loaded beside a
// minimal Qt Widgets program, in turns within one benchmark.
void registerStartupBenchmarks();

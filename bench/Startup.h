#pragma once

// Registers the start-up benchmarks: whole processes timed from launch to their
// first window drawn, the editor with each size's command list loaded beside a
// minimal Qt Widgets program and the fair floor, in turns within one
// benchmark: StartUp/<size> on the offscreen platform and, where there is a
// display, StartUpXcb/<size> on X11.
void registerStartupBenchmarks();

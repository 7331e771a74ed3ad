#pragma once
// Where a thread that works beside the main thread runs. Some kernels start a new thread on the CPU of the
// thread that made it and leave it there for its first tens of milliseconds, so that the two take turns on
// one CPU instead of running side by side: a thread started for the start-up's few milliseconds must be moved
// off it, and by its starter, since a thread that moves itself first waits for its turn on the starter's CPU.

#include <thread>
#include <utility>

namespace thornmere {

// The CPU the calling thread runs on now, or -1 when the system does not say.
int CurrentCpu();

// Lets thread run on every CPU it may use but cpu. Nothing changes when cpu is not one of them or is the only
// one.
void KeepThreadOffCpu(std::thread& thread, int cpu);

// A new thread running work off the CPU that the calling thread runs on now, from its first turn on: the
// caller moves it as it starts it (a thread that moved itself would wait about 2 ms at a program's start).
template <class Work> std::thread ThreadOffCallersCpu(Work work) {
    const int cpu = CurrentCpu();
    std::thread thread(std::move(work));
    KeepThreadOffCpu(thread, cpu);
    return thread;
}

} // namespace thornmere

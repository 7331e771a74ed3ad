#pragma once
// Where a thread that works beside the main thread runs. Some kernels start a new thread on the CPU of the
// thread that made it and leave it there for its first tens of milliseconds, so that the two take turns on
// one CPU instead of running side by side: a thread started for the start-up's few milliseconds must move off
// itself.

#include <utility>

namespace thornmere {

// The CPU the calling thread runs on now, or -1 when the system does not say.
int CurrentCpu();

// Lets the calling thread run on every CPU it may use but cpu. Nothing changes when cpu is not one of them or
// is the only one.
void KeepOffCpu(int cpu);

// work, to be run by another thread (a new one or a pool's) off the CPU that the calling thread runs on now.
template <class Work> auto OffCallersCpu(Work work) {
    return [work = std::move(work), cpu = CurrentCpu()]() mutable {
        KeepOffCpu(cpu);
        return work();
    };
}

} // namespace thornmere

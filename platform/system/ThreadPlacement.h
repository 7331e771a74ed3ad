#pragma once
// Where a thread that works beside the main thread runs. Some kernels start a new thread on the CPU of the
// thread that made it and leave it there for its first tens of milliseconds, so that the two take turns on
// one CPU instead of running side by side: a thread started for the start-up's few milliseconds must move off
// itself.

#include <memory>
#include <thread>
#include <utility>

namespace thornmere {

// The CPU the calling thread runs on now, or -1 when the system does not say.
int CurrentCpu();

// Lets the calling thread run on every CPU it may use but cpu. Nothing changes when cpu is not one of them or
// is the only one.
void KeepOffCpu(int cpu);

// For as long as it lives, the calling thread keeps off cpu (KeepOffCpu); then it may run where it could
// before, so that a pool's thread does not lose a CPU with every work it is given.
class OffCpu {
  public:
    explicit OffCpu(int cpu);
    ~OffCpu();
    OffCpu(const OffCpu&) = delete;
    OffCpu& operator=(const OffCpu&) = delete;

  private:
    struct Allowed;
    std::unique_ptr<Allowed> before_; // none when nothing changed
};

// work, to be run by another thread (a new one or a pool's) off the CPU that the calling thread runs on now.
template <class Work> auto OffCallersCpu(Work work) {
    return [work = std::move(work), cpu = CurrentCpu()]() mutable {
        const OffCpu off(cpu);
        return work();
    };
}

// Lets thread run on every CPU it may use but cpu, as KeepOffCpu does for the calling thread.
void KeepThreadOffCpu(std::thread& thread, int cpu);

// A new thread running work off the CPU that the calling thread runs on now, from its first turn on: the
// caller moves it as it starts it. A thread that moves itself first waits for its turn on the caller's CPU
// while the caller runs on (about 2 ms at a program's start).
template <class Work> std::thread ThreadOffCallersCpu(Work work) {
    const int cpu = CurrentCpu();
    std::thread thread(std::move(work));
    KeepThreadOffCpu(thread, cpu);
    return thread;
}

} // namespace thornmere

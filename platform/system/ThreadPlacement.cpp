#include "ThreadPlacement.h"

#include <pthread.h>
#include <sched.h>

namespace thornmere {

namespace {

// The CPUs the calling thread may use, or none when the system does not say.
bool AllowedCpus(cpu_set_t& allowed) {
    CPU_ZERO(&allowed);
    return sched_getaffinity(0, sizeof allowed, &allowed) == 0;
}

// All of allowed but cpu, where that leaves a CPU and is not allowed itself; whether that changed anything.
bool LessCpu(cpu_set_t& allowed, int cpu) {
    if (cpu < 0 || cpu >= CPU_SETSIZE || !CPU_ISSET(cpu, &allowed) || CPU_COUNT(&allowed) < 2) return false;
    CPU_CLR(cpu, &allowed);
    return true;
}

// Lets the calling thread, allowed as it is, run on all of allowed but cpu; whether that changed anything.
bool KeepOff(cpu_set_t allowed, int cpu) {
    if (!LessCpu(allowed, cpu)) return false;
    (void)sched_setaffinity(0, sizeof allowed, &allowed);
    return true;
}

} // namespace

struct OffCpu::Allowed {
    cpu_set_t cpus;
};

int CurrentCpu() {
    return sched_getcpu();
}

void KeepOffCpu(int cpu) {
    cpu_set_t allowed;
    if (AllowedCpus(allowed)) (void)KeepOff(allowed, cpu);
}

void KeepThreadOffCpu(std::thread& thread, int cpu) {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (pthread_getaffinity_np(thread.native_handle(), sizeof allowed, &allowed) == 0 &&
        LessCpu(allowed, cpu))
        (void)pthread_setaffinity_np(thread.native_handle(), sizeof allowed, &allowed);
}

OffCpu::OffCpu(int cpu) {
    auto before = std::make_unique<Allowed>();
    if (AllowedCpus(before->cpus) && KeepOff(before->cpus, cpu)) before_ = std::move(before);
}

OffCpu::~OffCpu() {
    if (before_) (void)sched_setaffinity(0, sizeof before_->cpus, &before_->cpus);
}

} // namespace thornmere

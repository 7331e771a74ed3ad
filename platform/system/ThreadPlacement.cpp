#include "ThreadPlacement.h"

#include <pthread.h>
#include <sched.h>

namespace thornmere {

namespace {

// All of allowed but cpu, where that leaves a CPU and is not allowed itself; whether that changed anything.
bool LessCpu(cpu_set_t& allowed, int cpu) {
    if (cpu < 0 || cpu >= CPU_SETSIZE || !CPU_ISSET(cpu, &allowed) || CPU_COUNT(&allowed) < 2) return false;
    CPU_CLR(cpu, &allowed);
    return true;
}

} // namespace

int CurrentCpu() {
    return sched_getcpu();
}

void KeepThreadOffCpu(std::thread& thread, int cpu) {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (pthread_getaffinity_np(thread.native_handle(), sizeof allowed, &allowed) == 0 &&
        LessCpu(allowed, cpu))
        (void)pthread_setaffinity_np(thread.native_handle(), sizeof allowed, &allowed);
}

} // namespace thornmere

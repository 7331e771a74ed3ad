#include "ThreadPlacement.h"

#include <sched.h>

namespace thornmere {

int CurrentCpu() {
    return sched_getcpu();
}

void KeepOffCpu(int cpu) {
    if (cpu < 0 || cpu >= CPU_SETSIZE) return;
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
    if (!CPU_ISSET(cpu, &allowed) || CPU_COUNT(&allowed) < 2) return;
    CPU_CLR(cpu, &allowed);
    (void)sched_setaffinity(0, sizeof allowed, &allowed);
}

} // namespace thornmere

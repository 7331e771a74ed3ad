#include "ThreadPlacement.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <sched.h>
#include <thread>
#include <vector>

namespace thornmere {
namespace {

std::vector<int> CpusOf(const cpu_set_t& set) {
    std::vector<int> cpus;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &set)) cpus.push_back(cpu);
    return cpus;
}

// The CPUs the calling thread may run on now.
std::vector<int> CallersCpus() {
    cpu_set_t now;
    CPU_ZERO(&now);
    EXPECT_EQ(sched_getaffinity(0, sizeof now, &now), 0);
    return CpusOf(now);
}

cpu_set_t SetOf(const std::vector<int>& cpus) {
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int cpu : cpus) CPU_SET(cpu, &set);
    return set;
}

// The CPUs a new thread may run on after it was given allowed and its starter kept it off cpu.
std::vector<int> AllowedAfter(const std::vector<int>& allowed, int cpu, int* runsOn = nullptr) {
    std::promise<void> placed;
    std::promise<void> moved;
    std::vector<int> after;
    std::thread thread([&, go = moved.get_future()]() mutable {
        const cpu_set_t set = SetOf(allowed);
        EXPECT_EQ(sched_setaffinity(0, sizeof set, &set), 0);
        placed.set_value();
        go.wait();
        after = CallersCpus();
        if (runsOn != nullptr) *runsOn = CurrentCpu();
    });
    placed.get_future().wait();
    KeepThreadOffCpu(thread, cpu);
    moved.set_value();
    thread.join();
    return after;
}

TEST(ThreadPlacementTest, AThreadKeepsOffTheCpuOfTheThreadThatStartedItWhenItMayRunElsewhere) {
    const std::vector<int> cpus = CallersCpus();
    if (cpus.size() < 2) GTEST_SKIP() << "this machine lets the test run on one CPU only";
    const int first = cpus[0];
    const int second = cpus[1];
    const std::vector<int> others(cpus.begin() + 1, cpus.end());

    const struct {
        const char* what;
        std::vector<int> allowed;
        int cpu;
        std::vector<int> expected;
    } cases[] = {
        {"every CPU but the starter's", cpus, first, others},
        {"the other of two", {first, second}, second, {first}},
        {"the only CPU it may use", {first}, first, {first}},
        {"a CPU it may not use anyway", {second}, first, {second}},
        {"no CPU named", cpus, -1, cpus},
        {"a CPU beyond any set", cpus, CPU_SETSIZE, cpus},
    };
    for (const auto& row : cases) {
        int runsOn = -1;
        EXPECT_EQ(AllowedAfter(row.allowed, row.cpu, &runsOn), row.expected) << row.what;
        EXPECT_NE(std::find(row.expected.begin(), row.expected.end(), runsOn), row.expected.end())
            << row.what << ": the thread runs on " << runsOn << " at once";
    }
}

// A thread started off the caller's CPU is kept off it by the caller, before it does anything itself: it runs
// elsewhere from its first turn.
TEST(ThreadPlacementTest, AThreadStartedOffTheCallersCpuIsMovedByTheCaller) {
    const std::vector<int> cpus = CallersCpus();
    if (cpus.size() < 2) GTEST_SKIP() << "this machine lets the test run on one CPU only";

    // The caller may run on two CPUs; the new thread, which may run where the caller may, waits until the
    // caller has started it, so that whatever moved it was the caller.
    const cpu_set_t two = SetOf({cpus[0], cpus[1]});
    ASSERT_EQ(sched_setaffinity(0, sizeof two, &two), 0);
    std::promise<void> started;
    std::vector<int> allowed;
    int runsOn = -1;
    std::thread thread = ThreadOffCallersCpu([&, go = started.get_future()]() mutable {
        go.wait();
        allowed = CallersCpus();
        runsOn = CurrentCpu();
    });
    started.set_value();
    thread.join();
    const cpu_set_t mine = SetOf(cpus);
    ASSERT_EQ(sched_setaffinity(0, sizeof mine, &mine), 0);

    // The caller may have moved between the two since; the thread was left the one it was not on.
    ASSERT_EQ(allowed.size(), 1U);
    EXPECT_TRUE(allowed[0] == cpus[0] || allowed[0] == cpus[1]) << allowed[0];
    EXPECT_EQ(runsOn, allowed[0]);
}

// Work set aside gives its result to whoever asks, as often as asked, waiting for it; an owner that goes, or
// that takes other work, first waits for the thread, so that no work outlives what it uses.
TEST(ThreadPlacementTest, WorkAsideGivesItsResultAndIsWaitedForWhenItsOwnerGoesOrTakesOtherWork) {
    using namespace std::chrono_literals;
    std::atomic<int> ended{0};
    const auto slowly = [&ended](int result) {
        return [&ended, result] {
            std::this_thread::sleep_for(30ms);
            ++ended;
            return result;
        };
    };
    {
        WorkAside<int> work;
        EXPECT_FALSE(work.Started());
        work = WorkAside<int>(slowly(7));
        EXPECT_TRUE(work.Started());
        EXPECT_EQ(work.Get(), 7);
        EXPECT_EQ(work.Get(), 7);
        work = WorkAside<int>(slowly(8)); // taken at once, never asked for
        work = WorkAside<int>(slowly(9));
        EXPECT_GE(ended.load(), 2); // the second, and perhaps already the third
    }
    EXPECT_EQ(ended.load(), 3);
}

TEST(ThreadPlacementTest, TheCurrentCpuIsOneTheThreadMayRunOn) {
    const std::vector<int> mine = CallersCpus();
    const int cpu = CurrentCpu();
    ASSERT_GE(cpu, 0);
    EXPECT_NE(std::find(mine.begin(), mine.end(), cpu), mine.end());
}

} // namespace
} // namespace thornmere

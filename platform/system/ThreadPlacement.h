#pragma once
// Where a thread that works beside the main thread runs. Some kernels start a new thread on the CPU of the
// thread that made it and leave it there for its first tens of milliseconds, so that the two take turns on
// one CPU instead of running side by side: a thread started for the start-up's few milliseconds must be moved
// off it, and by its starter, since a thread that moves itself first waits for its turn on the starter's CPU.

#include <future>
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

// A result worked out on a thread of its own, started off the calling thread's CPU as ThreadOffCallersCpu
// starts it. Asking for the result waits for it; the thread is joined when its owner goes. The work, and what
// it holds, is kept with the result until then: work that holds large data lets it go itself.
template <class Result> class WorkAside {
  public:
    WorkAside() = default;
    template <class Work> explicit WorkAside(Work work) {
        std::packaged_task<Result()> task(std::move(work));
        result_ = task.get_future().share();
        thread_ = ThreadOffCallersCpu(std::move(task));
    }
    WorkAside(WorkAside&&) noexcept = default;
    WorkAside& operator=(WorkAside&& other) noexcept {
        Join();
        result_ = std::move(other.result_);
        thread_ = std::move(other.thread_);
        return *this;
    }
    WorkAside(const WorkAside&) = delete;
    WorkAside& operator=(const WorkAside&) = delete;
    ~WorkAside() { Join(); }

    // False until work was given.
    [[nodiscard]] bool Started() const { return result_.valid(); }
    // Waits for the work; only when Started.
    [[nodiscard]] const Result& Get() const { return result_.get(); }

  private:
    void Join() {
        if (thread_.joinable()) thread_.join();
    }

    std::shared_future<Result> result_;
    std::thread thread_;
};

} // namespace thornmere

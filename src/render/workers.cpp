#include "render/workers.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace chinup {
namespace {

/// Each keeps fonts of its own for the screen on show, and more than this gain little.
constexpr unsigned mostThreads = 8;

/// The threads last for the run, since setting up text on a new one is slow.
class Workers {
public:
    Workers() {
        for (unsigned n = std::min(std::thread::hardware_concurrency(), mostThreads); n > 1; --n) {
            threads_.emplace_back([this](std::stop_token stop) { serve(stop); });
        }
    }

    void run(size_t count, const std::function<void(size_t)>& job) {
        std::unique_lock lock(mutex_);
        job_ = &job;
        next_ = 0;
        count_ = unfinished_ = count;
        posted_.notify_all();
        takeJobs(lock);
        finished_.wait(lock, [&] { return unfinished_ == 0; });
    }

    void onEach(const std::function<void()>& chore) {
        std::unique_lock lock(mutex_);
        chore_ = &chore;
        ++rounds_;
        unfinished_ = threads_.size();
        posted_.notify_all();
        lock.unlock();
        chore();
        lock.lock();
        finished_.wait(lock, [&] { return unfinished_ == 0; });
    }

private:
    void serve(std::stop_token stop) {
        std::unique_lock lock(mutex_);
        long round = 0;  // Of chores, the last done here.
        while (posted_.wait(lock, stop, [&] { return next_ < count_ || round != rounds_; })) {
            if (std::exchange(round, rounds_) != rounds_) doUnlocked(lock, [&] { (*chore_)(); });
            takeJobs(lock);
        }
    }

    void takeJobs(std::unique_lock<std::mutex>& lock) {
        while (next_ < count_) {
            const size_t index = next_++;
            doUnlocked(lock, [&] { (*job_)(index); });
        }
    }

    /// One of the unfinished pieces of work, while others take theirs.
    void doUnlocked(std::unique_lock<std::mutex>& lock, const auto& work) {
        lock.unlock();
        work();
        lock.lock();
        if (--unfinished_ == 0) finished_.notify_one();
    }

    std::mutex mutex_;
    std::condition_variable_any posted_;
    std::condition_variable finished_;
    const std::function<void(size_t)>* job_ = nullptr;
    size_t next_ = 0, count_ = 0, unfinished_ = 0;
    const std::function<void()>* chore_ = nullptr;
    long rounds_ = 0;
    std::vector<std::jthread> threads_;  // Last, so that they stop before the rest goes.
};

Workers& workers() {
    static Workers workers;
    return workers;
}

}  // namespace

void inParallel(size_t count, const std::function<void(size_t)>& job) {
    if (count == 1) job(0);
    if (count <= 1) return;
    workers().run(count, job);
}

void onEachThread(const std::function<void()>& chore) { workers().onEach(chore); }

}  // namespace chinup

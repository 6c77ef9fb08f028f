#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <future>

/// Work that runs once, on whichever thread comes to it first: a pool thread, or the thread that
/// needs the result and would rather do the work itself than wait for a thread to begin it.
template <typename Result>
class OnceTask {
public:
    explicit OnceTask(std::function<Result()> work)
        : work(std::move(work)), result(promise.get_future())
    {
    }

    /// Does the work, unless another thread has begun it.
    void run()
    {
        if (isTaken.exchange(true))
            return;
        try {
            promise.set_value(work());
        } catch (...) {
            promise.set_exception(std::current_exception());
        }
        work = {}; // What it holds goes now, not with the last owner of the task.
    }

    bool isDone() const
    {
        return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    /// The result, once: does the work here if no thread has begun it, else waits for it.
    Result take()
    {
        run();
        return result.get();
    }

private:
    std::atomic_bool isTaken = false;
    std::function<Result()> work;
    std::promise<Result> promise;
    std::future<Result> result;
};

#pragma once
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace seki::standins {

// The thread on which a stand-in SDK calls the app back, as a real SDK calls
// from its own threads. Tasks run one at a time, in order of their due time,
// tasks due at the same time in the order they were posted. Tasks still
// waiting when the worker is destroyed are dropped, as at the app's exit.
class CallbackWorker {
public:
    CallbackWorker();
    ~CallbackWorker();
    CallbackWorker(const CallbackWorker&) = delete;
    CallbackWorker& operator=(const CallbackWorker&) = delete;

    void Post(std::function<void()> task, std::chrono::milliseconds delay = {});
    // Blocks until no task is waiting or running, including tasks posted by
    // tasks. Never call it from a task.
    void WaitUntilIdle();

private:
    using Clock = std::chrono::steady_clock;
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::multimap<Clock::time_point, std::function<void()>> tasks_;
    bool running_task_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace seki::standins

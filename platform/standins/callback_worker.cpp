/*
 * Runs posted tasks on one thread from a multimap sorted by due time, with mutex_ guarding the map
 * and both flags. Post and the destructor wake the loop through wake_, and the loop reports an
 * empty queue through idle_.
 */
#include "platform/standins/callback_worker.h"

#include <utility>

namespace seki::standins {

CallbackWorker::CallbackWorker() : thread_([this] { Run(); }) {}

CallbackWorker::~CallbackWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void CallbackWorker::Post(std::function<void()> task, std::chrono::milliseconds delay) {
    {
        std::lock_guard lock(mutex_);
        tasks_.emplace(Clock::now() + delay, std::move(task));
    }
    wake_.notify_all();
}

void CallbackWorker::WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return tasks_.empty() && !running_task_; });
}

void CallbackWorker::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (tasks_.empty()) {
            wake_.wait(lock);
            continue;
        }
        auto next = tasks_.begin();
        if (next->first > Clock::now()) {
            // An earlier task posted meanwhile ends this wait, and the loop then picks the first
            // task afresh.
            wake_.wait_until(lock, next->first);
            continue;
        }
        auto task = std::move(next->second);
        tasks_.erase(next);
        running_task_ = true;
        // The task runs unlocked so that it can post further tasks without deadlock.
        lock.unlock();
        task();
        // Frees the captures before the worker can count as idle.
        task = nullptr;
        lock.lock();
        running_task_ = false;
        if (tasks_.empty()) idle_.notify_all();
    }
    tasks_.clear();
    idle_.notify_all();
}

}  // namespace seki::standins

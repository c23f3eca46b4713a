#pragma once
#include <functional>
#include <mutex>
#include <utility>

namespace seki::standins {

// Tells the screen layer that what a stand-in presents has changed. Notify()
// may come from any thread and must be called with no lock of the caller held,
// since the listener may read the stand-in's state at once.
class ChangeNotifier {
public:
    void Set(std::function<void()> listener) {
        std::lock_guard lock(mutex_);
        listener_ = std::move(listener);
    }
    void Notify() {
        std::function<void()> listener;
        {
            std::lock_guard lock(mutex_);
            listener = listener_;
        }
        if (listener) listener();
    }

private:
    std::mutex mutex_;
    std::function<void()> listener_;
};

}  // namespace seki::standins

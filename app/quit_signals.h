#pragma once
#include <QObject>
#include <QSocketNotifier>
#include <memory>

namespace seki::qt {

// Ends the event loop when the process is asked to end (SIGTERM, as at the
// end of a desktop session, or SIGINT), so that the app ends as when its
// window closes and leaves no socket behind. One per process.
class QuitSignals : public QObject {
    Q_OBJECT
public:
    QuitSignals();
    ~QuitSignals() override;
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

private:
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace seki::qt

/*
 * Turns SIGTERM and SIGINT into an ordinary end of the event loop: the handler writes a byte to a
 * pipe, and a notifier on the other end drains it and exits with 0.
 */
#include "app/quit_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>

namespace seki::qt {
namespace {

// The handler may only write to a pipe; the event loop reads its other end.
int g_pipe[2] = {-1, -1};

void OnSignal(int) {
    const char byte = 1;
    (void)!::write(g_pipe[1], &byte, 1);
}

}  // namespace

QuitSignals::QuitSignals() {
    // Non-blocking ends keep the handler from stalling on a full pipe and let the drain loop stop
    // at an empty one.
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(g_pipe[0], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [] {
        char byte;
        while (::read(g_pipe[0], &byte, 1) > 0) {
        }
        QCoreApplication::exit(0);
    });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT}) ::sigaction(signal, &action, nullptr);
}

QuitSignals::~QuitSignals() {
    // The handlers go first, so that a late signal does not write to a closed pipe.
    for (const int signal : {SIGTERM, SIGINT}) ::signal(signal, SIG_DFL);
    notifier_.reset();
    for (int& end : g_pipe) {
        if (end >= 0) ::close(end);
        end = -1;
    }
}

}  // namespace seki::qt

/*
 * Checks that QtLog passes its lines to Qt's message handler with the right level and unbroken
 * text, also when four threads write at once. A handler that appends to a shared vector under a
 * mutex is installed for the writing, and the vector is read only after the threads have been
 * joined.
 */
#include <gtest/gtest.h>
#include <QString>
#include <QtGlobal>
#include <mutex>
#include <thread>
#include <vector>

#include "app/qt_log.h"

namespace seki::qt {
namespace {

std::mutex captured_mutex;
std::vector<std::pair<QtMsgType, QString>> captured;

void Capture(QtMsgType type, const QMessageLogContext&, const QString& message) {
    std::lock_guard lock(captured_mutex);
    captured.emplace_back(type, message);
}

// The log's lines reach Qt's message handler at info and critical level,
// from any thread, each line whole.
TEST(QtLog, InfoAndErrorLinesReachQtsHandlerFromAnyThread) {
    captured.clear();
    const QtMessageHandler previous = qInstallMessageHandler(Capture);
    QtLog log;
    log.Info("Loading banner ad.");
    log.Error("Interstitial ad is not ready yet.");
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&log] {
            for (int i = 0; i < 100; ++i) log.Info("from a worker");
        });
    for (auto& thread : threads) thread.join();
    // Restored before the checks, because a failing ASSERT returns at once and would leave Capture
    // installed.
    qInstallMessageHandler(previous);

    // 2 lines from this thread and 4 * 100 from the workers.
    ASSERT_EQ(captured.size(), 402u);
    EXPECT_EQ(captured[0], std::make_pair(QtInfoMsg, QString("Loading banner ad.")));
    EXPECT_EQ(captured[1], std::make_pair(QtCriticalMsg, QString("Interstitial ad is not ready yet.")));
    for (std::size_t i = 2; i < captured.size(); ++i) EXPECT_EQ(captured[i].second, "from a worker");
}

}  // namespace
}  // namespace seki::qt

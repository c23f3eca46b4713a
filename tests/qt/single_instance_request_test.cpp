#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

#include "app/single_instance.h"
#include "platform/memory/in_memory_engine.h"

namespace seki::qt::testing {
namespace {

// A later start's paths reach the running app whole, whatever they hold,
// before it is asked to come to the front.
TEST(SingleInstanceRequest, HandsOverEveryPathThenAsksToComeToTheFront) {
    QTemporaryDir folder;
    memory::RecordingLog log;
    SingleInstance running(folder.path(), log);
    ASSERT_EQ(running.Take(), SingleInstance::Claim::Owner);
    QSignalSpy paths(&running, &SingleInstance::pathsHandedOver);
    QSignalSpy front(&running, &SingleInstance::activationRequested);

    const QStringList handed = {"/home/me/problems/a b.sgf", "line\nbreak%20.sgf", QString::fromUtf8("詰碁/一.sgf")};
    SingleInstance later(folder.path(), log);
    later.HandOver(handed);
    ASSERT_EQ(later.Take(std::chrono::milliseconds(0)), SingleInstance::Claim::HandedOver) << later.Why().toStdString();
    ASSERT_TRUE(front.wait(2000));
    ASSERT_EQ(paths.count(), 1);
    EXPECT_EQ(paths.at(0).at(0).toStringList(), handed);
    EXPECT_EQ(log.Lines(), std::vector<memory::RecordingLog::Line>{});
}

}  // namespace
}  // namespace seki::qt::testing

/*
 * Plays a running app and a later start with two instances over one temporary folder. The first
 * must take ownership before the second tries, so that the second hands its paths over and the
 * first's signal delivers them.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

#include "app/single_instance.h"
#include "platform/memory/in_memory_engine.h"

namespace seki::qt::testing {
namespace {

// A later start's paths reach the running app whole with its call to the front.
TEST(SingleInstanceRequest, HandsOverEveryPathThenAsksToComeToTheFront) {
    QTemporaryDir folder;
    memory::RecordingLog log;
    SingleInstance running(folder.path(), log);
    ASSERT_EQ(running.Take(), SingleInstance::Claim::Owner);
    QSignalSpy front(&running, &SingleInstance::activationRequested);

    // A space, a literal %20 and Japanese characters: encoding or decoding a path once too often
    // would change one of them.
    const QStringList handed = {"/home/me/problems/a b.sgf", "/home/me/%20.sgf", QString::fromUtf8("/詰碁/一.sgf")};
    SingleInstance later(folder.path(), log);
    ASSERT_EQ(later.Take(std::chrono::milliseconds(0), handed + QStringList{"/a line\nbreak.sgf"}),
              SingleInstance::Claim::HandedOver)
        << later.Why().toStdString();
    ASSERT_TRUE(front.wait(2000));
    ASSERT_EQ(front.count(), 1);
    EXPECT_EQ(front.at(0).at(0).toStringList(), handed) << "a path the request cannot carry is left out";
    EXPECT_EQ(log.Lines(), std::vector<memory::RecordingLog::Line>{});
}

}  // namespace
}  // namespace seki::qt::testing

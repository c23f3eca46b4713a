/*
 * Tests that the sound switch and the sound-effect objects follow the stored Sound value. Each
 * case builds a fresh ShellApp, opens a screen on it and compares the recorded show and hide
 * events or the objects' visibility. Starting values go in through Store, which goes round the
 * write recorder, so a recorded write can come only from the screen under test. Where the events
 * of a later step are compared, they are cleared just before it.
 */
#include <gtest/gtest.h>

#include "tests/shell/shell_app.h"

namespace seki::testing {
namespace {

// The first start event belongs to the start alone and the rest repeat in every frame, so
// start_events must hold at least one entry.
struct SwitchCase {
    int sound;  // -1: never written
    std::vector<std::string> start_events;
};

TEST(SoundOnOff, StartShowsAudioSoundThenFollowsTheSettingInOrder) {
    const std::vector<SwitchCase> cases = {
        {-1,
         {"show SoundOnOff.AudioSound", "hide SoundOnOff.SoundEffect", "hide SoundOnOff.AudioOff",
          "show SoundOnOff.AudioOn"}},
        {0,
         {"show SoundOnOff.AudioSound", "hide SoundOnOff.SoundEffect", "hide SoundOnOff.AudioOff",
          "show SoundOnOff.AudioOn"}},
        {1,
         {"show SoundOnOff.AudioSound", "show SoundOnOff.SoundEffect", "show SoundOnOff.AudioOff",
          "hide SoundOnOff.AudioOn"}},
        {2, {"show SoundOnOff.AudioSound"}},
    };
    for (const auto& c : cases) {
        ShellApp shell;
        // With -1 the key stays unwritten, and the case expects the same events as a stored 0.
        if (c.sound >= 0) shell.Store({kSoundKey}, c.sound);
        shell.app.OpenAlone("SoundOnOff");
        EXPECT_EQ(shell.app.Events(), c.start_events) << c.sound;
        shell.app.ClearEvents();
        shell.app.Frame();
        // For the value 2 this leaves an empty list: a frame must then touch nothing.
        const std::vector<std::string> frame_events(c.start_events.begin() + 1, c.start_events.end());
        EXPECT_EQ(shell.app.Events(), frame_events) << c.sound << ": every frame refreshes the switch";
    }
}

struct ButtonCase {
    std::string operation;
    int stored;
    std::vector<std::string> events;
    bool sound_effect_next_frame;
};

TEST(SoundOnOff, ButtonsWriteAtOnceAndLeaveTheSoundEffectToTheNextFrame) {
    const std::vector<ButtonCase> cases = {
        {"SoundOn", 1, {"hide SoundOnOff.AudioOn", "show SoundOnOff.AudioOff"}, true},
        {"SoundOff", 0, {"show SoundOnOff.AudioOn", "hide SoundOnOff.AudioOff"}, false},
    };
    for (const auto& c : cases) {
        ShellApp shell;
        // Starts from the opposite value, 0 for SoundOn and 1 for SoundOff, so the button has
        // something to change.
        shell.Store({kSoundKey}, 1 - c.stored);
        shell.app.DefineScreen("Settings", {"SoundOnOff", "SoundSensing"});
        shell.app.Open("Settings");
        shell.app.ClearEvents();

        shell.app.Run("SoundOnOff", c.operation);
        EXPECT_EQ(shell.preferences.writes, std::vector<std::string>{"Sound=" + std::to_string(c.stored)});
        // The comparison is exact, so a SoundEffect event sent by the button itself would fail
        // here.
        EXPECT_EQ(shell.app.Events(), c.events) << c.operation;

        shell.app.Frame();
        EXPECT_EQ(shell.app.Object("SoundOnOff.SoundEffect").visible(), c.sound_effect_next_frame);
        EXPECT_EQ(shell.app.Object("SoundSensing.SoundEffect").visible(), c.sound_effect_next_frame);
    }
}

TEST(SoundOnOff, AnOddValueKeepsTheLayoutsVisibility) {
    ShellApp shell;
    shell.Store({kSoundKey}, 2);
    // AudioSound is shown at start whatever the value, while AudioOff must stay hidden because 2
    // drives neither way.
    shell.app.HideInLayout("SoundOnOff.AudioOff");
    shell.app.HideInLayout("SoundOnOff.AudioSound");
    shell.app.OpenAlone("SoundOnOff");
    shell.app.Frame();
    EXPECT_TRUE(shell.app.Object("SoundOnOff.AudioSound").visible());
    EXPECT_TRUE(shell.app.Object("SoundOnOff.AudioOn").visible());
    EXPECT_FALSE(shell.app.Object("SoundOnOff.AudioOff").visible());
    EXPECT_TRUE(shell.app.Object("SoundOnOff.SoundEffect").visible());
}

TEST(SoundSensing, BothNamesApplyTheSoundRuleAtStartAndInEveryFrame) {
    for (const std::string name : {"SoundSensing", "ADPage"}) {
        ShellApp shell;
        shell.app.OpenAlone(name);
        const std::string object = name + ".SoundEffect";
        EXPECT_EQ(shell.app.Events(), std::vector<std::string>{"hide " + object}) << "nothing stored reads as off";

        // The repeated 1 expects a second show event although the object is already visible, and 2
        // expects none.
        const std::vector<std::pair<int, std::string>> frames = {{1, "show "}, {1, "show "}, {2, ""}, {0, "hide "}};
        for (const auto& [sound, event] : frames) {
            shell.Store({kSoundKey}, sound);
            shell.app.ClearEvents();
            shell.app.Frame();
            const auto expected = event.empty() ? std::vector<std::string>{} : std::vector<std::string>{event + object};
            EXPECT_EQ(shell.app.Events(), expected) << name << " Sound=" << sound;
        }
    }
}

}  // namespace
}  // namespace seki::testing

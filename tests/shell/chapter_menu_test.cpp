/*
 * Checks the chapter menus, which show a mark for each solved problem and a line with the count. A
 * menu reads the store again in every frame, so the tests change stored values, run a frame and
 * compare the objects or the recorded events. Its Reset writes only to the store, and the next
 * frame's refresh brings marks and line up to date.
 */
#include <gtest/gtest.h>

#include "tests/shell/shell_app.h"
#include "tests/support/chapter_facts.h"

namespace seki::testing {
namespace {

// The first mark has no number, so the suffix equals the zero-based index from the second on: Ok,
// Ok1, Ok2.
std::string MarkName(const std::string& menu, std::size_t i) {
    return menu + ".Ok" + (i == 0 ? "" : std::to_string(i));
}

TEST(ChapterMenu, EveryChapterHasItsMenuWithTheLabelAndOneMarkPerProblem) {
    ShellApp shell;
    for (const Chapter& chapter : Chapters()) {
        auto menu = CreateBehaviour(chapter.menu, shell.app.services());
        ASSERT_NE(menu, nullptr) << chapter.menu;
        const auto fields = menu->Fields();
        // One more than the problems, because the count label comes first. It also shifts the
        // marks: problem i belongs to field i + 1.
        ASSERT_EQ(fields.size(), chapter.problems.size() + 1) << chapter.menu;
        EXPECT_EQ(fields[0].name, "CountSub");
        EXPECT_EQ(fields[0].kind, Behaviour::FieldKind::Label);
        for (std::size_t i = 0; i < chapter.problems.size(); ++i)
            EXPECT_EQ(chapter.menu + "." + fields[i + 1].name, MarkName(chapter.menu, i));
        EXPECT_EQ(menu->Operations(), std::vector<std::string>{"Reset"});
        EXPECT_EQ(menu->NamedOperations(), std::vector<std::string>{"MANU_ACTION_GotoPage"});
    }
}

struct StartCase {
    std::string menu;
    std::vector<std::string> solved;
    std::string line;
};

TEST(ChapterMenu, FirstRefreshShowsTheStoredStateInProblemOrder) {
    const std::vector<StartCase> cases = {
        {"AMain", {}, "Complete : 0/" + SizeOf('A')},
        {"SA", {}, "Complete : 0/" + SizeOf('S')},
        {"TA", KeysOf('T'), "Complete : " + SizeOf('T') + "/" + SizeOf('T')},
        {"BA", {"baa"}, "Complete : 1/" + SizeOf('B')},
        {"XA", {"xab", "xaj"}, "Complete : 2/" + SizeOf('X')},
    };
    for (const auto& c : cases) {
        ShellApp shell;
        shell.Store(c.solved, 1);
        shell.app.OpenAlone(c.menu);
        const Chapter& chapter = *FindChapterByMenu(c.menu);
        // The expected events are built in the order a refresh must produce them: one show or hide
        // per problem, in chapter order, and the count line last.
        std::vector<std::string> expected;
        for (std::size_t i = 0; i < chapter.problems.size(); ++i) {
            const bool solved = shell.preferences.Read(chapter.problems[i].key) == 1;
            expected.push_back((solved ? "show " : "hide ") + MarkName(c.menu, i));
        }
        expected.push_back("text " + c.menu + ".CountSub=" + c.line);
        EXPECT_EQ(shell.app.Events(), expected) << c.menu;
    }
}

// The second frame must repeat all its events although nothing changed, so the menu keeps no
// record of what it showed before.
TEST(ChapterMenu, RefreshesEveryFrameAndSetsTheLineEvenWhenUnchanged) {
    ShellApp shell;
    shell.app.OpenAlone("SA");
    shell.app.ClearEvents();
    shell.app.Frame();
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < FindChapter('S')->problems.size(); ++i)
        expected.push_back("hide SA.Ok" + (i == 0 ? std::string() : std::to_string(i)));
    expected.push_back("text SA.CountSub=Complete : 0/" + SizeOf('S'));
    EXPECT_EQ(shell.app.Events(), expected);
    shell.Store({"sac"}, 1);
    shell.app.Frame();
    // sac is the third problem of its chapter, index 2, hence Ok2.
    EXPECT_TRUE(shell.app.Object("SA.Ok2").visible());
    EXPECT_EQ(shell.app.Object("SA.CountSub").text(), "Complete : 1/" + SizeOf('S'));
}

TEST(ChapterMenu, AValueOtherThanZeroOrOneLeavesMarkAndCounterAsTheyWere) {
    ShellApp shell;
    // Has to come before the screen is opened, since it changes the look the mark starts with. Ok
    // stays visible and Ok1 hidden, so the test can tell a mark left alone from one that was set.
    shell.app.HideInLayout("BA.Ok1");
    shell.Store({"baa"}, 2);
    shell.Store({"bab"}, 2);
    shell.app.OpenAlone("BA");
    // At the first refresh: the layout's visibility and a counter of 0.
    EXPECT_TRUE(shell.app.Object("BA.Ok").visible());
    EXPECT_FALSE(shell.app.Object("BA.Ok1").visible());
    EXPECT_EQ(shell.app.Object("BA.CountSub").text(), "Complete : 0/" + SizeOf('B'));
    // Visibility alone would not reveal a mark set to the state it already had, so the events are
    // searched as well.
    for (const auto& event : shell.app.Events()) {
        EXPECT_NE(event, "show BA.Ok");
        EXPECT_NE(event, "hide BA.Ok");
        EXPECT_NE(event, "show BA.Ok1");
        EXPECT_NE(event, "hide BA.Ok1");
    }

    // Later: a solved problem whose key turns to 2 keeps its mark and still counts.
    shell.Store({"bab"}, 1);
    // This frame lets the menu see the 1. Without it the key would go from 2 to 2 in the menu's
    // eyes, and there would be no mark or count to keep.
    shell.app.Frame();
    shell.Store({"bab"}, 2);
    shell.app.Frame();
    EXPECT_TRUE(shell.app.Object("BA.Ok1").visible());
    EXPECT_EQ(shell.app.Object("BA.CountSub").text(), "Complete : 1/" + SizeOf('B'));
}

TEST(ChapterMenu, ResetWritesZeroUnderExactlyTheChaptersKeysAndLeavesTheLookToTheNextFrame) {
    ShellApp shell;
    const auto g_keys = KeysOf('G');
    shell.Store({"gaa", "gac", "gaj"}, 1);
    shell.Store({"gab"}, 2);
    shell.Store({"faa", "haj"}, 1);
    shell.Store({kSoundKey}, 1);
    shell.app.OpenAlone("GA");
    shell.app.ClearEvents();
    shell.app.Run("GA", "Reset");

    std::vector<std::string> zeros;
    // Every key of the chapter is written, in problem order, including those that were never
    // solved and gab, which holds 2.
    for (const auto& key : g_keys) zeros.push_back(key + "=0");
    EXPECT_EQ(shell.preferences.writes, zeros);
    EXPECT_EQ(shell.preferences.Read("faa"), 1);
    // The keys from the chapters before and after G, and the sound setting, must come through
    // untouched.
    EXPECT_EQ(shell.preferences.Read("haj"), 1);
    EXPECT_EQ(shell.preferences.Read(kSoundKey), 1);
    EXPECT_TRUE(shell.app.Events().empty());
    EXPECT_TRUE(shell.app.Object("GA.Ok").visible());
    // Still the count from before the reset: gaa, gac and gaj hold 1, while the 2 under gab does
    // not count.
    EXPECT_EQ(shell.app.Object("GA.CountSub").text(), "Complete : 3/" + SizeOf('G'));

    shell.app.Frame();
    for (std::size_t i = 0; i < g_keys.size(); ++i) EXPECT_FALSE(shell.app.Object(MarkName("GA", i)).visible()) << i;
    EXPECT_EQ(shell.app.Object("GA.CountSub").text(), "Complete : 0/" + SizeOf('G'));
}

}  // namespace
}  // namespace seki::testing

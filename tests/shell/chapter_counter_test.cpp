/*
 * Checks the labels that show how many problems of a chapter are solved. Stored values are
 * prepared first, then a counter is opened, because it reads them once at its start and shows
 * either "solved/size" or "All clear". Later changes to the store reach the label only when its
 * screen is loaded again.
 */
#include <gtest/gtest.h>

#include "tests/shell/shell_app.h"
#include "tests/support/chapter_facts.h"

namespace seki::testing {
namespace {

TEST(ChapterCounter, CountersFollowTheTablesChapterOrder) {
    // The position in this string gives the counter's number: X is ClearText1, A is ClearText2 and
    // T is ClearText21. Chapter X comes first although its letter sorts last.
    const std::string order = "XABCDEFGHIJKLMNOPQRST";
    ShellApp shell;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::string name = "ClearText" + std::to_string(i + 1);
        EXPECT_EQ(FindChapterByCounter(name)->letter, order[i]) << name;
        auto counter = CreateBehaviour(name, shell.app.services());
        ASSERT_NE(counter, nullptr) << name;
        ASSERT_EQ(counter->Fields().size(), 1u);
        EXPECT_EQ(counter->Fields()[0].name, "CountSub");
        EXPECT_TRUE(counter->Operations().empty());
    }
    // The 21 chapters end at ClearText21, so the next number must create nothing.
    EXPECT_EQ(CreateBehaviour("ClearText22", shell.app.services()), nullptr);
}

// The keys in solved are stored as 1 and those in twos as 2. Only the first group may count
// towards text.
struct CountCase {
    std::string counter;
    std::vector<std::string> solved;
    std::vector<std::string> twos;
    std::string text;
};

TEST(ChapterCounter, CountsOnceAtStart) {
    // Leaves one problem of chapter A out so that its key can hold 2 instead: the count then stays
    // one short of the size and "All clear" must not appear.
    std::vector<std::string> all_a_but_last = KeysOf('A');
    all_a_but_last.pop_back();
    const std::vector<CountCase> cases = {
        {"ClearText2", {}, {}, "0/" + SizeOf('A')},
        {"ClearText1", {}, {}, "0/" + SizeOf('X')},
        {"ClearText20", {}, {}, "0/" + SizeOf('S')},
        {"ClearText21", KeysOf('T'), {}, "All clear"},
        {"ClearText21", {"taa", "tab", "tac", "tad", "taf"}, {}, "5/" + SizeOf('T')},
        {"ClearText2", all_a_but_last, {KeysOf('A').back()}, std::to_string(all_a_but_last.size()) + "/" + SizeOf('A')},
        {"ClearText1", {"xaa", "xaj"}, {"xab"}, "2/" + SizeOf('X')},
    };
    for (const auto& c : cases) {
        ShellApp shell;
        shell.Store(c.solved, 1);
        shell.Store(c.twos, 2);
        shell.app.OpenAlone(c.counter);
        EXPECT_EQ(shell.app.Object(c.counter + ".CountSub").text(), c.text) << c.counter << " " << c.text;
    }
}

TEST(ChapterCounter, AllClearReplacesTheFullCountInTheSameStep) {
    ShellApp shell;
    shell.Store(KeysOf('S'), 1);
    shell.app.OpenAlone("ClearText20");
    // The full count is written first and then overwritten, so both texts appear in the events
    // although a player sees only the last.
    EXPECT_EQ(shell.app.Events(),
              (std::vector<std::string>{"text ClearText20.CountSub=" + SizeOf('S') + "/" + SizeOf('S'),
                                        "text ClearText20.CountSub=All clear"}));
}

TEST(ChapterCounter, DoesNothingAfterStart) {
    ShellApp shell;
    shell.app.OpenAlone("ClearText2");
    shell.app.ClearEvents();
    shell.Store({"aaa"}, 1);
    shell.app.Frame();
    EXPECT_TRUE(shell.app.Events().empty());
    EXPECT_EQ(shell.app.Object("ClearText2.CountSub").text(), "0/" + SizeOf('A'));
}

TEST(ChapterCounter, AChapterResetShowsOnTheNextLoadOfTheMainScreenAndNowhereElse) {
    ShellApp shell;
    shell.Store(KeysOf('K'), 1);
    shell.Store({"aaa", "aab", "aac"}, 1);
    shell.app.DefineScreen("Main", {"ClearText2", "ClearText12", "MainButton"});
    shell.app.DefineScreen("K menu", {"KA"});
    shell.app.Open("Main");
    EXPECT_EQ(shell.app.Object("ClearText12.CountSub").text(), "All clear");

    shell.app.Run("MainButton", "MANU_ACTION_GotoPage", "K menu");
    // GotoPage only asks for the screen. The load happens at the end of this frame, so KA exists
    // from here on and can be reset.
    shell.app.Frame();
    shell.app.Run("KA", "Reset");
    shell.app.Run("KA", "MANU_ACTION_GotoPage", "Main");
    shell.app.Frame();

    ASSERT_EQ(shell.app.director().CurrentName(), "Main");
    EXPECT_EQ(shell.app.Object("ClearText12.CountSub").text(), "0/" + SizeOf('K'));
    // Chapter A's three solved problems survive the reset of chapter K.
    EXPECT_EQ(shell.app.Object("ClearText2.CountSub").text(), "3/" + SizeOf('A'));
}

}  // namespace
}  // namespace seki::testing

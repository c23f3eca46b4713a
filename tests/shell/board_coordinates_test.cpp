/*
 * Checks the coordinates setting from both sides: what a newly opened screen makes of the stored
 * value, and what the two switch operations write and show. Each case opens the BoardCoordinates
 * behaviour alone in a ShellApp and looks at its Coordinates object and at the recorded preference
 * writes.
 */
#include <gtest/gtest.h>

#include "tests/shell/shell_app.h"

namespace seki::testing {
namespace {

TEST(BoardCoordinates, ShownAtStartOnlyWhenTheSettingIsExactlyOne) {
    const std::vector<std::pair<int, bool>> cases = {{-1, false}, {0, false}, {1, true}, {2, false}};
    for (const auto& [stored, shown] : cases) {
        ShellApp shell;
        // -1 stands for a key that was never stored. Values put in by Store do not appear in
        // writes, so the list shows only what the app wrote.
        if (stored >= 0) shell.Store({kCoordinatesKey}, stored);
        shell.app.OpenAlone("BoardCoordinates");
        EXPECT_EQ(shell.app.Object("BoardCoordinates.Coordinates").visible(), shown) << stored;
        EXPECT_TRUE(shell.preferences.writes.empty()) << "reading writes nothing";
    }
}

TEST(BoardCoordinates, TheSwitchWritesAtOnceAndTheNextScreenFollows) {
    ShellApp shell;
    shell.app.OpenAlone("BoardCoordinates");
    shell.app.Run("BoardCoordinates", "CoordinatesOn");
    EXPECT_TRUE(shell.app.Object("BoardCoordinates.Coordinates").visible());
    // Opening again starts a new screen, which can know the state only from the stored setting.
    shell.app.OpenAlone("BoardCoordinates");
    EXPECT_TRUE(shell.app.Object("BoardCoordinates.Coordinates").visible()) << "a screen opened later";
    shell.app.Run("BoardCoordinates", "CoordinatesOff");
    EXPECT_FALSE(shell.app.Object("BoardCoordinates.Coordinates").visible());
    EXPECT_EQ(shell.preferences.writes, (std::vector<std::string>{"Coordinates=1", "Coordinates=0"}));
}

}  // namespace
}  // namespace seki::testing

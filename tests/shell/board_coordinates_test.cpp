/*
 * Opens the coordinates screen over a real SQLite store and checks both directions: the stored
 * setting decides what is visible at start, and the switch changes visibility and setting
 * together. Each test case builds its own ShellApp with a fresh folder, so no setting carries
 * over.
 */
#include <gtest/gtest.h>

#include "tests/shell/shell_app.h"

namespace seki::testing {
namespace {

TEST(BoardCoordinates, ShownAtStartOnlyWhenTheSettingIsOn) {
    // Just the exact text "on" shows the coordinates; "1" and "On" count as off. A null entry
    // writes nothing, so the Read below must still give nullopt.
    const std::vector<std::pair<const char*, bool>> cases = {
        {nullptr, false}, {"off", false}, {"on", true}, {"1", false}, {"On", false}};
    for (const auto& [stored, shown] : cases) {
        ShellApp shell;
        if (stored) shell.stored.Settings().Write(setting::kCoordinates, stored);
        shell.app.OpenAlone("BoardCoordinates");
        EXPECT_EQ(shell.app.Object("BoardCoordinates.Coordinates").visible(), shown) << (stored ? stored : "none");
        EXPECT_EQ(shell.stored.Settings().Read(setting::kCoordinates),
                  stored ? std::optional<std::string>(stored) : std::nullopt)
            << "reading writes nothing";
    }
}

TEST(BoardCoordinates, TheSwitchWritesTheSettingAtOnceAndTheNextScreenFollows) {
    ShellApp shell;
    shell.app.OpenAlone("BoardCoordinates");
    shell.app.Run("BoardCoordinates", "CoordinatesOn");
    EXPECT_TRUE(shell.app.Object("BoardCoordinates.Coordinates").visible());
    shell.app.OpenAlone("BoardCoordinates");
    EXPECT_TRUE(shell.app.Object("BoardCoordinates.Coordinates").visible()) << "a screen opened later";
    // A second store on the same folder has to read the file.
    EXPECT_EQ(SqlitePreferenceStore(shell.folder.path(), shell.store_log).Settings().Read(setting::kCoordinates), "on")
        << "on the file as soon as it is switched";
    shell.app.Run("BoardCoordinates", "CoordinatesOff");
    EXPECT_FALSE(shell.app.Object("BoardCoordinates.Coordinates").visible());
    EXPECT_EQ(shell.stored.Settings().Read(setting::kCoordinates), "off");
    EXPECT_TRUE(shell.preferences.writes.empty()) << "the progress holds no setting";
}

}  // namespace
}  // namespace seki::testing

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "go/sgf.h"
#include "tools/generate-problems/theme_checks.h"

// The rules-only checks a theme's candidate must pass beside the reading: each fixture is a
// position the reading let through or one a strong player accepts.
namespace seki::generate {
namespace {

std::vector<go::Point> Points(const std::string& text) {
    std::vector<go::Point> points;
    for (std::size_t i = 0; i + 1 < text.size(); i += 3) points.push_back({text[i] - 'a', text[i + 1] - 'a'});
    return points;
}

Sketch Position(const std::string& black, const std::string& white, const std::string& answer,
                const std::string& marked) {
    Sketch s;
    s.black = Points(black);
    s.white = Points(white);
    s.answer = Points(answer).front();
    s.marked = Points(marked);
    return s;
}

TEST(ThemeChecks, ASnapbackHoldsOnlyWhenEveryWhiteReplyStillLosesTheMarkedStones) {
    // Walled in at the top edge: White takes the throw-in and loses three stones.
    const Sketch walled = Position("da ea cb fb fc ed", "db eb cc dd", "dc", "db eb");
    EXPECT_TRUE(HoldsEveryReply("snapback", walled));
    // The reading proved it, but White's reply at ib joins the marked stones to ib's liberties
    // and puts Black's hc and ic in atari.
    const Sketch leaks = Position("fe gf hc hf ic ie", "fd ff gc hd he id", "gd", "hd he id");
    EXPECT_FALSE(HoldsEveryReply("snapback", leaks));
}

TEST(ThemeChecks, ASecondCaptureNearTheMarkedStonesIsASecondAnswer) {
    struct Case {
        const char* theme;
        Sketch sketch;
        bool elsewhere;
    };
    const Case cases[] = {
        // Nothing to take beside the two marked stones: the answer alone joins them.
        {"connect", Position("hf ig", "he hh ih", "hg", "hf ig"), false},
        // White's if is in atari between them: taking it at ie joins them as well.
        {"connect", Position("hf ig", "he if ih", "hg", "hf ig"), true},
        {"connect", Position("di fi", "eh gi", "ei", "di fi"), false},
        // The marked stone in atari may also live by taking White's ba, itself in atari.
        {"escape", Position("bb ca", "ba ab bc", "cb", "bb"), true},
        // The cut itself takes the marked af: the answer is no second answer.
        {"cut", Position("bf ag", "be af", "ae", "be af"), false},
        // The rules decide nothing more for the other themes.
        {"ladder", Position("bb ca", "ba ab bc", "cb", "bb"), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CapturesElsewhere(c.theme, c.sketch), c.elsewhere)
            << c.theme << " answered at " << go::SgfPointText(c.sketch.answer);
}

TEST(ThemeChecks, TheProvingLineMustWinTheThemesWay) {
    const Sketch ladder = Position("ef fe eg", "ff", "gf", "ff");
    const auto chase = Points("fg fh gg hg gh gi hh ih hi ii");
    EXPECT_TRUE(ShowsTheTheme("ladder", ladder, chase));
    // One atari and a capture in the next move is no chase; a Black move that is no atari breaks it.
    EXPECT_FALSE(ShowsTheTheme("ladder", ladder, Points("fg")));
    EXPECT_FALSE(ShowsTheTheme("ladder", ladder, Points("fg hh gg")));

    const Sketch snapback = Position("da ea cb fb fc ed", "db eb cc dd", "dc", "db eb");
    EXPECT_TRUE(ShowsTheTheme("snapback", snapback, Points("ec dc")));
    // White takes the throw-in, but Black's next move is not the retake.
    EXPECT_FALSE(ShowsTheTheme("snapback", snapback, Points("ec ee")));
    EXPECT_TRUE(ShowsTheTheme("cut", snapback, {}));
}

TEST(ThemeChecks, ANetHoldsWhenTheRulesReadEveryWayOut) {
    struct Case {
        Sketch sketch;
        bool holds;
    };
    const Case cases[] = {
        // The tight net, and the same without the stone that stops White's run to the left.
        {Position("eg fg ge gf", "ff", "ee", "ff"), true},
        {Position("fg ge gf", "ff", "ee", "ff"), false},
        // Two stones netted; White's de is no help to them.
        {Position("be bf bg bh ci dh", "cg ch de", "df", "cg ch"), true},
        // A net in the corner where White's runs end on the first line.
        {Position("cb cc da", "cd db", "ec", "db"), true},
        {Position("ac ad bc bf cg df dg", "ce cf", "dd", "ce cf"), true},
        // White's atari on Black's stones at the edge is met by saving them, and the net holds.
        {Position("fg gg ie if", "gf", "fe", "gf"), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HoldsEveryReply("net", c.sketch), c.holds) << "answered at " << go::SgfPointText(c.sketch.answer);
}

TEST(ThemeChecks, ANetTouchesNoneOfTheStonesItCatches) {
    EXPECT_TRUE(IsNet(Position("eg fg ge gf", "ff", "ee", "ff")));
    EXPECT_FALSE(IsNet(Position("eg fg ge gf", "ff", "ef", "ff")));
    EXPECT_FALSE(IsNet(Position("be bf bg bh ci dh", "cg ch de", "dg", "cg ch")));
}

}  // namespace
}  // namespace seki::generate

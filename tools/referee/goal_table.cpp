#include "tools/referee/goal_table.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace seki::validate {
namespace {

constexpr int kLadder = 12;  // White moves of the longest proving line, a ladder to the edge

constexpr StringReading kNone{};
constexpr StringReading kCaptured{"defend", "attack", {}, {}};  // the rules decide the answer
constexpr StringReading kEscape{"attack", "defend", "save the marked black string", "save the marked black string"};
constexpr StringReading kConnect{"disconnect", "connect", "connect the marked strings", "connect the marked strings"};
constexpr StringReading kCut{"connect", "disconnect", "cut the marked strings", "cut the marked strings"};
constexpr StringReading kUnsavable{"defend", "attack", "leave the marked white string without defence",
                                   "capture the marked white string"};
constexpr StringReading kLive{"owl_attack", "owl_defend", "make the marked black group live",
                              "make the marked black group live"};
constexpr StringReading kKill{"owl_defend", "owl_attack", "kill the marked white group", "kill the marked white group"};
constexpr StringReading kRace{"defend", "attack", "win the race", "win the race"};

using enum Decider;
using enum Strings;
using enum Mode;
using enum Plain;
using enum Resistance;
using enum Pursuit;
using enum CaptionFamily;

// The capture and ko chapters are decided by the rules (the answer captures at once); their
// wrong lines are read like the other reading chapters: White's refutation is defend's move on
// the stones the answer captures, and the goal is lost when attack on them then fails.
constexpr GoalRow kRows[] = {
    // clang-format off
    // goal                 decider  lines  strings    mode      danger black     white       plain           resistance    pursuit longest  captions
    {Goal::CaptureHidden,   Rules,   true,  Captured,  Single,   false, kNone,    kCaptured,  AtOnce,         ReadingOnly,  Stops,  0,       Capture},
    {Goal::TakeKo,          Rules,   true,  Captured,  Single,   false, kNone,    kCaptured,  AtOnce,         ReadingOnly,  Stops,  0,       Capture},
    {Goal::Escape,          Reading, true,  OneBlack,  Compared, true,  kEscape,  kNone,      ThreeLiberties, GoalStrings,  Runs,   kLadder, Escape},
    {Goal::Connect,         Reading, true,  TwoBlack,  Single,   false, kConnect, kNone,      Joined,         GoalStrings,  Stops,  2,       Connect},
    {Goal::Cut,             Reading, true,  TwoWhite,  Single,   false, kNone,    kCut,       CutApart,       CuttingStone, Stops,  4,       Cut},
    {Goal::DoubleAtari,     Rules,   true,  InAtari,   Single,   false, kNone,    kNone,      OneTaken,       ReadingOnly,  Stops,  1,       DoubleAtari},
    {Goal::Unsavable,       Reading, true,  OneWhite,  Compared, false, kNone,    kUnsavable, Taken,          Chased,       Chases, kLadder, Capture},
    {Goal::TouchAtari,      Rules,   false, NoStrings, Single,   false, kNone,    kNone,      AtOnce,         ReadingOnly,  Stops,  0,       Own},
    {Goal::LiveOrKill,      Reading, true,  Group,     Single,   false, kLive,    kKill,      Taken,          GoalStrings,  Stops,  8,       Life},
    {Goal::CountLiberties,  Counts,  false, NoStrings, Single,   false, kNone,    kNone,      AtOnce,         ReadingOnly,  Stops,  0,       Own},
    {Goal::WinRace,         Reading, true,  OneWhite,  Either,   false, kNone,    kRace,      Taken,          Chased,       Stops,  kLadder, Race},
    {Goal::TouchRaceWinner, Rules,   false, NoStrings, Single,   false, kNone,    kNone,      AtOnce,         ReadingOnly,  Stops,  0,       Own},
    {Goal::TouchSuicide,    Rules,   false, NoStrings, Single,   false, kNone,    kNone,      AtOnce,         ReadingOnly,  Stops,  0,       Own},
    {Goal::Liberties,       Counts,  false, NoStrings, Single,   false, kNone,    kNone,      AtOnce,         ReadingOnly,  Stops,  0,       Own},
    {Goal::MostLiberties,   Rules,   false, NoStrings, Single,   false, kNone,    kNone,      AtOnce,         ReadingOnly,  Stops,  0,       Own},
    {Goal::Territory,       Counts,  false, NoStrings, Single,   false, kNone,    kNone,      AtOnce,         ReadingOnly,  Stops,  0,       Own},
    {Goal::FillLiberties,   Counts,  false, NoStrings, Single,   false, kNone,    kNone,      AtOnce,         ReadingOnly,  Stops,  0,       Own},
    // clang-format on
};

}  // namespace

const GoalRow& RowOf(Goal goal) {
    const auto it =
        std::find_if(std::begin(kRows), std::end(kRows), [&](const GoalRow& row) { return row.goal == goal; });
    if (it == std::end(kRows)) std::abort();  // every goal has a row: the goal table test holds it
    return *it;
}

}  // namespace seki::validate

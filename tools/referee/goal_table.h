#pragma once
#include <string_view>

#include "Assets/Script/catalogue/goal.h"

// How each goal is decided and played out: one row per goal, read by the validator's checks
// and by the line maker alike, so the two never ask GNU Go different questions about a chapter
// (layouts/problems/README.md, the goal table and "Lines").
namespace seki::validate {

// What decides whether a move reaches the goal.
enum class Decider {
    Rules,    // our rules code, playing every point of the shown area
    Reading,  // GNU Go's reading of the goal's strings
    Counts,   // the points and counts checks (touch, counting and multi-point chapters)
};

// The strings a goal's readings and lines play for.
enum class Strings {
    NoStrings,  // the goal is about no string
    Captured,   // the white strings the answer captures
    InAtari,    // the white strings the answer puts in atari
    OneBlack,   // one marked black string
    TwoBlack,   // two marked black strings
    TwoWhite,   // two marked white strings
    OneWhite,   // one marked white string (its black opponent may be marked too)
    Group,      // the strings of one marked group, all of one colour: the goal holds for each
};

// How the reading is asked.
enum class Mode {
    Single,    // the command alone
    Compared,  // the tactical command decides; its owl_ twin shows where the two readings part
    Either,    // a race: won when either the tactical or the owl reading sees the capture
};

// The reading on one colour's strings. White's command gives White's saving move after a wrong
// try, and its failure after Black's move is the goal reached; Black's command gives Black's
// winning move, and its success with Black to play again is the goal still held.
struct StringReading {
    std::string_view white;  // "defend"; empty: no reading on strings of this colour
    std::string_view black;  // "attack"
    std::string_view aim;    // "leave the marked white string without defence"
    std::string_view keeps;  // "capture the marked white string"
};

// When a proving line may stop: the goal is plain on the board, with no reading left to a pupil.
enum class Plain {
    AtOnce,          // the answer itself shows it (a capture)
    ThreeLiberties,  // the black string runs out with three liberties
    Joined,          // the black strings are one string
    Taken,           // the white strings are off the board (a white group: each taken or in atari
                     // with its eye space filled; a black group: two eyes)
    OneTaken,        // one of the white strings is off the board
    CutApart,        // a white string is taken, or the cut stands with three liberties
};

// What White's resistance in a proving line tries, besides Black's next move by the reading.
enum class Resistance {
    ReadingOnly,   // nothing else
    GoalStrings,   // the liberties of the goal's strings
    Chased,        // the liberties of the chased white string and of the black strings around it
    CuttingStone,  // the liberties of Black's cutting stone
};

// How a wrong line goes on after White's refutation, until the failure shows.
enum class Pursuit {
    Stops,   // the refutation alone
    Runs,    // the black string runs, White chases it
    Chases,  // Black chases the white string with ataris, White runs
};

// The sentences a chapter's wrong lines are told in (tools/make-lines/captions.cpp); Own: the
// chapter keeps its own feedback.
enum class CaptionFamily { Own, Capture, Race, Escape, Connect, Cut, Life, DoubleAtari };

struct GoalRow {
    Goal goal;
    Decider decider;
    bool lines;  // the chapter holds wrong lines and a proving line
    Strings strings;
    Mode mode;
    bool in_danger;  // the marked string must be capturable in the setup, White to play
    StringReading on_black;
    StringReading on_white;
    Plain plain;
    Resistance resistance;
    Pursuit pursuit;
    int longest;  // the most White moves of a proving line
    CaptionFamily captions;
};

// The row of a goal; every goal has one.
const GoalRow& RowOf(Goal goal);

}  // namespace seki::validate

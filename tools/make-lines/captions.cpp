/*
 * Chooses the sentence that tells how White refutes a wrong Black move. The line is played out on
 * boards kept at three moments: before White's first reply, after it, and at the end. The goal's
 * caption family then picks the wording. Most families return from the switch, while those about
 * capturing White's stones go on to a chain of tests where the first match wins, so the order of
 * those tests is part of the result.
 */
#include "tools/make-lines/captions.h"

namespace seki::make_lines {
namespace {

using go::Board;
using go::Colour;
using go::Point;
using go::PointSet;

std::string Number(int n) {
    static const char* kWords[] = {"no", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
    // Words run up to nine; 10 and above, and anything negative, are written in digits.
    return n >= 0 && n < 10 ? kWords[n] : std::to_string(n);
}

std::string Liberties(int n) { return Number(n) + (n == 1 ? " liberty" : " liberties"); }

// How many distinct strings of the colour touch p.
int StringsAround(const Board& board, Point p, Colour colour) {
    // Holds whole strings, so one that touches p from two sides counts once.
    PointSet seen(board.Size());
    int strings = 0;
    const Point around[] = {{p.x - 1, p.y}, {p.x + 1, p.y}, {p.x, p.y - 1}, {p.x, p.y + 1}};
    for (Point n : around) {
        if (!board.OnBoard(n) || board.At(n) != colour || seen.Contains(n)) continue;
        seen |= board.Chain(n);
        ++strings;
    }
    return strings;
}

bool Touches(const Board& board, Point p, const PointSet& stones) {
    const Point around[] = {{p.x - 1, p.y}, {p.x + 1, p.y}, {p.x, p.y - 1}, {p.x, p.y + 1}};
    for (Point n : around)
        if (board.OnBoard(n) && stones.Contains(n)) return true;
    return false;
}

// Counted in the setup, so a single stone that grows during the line is still called a stone.
std::string Stones(const Board& setup, Point string) { return setup.Chain(string).Count() == 1 ? "stone" : "stones"; }

}  // namespace

// The line needs at least two moves, Black's wrong move and White's reply, since both are read
// without a check.
std::string Caption(const validate::Subject& s, const validate::LineGoal& g, const validate::Line& line) {
    // The boards before and after White's first reply, and at the end of the line.
    Board before = s.setup;
    before.Play(Colour::Black, line[0].point);
    Board after = before;
    const Point reply = line[1].point;
    const int captured = after.Play(Colour::White, reply).captured.Count();
    Board end = s.setup;
    int taken = 0;  // the black stones White's moves of the whole line capture
    // Replays from the setup and adds up all White's captures, whereas `captured` covers the first
    // reply alone.
    for (const auto& move : line) {
        const int stones = end.Play(move.colour, move.point).captured.Count();
        if (move.colour == Colour::White) taken += stones;
    }
    // Asked of the board before the reply, because afterwards the joined strings are one.
    const bool connects = StringsAround(before, reply, Colour::White) >= 2;
    const bool chased = line.size() > 2;

    const validate::CaptionFamily family = validate::RowOf(g.goal).captions;
    switch (family) {
        case validate::CaptionFamily::Escape: {
            const std::string stones = Stones(s.setup, g.black[0]);
            if (end.At(g.black[0]) != Colour::Black)
                return chased ? "White chases the " + stones + " and captures " + (stones == "stone" ? "it." : "them.")
                              : "White captures the " + stones + ".";
            // The liberties are those right after White's first reply, not at the end of the line.
            if (after.LibertyCount(g.black[0]) == 1) return "White ataris again and the " + stones + " cannot escape.";
            return "White blocks and the " + stones + " cannot escape.";
        }
        case validate::CaptionFamily::Connect:
            return captured > 0 ? "White captures and cuts." : "White cuts.";
        case validate::CaptionFamily::Cut:
            if (connects) return "White connects.";
            if (captured > 0) return "White captures the cutting stone.";
            return "White protects the cutting point.";
        case validate::CaptionFamily::Life:
            // Black stones in the goal mean that Black's group was to live; without them the
            // sentence is about White living.
            if (!g.black.empty())
                return captured > 0 ? "White captures and the group dies."
                                    : "White takes the vital point and the group dies.";
            return captured > 0 ? "White captures and lives." : "White lives with two eyes.";
        case validate::CaptionFamily::DoubleAtari:
            return connects ? "White connects." : "White takes the point of the double atari.";
        case validate::CaptionFamily::Own:
        case validate::CaptionFamily::Capture:
        case validate::CaptionFamily::Race:
            break;
    }
    // The chapters where White's stones must be captured: what became of the string in danger.
    Point target = g.white[0];
    // Picks the white string with the fewest liberties after the reply. On a tie the earlier one
    // stays, as the comparison is strict.
    for (Point w : g.white)
        if (after.At(w) == Colour::White && after.LibertyCount(w) < after.LibertyCount(target)) target = w;
    // What the line ends in: a capture, or two eyes, is told before the liberties.
    if (taken > 0) return taken == 1 ? "White captures a stone." : "White captures " + Number(taken) + " stones.";
    if (end.At(target) == Colour::White && validate::EyeCount(end, target) >= 2) return "White lives with two eyes.";
    if (chased && end.At(target) == Colour::White) {
        // White stones that were not part of the target's string in the setup. If the final string
        // holds one of them, the target has linked up with it.
        PointSet others(s.setup.Size());
        for (int x = 0; x < s.setup.Size(); ++x)
            for (int y = 0; y < s.setup.Size(); ++y)
                if (s.setup.At({x, y}) == Colour::White && !s.setup.Chain(target).Contains({x, y}))
                    others.Insert({x, y});
        bool met = false;
        end.Chain(target).ForEach([&](Point p) { met = met || others.Contains(p); });
        // Six moves are three by each side in turn; from that length on, the chase is told as a
        // ladder.
        if (met) return line.size() >= 6 ? "The ladder meets White’s stone." : "White runs to its other stones.";
        return "White runs out and has " + Liberties(end.LibertyCount(target)) + ".";
    }
    if (family == validate::CaptionFamily::Race && after.At(target) == Colour::White) {
        PointSet black(s.setup.Size());
        for (Point b : g.black) black |= after.Chain(b);
        // A reply next to one of the goal's black strings, with nothing captured, has filled a
        // liberty there.
        if (captured == 0 && Touches(after, reply, black)) return "White takes a liberty and wins the race.";
    }
    // Must come before the next test: a connecting stone also belongs to the target's string when
    // it joins it, and would be told as an extension.
    if (connects) return "White connects.";
    if (after.At(target) == Colour::White && after.Chain(target).Contains(reply))
        return "White extends and has " + Liberties(after.LibertyCount(target)) + ".";
    // Reached when nothing above fits, for instance when the reply helps the target without
    // touching its string.
    return "White saves the " + Stones(s.setup, target) + ".";
}

}  // namespace seki::make_lines

/*
 * Replays a proving line on copies of the setup board, gathers a few facts from the positions and
 * turns them into one closing sentence. The caption family in the goal's row picks the branch, and
 * the facts then choose between that family's sentences. The Capture and Own families leave the
 * switch and share the tests after it. No engine is asked here, so a sentence is only as true as
 * the line that was passed in.
 */
#include "tools/make-lines/proof_captions.h"

#include <algorithm>

#include "tools/referee/gtp_client.h"

namespace seki::make_lines {
namespace {

using go::Board;
using go::Colour;
using go::Point;
using go::PointSet;
using validate::CaptionFamily;

bool OnEdge(const Board& board, Point p) {
    return p.x == 0 || p.y == 0 || p.x == board.Size() - 1 || p.y == board.Size() - 1;
}

// An empty point whose neighbours are all stones of the group: an eye, real or false. It is
// false where Black holds enough of its diagonal points to take one of the stones around it.
std::optional<Point> FalseEye(const Board& board, const PointSet& group) {
    std::optional<Point> found;
    // Both loops stop at the first hit, so of several false eyes the one with the lowest x is
    // named, and among those the one with the lowest y.
    for (int x = 0; x < board.Size() && !found; ++x)
        for (int y = 0; y < board.Size() && !found; ++y) {
            const Point p{x, y};
            if (board.At(p) != Colour::Empty) continue;
            bool eye = true;
            // A neighbour off the board counts as closed, so edge and corner points can be eyes.
            // An empty neighbour is not in the group and rules the point out, so only one-point
            // eyes are found.
            for (Point n : {Point{x - 1, y}, Point{x + 1, y}, Point{x, y - 1}, Point{x, y + 1}})
                if (board.OnBoard(n) && !group.Contains(n)) eye = false;
            if (!eye) continue;
            int black = 0, off = 0;
            for (Point d : {Point{x - 1, y - 1}, Point{x + 1, y - 1}, Point{x - 1, y + 1}, Point{x + 1, y + 1}}) {
                if (!board.OnBoard(d))
                    ++off;
                else if (board.At(d) == Colour::Black)
                    ++black;
            }
            // In the middle off is 0 and Black needs two diagonal points. On an edge off is 2 and
            // in a corner 3, and there one black diagonal is enough.
            if (black >= (off > 0 ? 1 : 2)) found = p;
        }
    return found;
}

// Points whose stone has been taken no longer hold the colour and are skipped, so the result may
// be empty.
PointSet Group(const Board& board, const std::vector<Point>& strings, Colour colour) {
    PointSet group(board.Size());
    for (Point p : strings)
        if (board.At(p) == colour) group |= board.Chain(p);
    return group;
}

}  // namespace

std::string ProofCaption(const validate::Subject& s, const validate::LineGoal& g, const validate::Line& line) {
    if (line.size() < 2) return "";
    // The line's boards: before its last move and at its end; what White's last move took.
    Board before = s.setup;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) before.Play(line[i].colour, line[i].point);
    Board end = before;
    // Play changes end itself, and the count is of the stones the last move took, whichever colour
    // played it.
    const int taken = end.Play(line.back().colour, line.back().point).captured.Count();
    std::optional<Point> white_took;  // where White's last capture of the line took Black's stones
    bool ataris = true;               // every Black move leaves a white string of the goal in atari, or takes it
    Board board = s.setup;
    for (const auto& move : line) {
        const auto captured = board.Play(move.colour, move.point).captured;
        // A later capture overwrites an earlier one, and of several stones taken at once the last
        // one visited is kept.
        if (move.colour == Colour::White && !captured.Empty()) captured.ForEach([&](Point p) { white_took = p; });
        // A black move that captures passes without a test. One quiet move that leaves none of the
        // goal's white strings on a single liberty clears the flag for the rest of the line.
        if (move.colour == Colour::Black && captured.Empty())
            ataris = ataris && std::any_of(g.white.begin(), g.white.end(), [&](Point p) {
                         return board.At(p) == Colour::White && board.LibertyCount(p) == 1;
                     });
    }
    // An empty g.white also counts as gone, so the Life branch has to look at g.black before it
    // uses this.
    const bool white_gone =
        std::none_of(g.white.begin(), g.white.end(), [&](Point p) { return end.At(p) == Colour::White; });

    switch (validate::RowOf(g.goal).captions) {
        case CaptionFamily::Escape:
            return "Black has three or more liberties now: White cannot capture the stones.";
        case CaptionFamily::Connect:
            // Reads two black points, so a goal of this family must carry both.
            return end.Chain(g.black[0]).Contains(g.black[1])
                       ? "The black stones are one string: White cannot cut them."
                       : "White cannot cut the black stones apart.";
        case CaptionFamily::Cut:
            return taken > 0 ? "Black captures, and the white stones stay cut apart."
                             : "The white stones are cut apart for good.";
        case CaptionFamily::DoubleAtari:
            return taken > 0 ? "White saves one string, and Black captures the other."
                             : "White cannot save both strings.";
        case CaptionFamily::Life: {
            if (!g.black.empty()) return "Black has two eyes: the group lives.";
            if (white_gone) return "Black captures the group: White never had two eyes.";
            // The false eye is searched in the final position, and only when white stones of the
            // goal still stand there.
            if (const auto eye = FalseEye(end, Group(end, g.white, Colour::White)))
                return "The eye at " + validate::GtpVertex(*eye, end.Size()) + " is false: White is dead.";
            if (white_took) return "White’s capture makes only one eye: White is dead.";
            return "White has room for one eye only: the group is dead.";
        }
        case CaptionFamily::Race:
            return white_gone ? "Black wins the race and captures the white stones."
                              : "Black is a liberty ahead: White loses the race.";
        case CaptionFamily::Capture:
        case CaptionFamily::Own:
            break;
    }
    if (!white_gone) return "White’s stones cannot escape: every way out is closed.";
    // Black's last move landed on the point where White had captured. This is tested before the
    // ladder, so a line that fits both is told as a snapback.
    if (white_took && *white_took == line.back().point)
        return "White took one stone, and Black takes back more at the same point: a snapback.";
    if (ataris && line.size() >= 7 && OnEdge(end, line.back().point) && validate::Zigzags(line))
        return "White cannot escape: the ladder reaches the edge.";
    return "Black captures the white stones: they had no way out.";
}

}  // namespace seki::make_lines

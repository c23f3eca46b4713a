/*
 * Compares the project's own Go rules with GNU Go's, and asks GNU Go whether a setup holds dead
 * stones. The agreement check loads the setup into the referee and copies it to a local board,
 * then walks the answer points, comparing legality, stones and liberties. An answer move that both
 * sides accept is played on both, so the two positions stay in step. The helpers return false when
 * the referee gave no result, while a disagreement becomes a finding; the public checks turn that
 * false into a finding with the referee's error text.
 */
#include "tools/validate-problems/referee_checks.h"

namespace seki::validate {
namespace {

using go::Colour;
using go::Point;
using go::PointSet;

PointSet StonesOf(const go::Board& board, Colour colour) {
    PointSet stones(board.Size());
    for (int x = 0; x < board.Size(); ++x)
        for (int y = 0; y < board.Size(); ++y)
            if (board.At(Point{x, y}) == colour) stones.Insert(Point{x, y});
    return stones;
}

// Compares both colours' stones; false when the engine failed.
bool SameStones(const go::Board& board, Referee& referee, const std::string& when, Findings& findings) {
    for (Colour colour : {Colour::Black, Colour::White}) {
        const auto theirs = referee.Stones(colour);
        if (!theirs) return false;
        const PointSet ours = StonesOf(board, colour);
        if (*theirs != ours)
            findings.Add("referee-agrees", std::string(colour == Colour::Black ? "black" : "white") + " stones " +
                                               when + ": GNU Go has " + PointsText(*theirs) + ", our rules have " +
                                               PointsText(ours));
    }
    return true;
}

bool SameLiberties(const Subject& s, const go::Board& board, Referee& referee, const std::string& when,
                   Findings& findings) {
    PointSet asked(board.Size());
    for (Point p : s.file.marked) {
        // A marked point may be empty, in the setup or after a capture, and then has no string to
        // count. Points of a string already asked about are skipped too, so two marks on one
        // string cost one query and give at most one finding.
        if (board.At(p) == Colour::Empty || asked.Contains(p)) continue;
        asked |= board.Chain(p);
        const auto theirs = referee.Liberties(p);
        if (!theirs) return false;
        const int ours = board.LibertyCount(p);
        if (*theirs != ours)
            findings.Add("referee-agrees", "the marked string at " + PointText(p) + " " + when + " has " +
                                               std::to_string(*theirs) + " liberties by GNU Go, " +
                                               std::to_string(ours) + " by our rules");
    }
    return true;
}

// Returns false only for a referee failure. A disagreement that ends the walk early still returns
// true, because its finding has already been added.
bool Compare(const Subject& s, Referee& referee, Findings& findings) {
    if (!referee.Setup(s.file)) return false;
    go::Board board = s.setup;
    if (!SameStones(board, referee, "in the setup", findings)) return false;
    if (!SameLiberties(s, board, referee, "in the setup", findings)) return false;
    PointSet played(board.Size());
    for (const auto& answer : s.file.answers) {
        for (Point p : answer.points) {
            // An earlier answer move may have filled this point, or the setup may hold a stone
            // there; neither is a move to compare.
            if (board.At(p) != Colour::Empty) continue;
            const auto legal = referee.IsLegal(p);
            if (!legal) return false;
            // Try judges the move without changing the board. The stone goes down at Play below,
            // after GNU Go has accepted it as well.
            const go::MoveResult ours = board.Try(Colour::Black, p);
            const std::string move = "B[" + PointText(p) + "]" + (played.Empty() ? "" : " after " + PointsText(played));
            if (*legal != ours.Legal()) {
                findings.Add("referee-agrees", move + " is " + (*legal ? "legal" : "illegal") + " by GNU Go but " +
                                                   go::LegalityName(ours.legality) + " by our rules");
                // Once the two sides differ on a move, their positions can no longer be kept
                // alike, so the walk stops here.
                return true;
            }
            // Points of other answer kinds are compared for legality only and leave the position
            // as it is.
            if (answer.kind != go::AnswerKind::Move || !ours.Legal()) continue;
            const auto accepted = referee.Play(p);
            if (!accepted) return false;
            if (!*accepted) {
                findings.Add("referee-agrees", move + " is legal by GNU Go's is_legal, yet its play refuses it");
                return true;
            }
            board.Play(Colour::Black, p);
            const std::string when = "after " + move;
            if (!SameStones(board, referee, when, findings) || !SameLiberties(s, board, referee, when, findings))
                return false;
            played.Insert(p);
        }
    }
    return true;
}

}  // namespace

void CheckAgreement(const Subject& s, Referee& referee, Findings& findings) {
    if (!Compare(s, referee, findings)) findings.Add("referee-agrees", referee.Error());
}

void CheckNoDeadStones(const Subject& s, Referee& referee, Findings& findings) {
    if (!referee.Setup(s.file)) {
        findings.Add("no-dead-stones", referee.Error());
        return;
    }
    PointSet asked(s.file.size);
    PointSet dead(s.file.size);
    for (const auto* stones : {&s.file.black, &s.file.white})
        for (Point p : *stones) {
            if (asked.Contains(p)) continue;
            asked |= s.setup.Chain(p);
            const auto status = referee.DragonStatus(p);
            if (!status) {
                findings.Add("no-dead-stones", referee.Error());
                return;
            }
            // The verdict on one stone is taken for its whole string, and the strings are gathered
            // so that a single finding lists them.
            if (*status == "dead") dead |= s.setup.Chain(p);
        }
    if (!dead.Empty()) findings.Add("no-dead-stones", "GNU Go finds dead stones on the board: " + PointsText(dead));
}

}  // namespace seki::validate

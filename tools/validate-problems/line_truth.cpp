#include "tools/validate-problems/line_truth.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "tools/referee/goal_table.h"

namespace seki::validate {
namespace {

using go::Board;
using go::Colour;
using go::Point;
using go::PointSet;

constexpr const char* kCaption = "caption-tells-line";
constexpr const char* kZigzag = "ladder-zigzags";
constexpr const char* kBreaker = "ladder-meets-breaker";
constexpr const char* kPlain = "right-line-plain";
constexpr const char* kClosed = "race-closed";
constexpr const char* kNear = "lines-near-fight";

bool IsLadderQuestion(const Subject& s) { return s.file.question.find("ladder") != std::string::npos; }

// The numbers a caption may give, as it spells them.
int NumberIn(std::string_view caption) {
    static constexpr std::string_view kWords[] = {"no", "one", "two", "three", "four", "five", "six", "seven", "eight"};
    for (int n = 0; n < static_cast<int>(std::size(kWords)); ++n) {
        const std::string words = " " + std::string(kWords[n]) + (n == 1 ? " liberty" : " liberties");
        if (caption.find(words) != std::string_view::npos) return n;
    }
    return -1;
}

// The board a line ends on, and whether a White move of it captured black stones.
struct Ending {
    Board board;
    bool white_captured = false;
    bool legal = true;
};

Ending Play(const Subject& s, const Line& line) {
    Ending end{s.setup};
    for (const Move& m : line) {
        const go::MoveResult result = end.board.Play(m.colour, m.point);
        if (!result.Legal()) end.legal = false;
        if (m.colour == Colour::White && !result.captured.Empty()) end.white_captured = true;
    }
    return end;
}

// The white stones of the setup outside the string at target: what a ladder may run into.
PointSet OtherWhite(const Board& setup, Point target) {
    PointSet others(setup.Size());
    const PointSet own = setup.Chain(target);
    for (int x = 0; x < setup.Size(); ++x)
        for (int y = 0; y < setup.Size(); ++y)
            if (setup.At({x, y}) == Colour::White && !own.Contains({x, y})) others.Insert({x, y});
    return others;
}

bool Meets(const Board& board, Point string, const PointSet& stones) {
    bool met = false;
    board.Chain(string).ForEach([&](Point p) { met = met || stones.Contains(p); });
    return met;
}

class Truth {
public:
    Truth(const Subject& s, const LineGoal& g, Findings& findings)
        : s_(s), g_(g), row_(RowOf(g.goal)), findings_(findings) {}

    void Run() {
        const Point answer = s_.file.answers[0].points[0];
        const Line right = LineOf(answer, s_.file.answers[0].continuation);
        Captions();
        if (IsLadderQuestion(s_)) {
            Zigzag(right);
            Breaker();
        }
        Plain(right);
        Near(answer);
    }

private:
    // 3: a caption names a capture when White's moves capture, eyes when White ends with two, and
    // the liberties the string ends with.
    void Captions() {
        for (const auto& wrong : s_.file.wrong) {
            if (wrong.refutation.empty()) continue;
            const Line line = LineOf(wrong.point, wrong.refutation);
            const Ending end = Play(s_, line);
            if (!end.legal) continue;  // line-legal says so
            const std::string which = "the wrong line B[" + PointText(wrong.point) + "] (\"" + wrong.caption + "\")";
            const Point reply = line[1].point;
            const bool names_capture = wrong.caption.find("captur") != std::string::npos;
            if (end.white_captured && !names_capture)
                findings_.Add(kCaption, which + ": White's moves capture black stones, the caption does not say so");
            // A caption that counts liberties speaks of the string White saved: it must not hide
            // two eyes, and its number is the one the line ends with.
            const int said = NumberIn(wrong.caption);
            if (said < 0 || end.board.At(reply) != Colour::White) continue;
            if (EyeCount(end.board, reply) >= 2)
                findings_.Add(kCaption, which + ": White ends with two eyes, the caption does not say so");
            std::vector<int> counts{end.board.LibertyCount(reply)};
            for (Point w : g_.white)
                if (end.board.At(w) == Colour::White) counts.push_back(end.board.LibertyCount(w));
            if (std::find(counts.begin(), counts.end(), said) == counts.end())
                findings_.Add(kCaption, which + ": the caption gives " + std::to_string(said) +
                                            " liberties, White's string ends the line with " +
                                            std::to_string(counts[0]));
        }
    }

    // 4: a ladder's White stones run in a staircase, not in a straight chase.
    void Zigzag(const Line& right) {
        std::vector<Point> white;
        for (const Move& m : right)
            if (m.colour == Colour::White) white.push_back(m.point);
        if (white.size() < 3) {
            findings_.Add(kZigzag, "the question says \"ladder\", the proving line has " +
                                       std::to_string(white.size()) + " White moves: no ladder to see");
            return;
        }
        if (!Zigzags(right))
            findings_.Add(kZigzag,
                          "the question says \"ladder\", White's stones of the proving line run straight "
                          "more often than they turn: a chase, not a ladder");
    }

    // 2: a wrong atari's refutation follows the ladder until White joins its other stones or has
    // three liberties, so the pupil sees why the ladder fails.
    void Breaker() {
        if (g_.white.empty()) return;
        const Point target = g_.white[0];
        const PointSet others = OtherWhite(s_.setup, target);
        if (others.Empty()) return;
        for (const auto& wrong : s_.file.wrong) {
            Board after = s_.setup;
            if (!after.Play(Colour::Black, wrong.point).Legal() || after.At(target) != Colour::White ||
                after.LibertyCount(target) != 1 || wrong.refutation.empty())
                continue;
            const Ending end = Play(s_, LineOf(wrong.point, wrong.refutation));
            if (!end.legal || end.board.At(target) != Colour::White) continue;
            if (!Meets(end.board, target, others) && end.board.LibertyCount(target) < 3)
                findings_.Add(kBreaker, "the wrong atari B[" + PointText(wrong.point) +
                                            "] ends with White's string at " +
                                            std::to_string(end.board.LibertyCount(target)) +
                                            " liberties, short of its other stones");
        }
    }

    // 5: the proving line ends with the goal plain by the rules.
    void Plain(const Line& right) {
        const Ending end = Play(s_, right);
        if (end.legal && !GoalPlain(g_, end.board, right[0].point))
            findings_.Add(kPlain, "the proving line (" + std::to_string(right.size()) +
                                      " moves) stops before the goal is plain on the board");
    }

    // 11: every liberty of the goal's strings has White's reply, and a problem whose answer has
    // other points around it shows at least one refutation.
    void Near(Point answer) {
        PointSet fight(s_.file.size);
        for (const auto& strings : {g_.black, g_.white})
            for (Point p : strings) fight |= s_.setup.Liberties(p);
        PointSet lined(s_.file.size);
        for (const auto& wrong : s_.file.wrong) lined.Insert(wrong.point);
        std::vector<Point> bare;
        int around = 0;
        for (Point p : LegalMoves(s_.setup, s_.file.shown, Colour::Black)) {
            if (p == answer) continue;
            if (std::abs(p.x - answer.x) <= 2 && std::abs(p.y - answer.y) <= 2) ++around;
            if (fight.Contains(p) && !lined.Contains(p)) bare.push_back(p);
        }
        if (!bare.empty())
            findings_.Add(kNear, "the liberties of the fight's strings " + MovesText(bare, Colour::Black) +
                                     " have no wrong line");
        if (s_.file.wrong.empty() && around > 0)
            findings_.Add(kNear, "no wrong line, though " + std::to_string(around) +
                                     " points within two lines of the answer are open to Black");
    }

    const Subject& s_;
    const LineGoal& g_;
    const GoalRow& row_;
    Findings& findings_;
};

}  // namespace

void CheckRaceClosed(const Subject& s, Findings& findings) {
    for (Point w : MarkedStrings(s.setup, s.file.marked, Colour::White)) {
        const PointSet liberties = s.setup.Liberties(w);
        std::vector<Point> open;
        liberties.ForEach([&](Point l) {
            Board next = s.setup;
            if (!next.Play(Colour::White, l).Legal()) return;
            // Filling a liberty to gain one more keeps the count; gaining two changes it.
            if (next.LibertyCount(l) > liberties.Count()) open.push_back(l);
        });
        if (!open.empty())
            findings.Add(kClosed, "the white string's liberties " + MovesText(open, Colour::White) +
                                      " open onto the board: counting does not decide the race");
    }
}

void CheckLineTruth(const Subject& s, const LineGoal& g, Findings& findings) { Truth(s, g, findings).Run(); }

}  // namespace seki::validate

#include <functional>

#include "tools/validate-problems/referee_checks.h"

// unique-answer: no point of the shown area but the answer achieves the problem's goal.
namespace seki::validate {
namespace {

using go::Colour;
using go::Point;
using go::PointSet;

// Every empty point of the shown area where Black may play, but the answer.
std::vector<Point> OtherMoves(const Subject& s, Point answer) {
    std::vector<Point> moves;
    s.file.shown.ForEach([&](Point p) {
        if (p == answer || s.setup.At(p) != Colour::Empty) return;
        if (s.setup.Try(Colour::Black, p).Legal()) moves.push_back(p);
    });
    return moves;
}

std::string MovesText(const std::vector<Point>& moves) {
    std::string text;
    for (Point p : moves) text += (text.empty() ? "B[" : ", B[") + PointText(p) + "]";
    return text;
}

// Rules: the answer achieves the goal and no other move does.
void CompareMoves(const Subject& s, Findings& findings, const std::string& goal,
                  const std::function<bool(Point)>& achieves) {
    const Point answer = s.file.answers[0].points[0];
    if (!achieves(answer)) findings.Add("answer-reaches-goal", "the answer B[" + PointText(answer) + "] does not " + goal);
    std::vector<Point> others;
    for (Point p : OtherMoves(s, answer))
        if (achieves(p)) others.push_back(p);
    if (!others.empty()) findings.Add("unique-answer", "other moves also " + goal + ": " + MovesText(others));
}

void CheckOnlyTheAnswerCaptures(const Subject& s, Findings& findings) {
    CompareMoves(s, findings, "capture white stones",
                 [&](Point p) { return !s.setup.Try(Colour::Black, p).captured.Empty(); });
}

void CheckTakesTheKo(const Subject& s, Findings& findings) {
    CheckOnlyTheAnswerCaptures(s, findings);
    go::Board board = s.setup;
    const Point answer = s.file.answers[0].points[0];
    if (board.Play(Colour::Black, answer).Legal() && !board.KoPoint(Colour::White))
        findings.Add("answer-reaches-goal", "the answer B[" + PointText(answer) + "] takes no ko: White may retake at once");
}

bool IsDoubleAtari(const go::Board& setup, Point move) {
    go::Board board = setup;
    if (!board.Play(Colour::Black, move).Legal() || board.LibertyCount(move) < 2) return false;
    int ataris = 0;
    PointSet counted(board.Size());
    const Point around[] = {{move.x - 1, move.y}, {move.x + 1, move.y}, {move.x, move.y - 1}, {move.x, move.y + 1}};
    for (Point n : around) {
        if (!board.OnBoard(n) || board.At(n) != Colour::White || counted.Contains(n)) continue;
        counted |= board.Chain(n);
        if (board.LibertyCount(n) == 1 && setup.LibertyCount(n) >= 2) ++ataris;
    }
    return ataris >= 2;
}

// The touch targets must be exactly the stones of one string.
void CheckTouchesString(const Subject& s, Findings& findings, Point string, const std::string& which) {
    PointSet touched(s.file.size);
    for (Point p : s.file.answers[0].points) touched.Insert(p);
    const PointSet stones = s.setup.Chain(string);
    if (touched != stones)
        findings.Add("answer-reaches-goal", "the touch targets " + PointsText(touched) + " are not the stones of " + which + " (" +
                            PointsText(stones) + ")");
}

void CheckTouchAtari(const Subject& s, Findings& findings) {
    PointSet seen(s.file.size);
    std::vector<Point> strings;
    s.file.shown.ForEach([&](Point p) {
        if (s.setup.At(p) != Colour::White || seen.Contains(p)) return;
        seen |= s.setup.Chain(p);
        if (s.setup.LibertyCount(p) == 1) strings.push_back(p);
    });
    if (strings.size() != 1) {
        PointSet first(s.file.size);
        for (Point p : strings) first.Insert(p);
        findings.Add("unique-answer", "the shown area holds " + std::to_string(strings.size()) +
                            " white strings in atari, not one" + (strings.empty() ? "" : " (at " + PointsText(first) + ")"));
        return;
    }
    CheckTouchesString(s, findings, strings[0], "the white string in atari");
}

void CheckTouchRaceWinner(const Subject& s, Findings& findings) {
    const auto black = MarkedStrings(s.setup, s.file.marked, Colour::Black);
    const auto white = MarkedStrings(s.setup, s.file.marked, Colour::White);
    if (black.size() != 1 || white.size() != 1) {
        findings.Add("marks-match-goal", "the root's TR marks " + std::to_string(black.size()) + " black and " +
                            std::to_string(white.size()) + " white strings, the race needs one of each");
        return;
    }
    PointSet shared = s.setup.Liberties(black[0]);
    shared &= s.setup.Liberties(white[0]);
    if (!shared.Empty()) {
        findings.Add("marks-match-goal", "the racing strings share liberties (" + PointsText(shared) + ")");
        return;
    }
    const bool black_wins = s.setup.LibertyCount(black[0]) >= s.setup.LibertyCount(white[0]);
    CheckTouchesString(s, findings, black_wins ? black[0] : white[0],
                       black_wins ? "the winner, the black string" : "the winner, the white string");
}

void CheckTouchSuicide(const Subject& s, Findings& findings) {
    const auto& touched = s.file.answers[0].points;
    if (touched.size() != 1) {
        findings.Add("answer-form", "the answer touches " + std::to_string(touched.size()) + " points, not one");
        return;
    }
    const Point target = touched[0];
    const go::Legality legality = s.setup.Try(Colour::Black, target).legality;
    if (legality != go::Legality::Suicide)
        findings.Add("answer-reaches-goal", "the touched point " + PointText(target) + " is " + go::LegalityName(legality) +
                            " for Black, not suicide");
    std::vector<Point> forbidden;
    s.file.shown.ForEach([&](Point p) {
        if (p != target && s.setup.At(p) == Colour::Empty && !s.setup.Try(Colour::Black, p).Legal())
            forbidden.push_back(p);
    });
    if (!forbidden.empty()) findings.Add("unique-answer", "Black may not play at other points either: " + MovesText(forbidden));
}

void CheckMostLiberties(const Subject& s, Findings& findings) {
    const auto black = MarkedStrings(s.setup, s.file.marked, Colour::Black);
    if (black.size() != 1) {
        findings.Add("marks-match-goal", "the root's TR marks " + std::to_string(black.size()) + " black strings, not one");
        return;
    }
    const auto liberties_after = [&](Point p) {
        go::Board board = s.setup;
        board.Play(Colour::Black, p);
        return board.LibertyCount(black[0]);
    };
    const Point answer = s.file.answers[0].points[0];
    const int best = liberties_after(answer);
    std::vector<Point> others;
    for (Point p : OtherMoves(s, answer))
        if (liberties_after(p) >= best) others.push_back(p);
    if (!others.empty())
        findings.Add("unique-answer", "other moves give the marked string " + std::to_string(best) +
                            " liberties or more as well: " + MovesText(others));
}

// Reading: GNU Go answers, after each Black move, whether the goal is reached.
struct Reading {
    std::string goal;
    std::function<std::optional<bool>(Referee&)> achieved;
};

std::optional<Reading> ReadingFor(const Subject& s, Findings& findings) {
    const auto black = MarkedStrings(s.setup, s.file.marked, Colour::Black);
    const auto white = MarkedStrings(s.setup, s.file.marked, Colour::White);
    const auto marks_wrong = [&](const std::string& wanted) {
        findings.Add("marks-match-goal", "the root's TR marks " + std::to_string(black.size()) + " black and " +
                            std::to_string(white.size()) + " white strings, the goal needs " + wanted);
        return std::nullopt;
    };
    const auto need = [&](std::size_t b, std::size_t w) { return black.size() == b && white.size() == w; };
    // A marked white string that is gone has been captured: nothing can save or connect it.
    const auto gone = [](Referee& r, Point p) -> std::optional<bool> {
        const auto stones = r.Stones(Colour::White);
        if (!stones) return std::nullopt;
        return !stones->Contains(p);
    };
    const auto fails = [](std::optional<bool> succeeds) -> std::optional<bool> {
        if (!succeeds) return std::nullopt;
        return !*succeeds;
    };
    switch (s.goal) {
        case Goal::Escape: {
            if (!need(1, 0)) return marks_wrong("one black string");
            if (s.setup.LibertyCount(black[0]) != 1)
                findings.Add("marks-match-goal", "the marked black string at " + PointText(black[0]) + " is not in atari");
            const Point b = black[0];
            return Reading{"save the marked black string (attack fails)",
                           [=](Referee& r) { return fails(r.Succeeds("attack", b)); }};
        }
        case Goal::Connect: {
            if (!need(2, 0)) return marks_wrong("two black strings");
            const Point a = black[0], b = black[1];
            return Reading{"connect the marked strings (disconnect fails)",
                           [=](Referee& r) { return fails(r.Succeeds("disconnect", a, b)); }};
        }
        case Goal::Cut: {
            if (!need(0, 2)) return marks_wrong("two white strings");
            const Point a = white[0], b = white[1];
            return Reading{"cut the marked strings (connect fails)", [=](Referee& r) -> std::optional<bool> {
                               const auto ga = gone(r, a), gb = gone(r, b);
                               if (!ga || !gb) return std::nullopt;
                               if (*ga || *gb) return true;
                               return fails(r.Succeeds("connect", a, b));
                           }};
        }
        case Goal::Unsavable: {
            // Here and in races a black string may be marked as well: the white one's opponent.
            if (white.size() != 1) return marks_wrong("one white string");
            const Point w = white[0];
            return Reading{"leave the marked white string without defence (defend fails)",
                           [=](Referee& r) -> std::optional<bool> {
                               const auto g = gone(r, w);
                               if (!g || *g) return g;
                               return fails(r.Succeeds("defend", w));
                           }};
        }
        case Goal::LiveOrKill: {
            // A group may be several strings: the goal holds when it holds for each of them.
            if (black.empty() == white.empty()) return marks_wrong("the strings of one group, of one colour");
            if (!black.empty()) {
                return Reading{"make the marked black group live (owl_attack fails)",
                               [=](Referee& r) -> std::optional<bool> {
                                   for (Point b : black) {
                                       const auto lives = fails(r.Succeeds("owl_attack", b));
                                       if (!lives || !*lives) return lives;
                                   }
                                   return true;
                               }};
            }
            return Reading{"kill the marked white group (owl_defend fails)", [=](Referee& r) -> std::optional<bool> {
                               for (Point w : white) {
                                   auto dies = gone(r, w);
                                   if (dies && !*dies) dies = fails(r.Succeeds("owl_defend", w));
                                   if (!dies || !*dies) return dies;
                               }
                               return true;
                           }};
        }
        case Goal::WinRace: {
            if (white.size() != 1) return marks_wrong("one white string");
            const Point w = white[0];
            return Reading{"win the race (defend or owl_defend on the marked white string fails)",
                           [=](Referee& r) -> std::optional<bool> {
                               const auto g = gone(r, w);
                               if (!g || *g) return g;
                               const auto tactical = fails(r.Succeeds("defend", w));
                               if (!tactical || *tactical) return tactical;
                               return fails(r.Succeeds("owl_defend", w));
                           }};
        }
        default:
            return std::nullopt;
    }
}

// Plays p, asks, takes the move back; empty when the engine failed or refused the move.
std::optional<bool> AchievedAfter(Referee& referee, Point p, const Reading& reading) {
    const auto played = referee.Play(p);
    if (!played || !*played) return std::nullopt;
    const auto achieved = reading.achieved(referee);
    if (!referee.Undo()) return std::nullopt;
    return achieved;
}

void CheckByReading(const Subject& s, Referee& referee, Findings& findings) {
    const auto reading = ReadingFor(s, findings);
    if (!reading) return;
    if (!referee.Setup(s.file)) {
        findings.Add("answer-reaches-goal", referee.Error());
        return;
    }
    const Point answer = s.file.answers[0].points[0];
    const auto by_answer = AchievedAfter(referee, answer, *reading);
    if (!by_answer) {
        findings.Add("answer-reaches-goal", referee.Error());
        return;
    }
    if (!*by_answer) findings.Add("answer-reaches-goal", "GNU Go: the answer B[" + PointText(answer) + "] does not " + reading->goal);
    std::vector<Point> others;
    for (Point p : OtherMoves(s, answer)) {
        const auto achieved = AchievedAfter(referee, p, *reading);
        if (!achieved) {
            findings.Add("unique-answer", referee.Error());
            return;
        }
        if (*achieved) others.push_back(p);
    }
    if (!others.empty()) findings.Add("unique-answer", "GNU Go: other moves also " + reading->goal + ": " + MovesText(others));
}

}  // namespace

void CheckOneAnswer(const Subject& s, Referee& referee, Findings& findings) {
    switch (s.goal) {
        case Goal::CaptureHidden: CheckOnlyTheAnswerCaptures(s, findings); return;
        case Goal::TakeKo: CheckTakesTheKo(s, findings); return;
        case Goal::DoubleAtari:
            CompareMoves(s, findings, "put two white strings in atari at once, with two liberties left",
                         [&](Point p) { return IsDoubleAtari(s.setup, p); });
            return;
        case Goal::TouchAtari: CheckTouchAtari(s, findings); return;
        case Goal::TouchRaceWinner: CheckTouchRaceWinner(s, findings); return;
        case Goal::TouchSuicide: CheckTouchSuicide(s, findings); return;
        case Goal::MostLiberties: CheckMostLiberties(s, findings); return;
        case Goal::Escape:
        case Goal::Connect:
        case Goal::Cut:
        case Goal::Unsavable:
        case Goal::LiveOrKill:
        case Goal::WinRace: CheckByReading(s, referee, findings); return;
        case Goal::CountLiberties:
        case Goal::Liberties:
        case Goal::Territory:
        case Goal::FillLiberties: return;  // the points and counts checks decide these
    }
}

}  // namespace seki::validate

#include "tools/validate-problems/stone_check.h"

#include <algorithm>
#include <filesystem>

#include "boards/problem_file_reading.h"
#include "tools/make-lines/line_file.h"
#include "tools/make-lines/line_maker.h"
#include "tools/make-lines/proof_captions.h"
#include "tools/validate-problems/course.h"
#include "tools/validate-problems/every_stone.h"
#include "tools/validate-problems/practice.h"
#include "tools/validate-problems/validator.h"

namespace seki::validate {
namespace {

using go::Point;

std::vector<Point> PointsOf(const Line& line, std::size_t from) {
    std::vector<Point> points;
    for (std::size_t i = from; i < line.size(); ++i) points.push_back(line[i].point);
    return points;
}

// The position's lines as the line maker writes them, put into file; empty when GNU Go failed,
// "" lines when the maker finds none that hold. The text leaves out the wrong line at a removed
// stone's own point: that the point is open now is no part the stone played.
std::optional<std::string> MadeLines(const Subject& subject, go::ProblemFile& file, Referee& referee, GtpClient& gtp,
                                     std::string& error, std::optional<Point> removed = std::nullopt) {
    const auto goal = LineGoalFor(subject);
    if (!goal) return "";
    const auto lines = make_lines::MakeLines(subject, *goal, referee, gtp, error);
    if (!lines) {
        // A move GNU Go refuses leaves the position without lines; only a silent engine stops.
        if (!referee.Setup(subject.file)) return std::nullopt;
        error.clear();
        return "";
    }
    if (lines->right.empty()) return "";
    const std::string caption = make_lines::ProofCaption(subject, *goal, lines->right);
    file.answers[0].continuation = PointsOf(lines->right, 1);
    file.answers[0].caption = lines->right.size() > 1 ? caption : "";
    file.wrong.clear();
    for (const auto& wrong : lines->wrong)
        file.wrong.push_back({wrong.moves.at(0).point, wrong.caption, PointsOf(wrong.moves, 1), 0});
    auto compared = lines->wrong;
    std::erase_if(compared, [&](const make_lines::WrongLine& line) { return line.moves.at(0).point == removed; });
    return make_lines::FileText("", lines->right, caption, compared);
}

go::ProblemFile Without(const go::ProblemFile& file, Point stone) {
    go::ProblemFile without = file;
    for (auto* stones : {&without.black, &without.white}) std::erase(*stones, stone);
    return without;
}

}  // namespace

bool CheckEveryStoneMatters(const Subject& subject, Judged judged, Referee& referee, GtpClient& gtp, Findings& findings,
                            std::string& error) {
    // Touch and counting problems are no reading: their stones are what is counted or told apart.
    if (subject.file.answers.empty() || subject.file.answers[0].kind == go::AnswerKind::Touch) return true;
    const std::vector<Point> candidates =
        judged == Judged::AwayFromPlay ? StonesAwayFromPlay(subject.file, subject.setup) : SetupStones(subject.file);
    if (candidates.empty()) return true;
    const bool lines = HasLines(subject.row.goal);
    Outcome with{true, PlausiblePoints(subject).value_or(0), ""};
    if (lines) {
        go::ProblemFile remade = subject.file;
        const auto text = MadeLines(subject, remade, referee, gtp, error);
        if (!text) return false;
        with.lines = *text;
    }
    const auto without = [&](Point stone) -> std::optional<Outcome> {
        const go::ProblemFile file = Without(subject.file, stone);
        go::ProblemFile checked = file;
        const Subject bare{file, subject.row, SetupBoard(file)};
        Outcome outcome{false, PlausiblePoints(bare).value_or(0), ""};
        // Lines or a choice that differ already show the stone at work: no need to check the rest.
        if (outcome.plausible != with.plausible) return outcome;
        if (lines) {
            const auto text = MadeLines(bare, checked, referee, gtp, error, stone);
            if (!text) return std::nullopt;
            outcome.lines = *text;
        }
        if (outcome.lines != with.lines) return outcome;
        Findings again(subject.file.name);
        CheckProblem({checked, subject.row, SetupBoard(checked)}, referee, again);
        outcome.passes = again.Items().empty();
        return outcome;
    };
    const auto needless = NeedlessStones(candidates, with, without, candidates.size());
    if (!needless) return false;
    for (Point stone : *needless)
        findings.Add("every-stone-matters",
                     std::string(subject.setup.At(stone) == go::Colour::Black ? "the black" : "the white") +
                         " stone at " + PointText(stone) + " changes no answer, refutation, line or choice");
    return true;
}

bool CheckEveryStoneMatters(const std::string& path, bool practice, Referee& referee, GtpClient& gtp,
                            std::vector<Violation>& violations, std::string& error) {
    const std::string name = std::filesystem::path(path).stem().string();
    const RowSource source = RowSourceOf(path);
    if (!source.course && !(practice && source.theme)) return true;
    const auto read = boards::ReadProblemFile(path);
    if (!read.problem) return true;
    const Problem row = source.RowFor(name, *read.problem);
    const Judged judged = source.course ? Judged::AwayFromPlay : Judged::Every;
    Findings findings(name);
    if (!CheckEveryStoneMatters({*read.problem, row, SetupBoard(*read.problem)}, judged, referee, gtp, findings, error))
        return false;
    for (auto& v : findings.Take()) violations.push_back(std::move(v));
    return true;
}

}  // namespace seki::validate

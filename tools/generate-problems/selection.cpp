#include "tools/generate-problems/selection.h"

#include <algorithm>

#include "go/problem_file.h"
#include "go/sgf.h"
#include "tools/validate-problems/reply_checks.h"

namespace seki::generate {
namespace {

constexpr const char* kCandidate = "candidate";

// The written file read back as the app and the validator read it.
std::optional<go::ProblemFile> Read(const std::string& text) {
    auto read = go::ParseProblemFile(text, "");
    if (!read.problem) return std::nullopt;
    return std::move(*read.problem);
}

go::Board Setup(const Sketch& sketch) {
    go::Board board(sketch.size);
    for (go::Point p : sketch.black) board.Set(p, go::Colour::Black);
    for (go::Point p : sketch.white) board.Set(p, go::Colour::White);
    return board;
}

// Every empty point of the board.
std::vector<go::Point> EmptyPoints(const go::Board& board) {
    std::vector<go::Point> points;
    for (int x = 0; x < board.Size(); ++x)
        for (int y = 0; y < board.Size(); ++y)
            if (board.At({x, y}) == go::Colour::Empty) points.push_back({x, y});
    return points;
}

}  // namespace

std::vector<std::string> Captions(std::string_view text) {
    std::vector<std::string> captions;
    const auto read = go::ReadSgf(text, "");
    for (std::size_t i = 0; i < read.collection.nodes.size(); ++i) {
        const auto& roots = read.collection.roots;
        if (std::find(roots.begin(), roots.end(), static_cast<int>(i)) != roots.end()) continue;  // the question
        if (const go::SgfProperty* comment = read.collection.nodes[i].Find("C"))
            for (const auto& value : comment->values)
                if (auto caption = go::CaptionOf(value.text); !caption.empty()) captions.push_back(std::move(caption));
    }
    return captions;
}

// The lines meet White's best resistance only as the reading sees it; the rules-decided themes are
// also held against every White reply, as a strong player would try them: a capture that White
// takes back at once is a snapback, and a double atari White escapes by capturing a black stone
// around it, or by an atari of his own, is none.
bool Selection::HoldsEveryReply(const Sketch& sketch) const {
    const std::string_view theme = theme_.folder;
    if (theme != "capture" && theme != "double-atari") return true;
    go::Board after = Setup(sketch);
    const go::PointSet targets = [&] {
        go::PointSet strings(sketch.size);
        const go::Board setup = Setup(sketch);
        for (go::Point p : sketch.white)
            if (setup.Liberties(p).Contains(sketch.answer)) strings |= setup.Chain(p);
        return strings;
    }();
    if (!after.Play(go::Colour::Black, sketch.answer).Legal()) return false;
    for (go::Point reply : EmptyPoints(after)) {
        go::Board board = after;
        const auto result = board.Play(go::Colour::White, reply);
        if (!result.Legal()) continue;
        if (theme == "capture") {
            if (board.At(sketch.answer) != go::Colour::Black) return false;
            continue;
        }
        int most = 0;  // the most stones of the two strings one Black move then takes
        for (go::Point move : EmptyPoints(board)) {
            const auto taken = board.Try(go::Colour::Black, move);
            go::PointSet hit = taken.captured;
            hit &= targets;
            if (taken.Legal()) most = std::max(most, hit.Count());
        }
        if (most == 0 || most < result.captured.Count()) return false;
    }
    return true;
}

std::optional<Kept> Selection::Drop(const std::string& why) {
    ++dropped_[why];
    return std::nullopt;
}

std::optional<Kept> Selection::Judge(const Sketch& drawn, std::string& error) {
    Sketch sketch = drawn;
    auto proven = prover_.Prove(theme_, sketch, kCandidate, error);
    if (!proven) return std::nullopt;
    // The motif may be right from its other side: one more proof rather than a new draw.
    if (sketch.other && !proven->violations.empty() && proven->violations.front().check == "answer-reaches-goal") {
        sketch.answer = *sketch.other;
        proven = prover_.Prove(theme_, sketch, kCandidate, error);
        if (!proven) return std::nullopt;
    }
    if (!proven->violations.empty()) return Drop("validator: " + proven->violations.front().check);
    if (proven->plausible < kLeastPlausible) return Drop("fewer than three plausible points");
    for (const auto& caption : Captions(proven->text))
        if (!heard_.contains(caption)) return Drop("a sentence the course's lines never give");
    if (!ShowsTheTheme(sketch, *proven)) return Drop("not won the theme's way");
    if (!HoldsEveryReply(sketch)) return Drop("a White reply the line does not meet");
    const auto file = Read(proven->text);
    if (!file) return Drop("validator: file-readable");
    const std::string shape = validate::ShapeKey(*file);
    if (seen_.contains(shape)) return Drop("shape seen before");
    const auto needless = NeedlessStone(sketch, *proven, error);
    if (!error.empty()) return std::nullopt;
    if (needless) return Drop("a stone that changes nothing");
    seen_.insert(shape);
    return Kept{sketch, std::move(*proven)};
}

std::optional<go::Point> Selection::NeedlessStone(const Sketch& sketch, const Proven& proven, std::string& error) {
    std::vector<go::Point> stones = sketch.black;
    stones.insert(stones.end(), sketch.white.begin(), sketch.white.end());
    for (go::Point stone : stones) {
        Sketch without = Without(sketch, stone);
        // The same shown area: a stone matters to the reading, not to the frame.
        without.whole_board = sketch.whole_board;
        const auto other = prover_.Prove(theme_, without, kCandidate, error);
        if (!other) return std::nullopt;
        const bool same =
            other->violations.empty() && other->plausible == proven.plausible && other->lines == proven.lines;
        if (same) return stone;
    }
    return std::nullopt;
}

// A ladder chases: every Black move of the proving line is an atari on the marked string, and
// the line runs at least to a second one. The other themes win at once or by the goal's line.
bool Selection::ShowsTheTheme(const Sketch& sketch, const Proven& proven) const {
    if (std::string_view(theme_.folder) != "ladder") return true;
    const auto file = Read(proven.text);
    if (!file || file->answers.empty() || sketch.marked.empty()) return false;
    if (proven.line_moves < 3) return false;
    go::Board board(sketch.size);
    for (go::Point p : sketch.black) board.Set(p, go::Colour::Black);
    for (go::Point p : sketch.white) board.Set(p, go::Colour::White);
    std::vector<go::Point> moves{sketch.answer};
    const auto& after = file->answers[0].continuation;
    moves.insert(moves.end(), after.begin(), after.end());
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const go::Colour colour = i % 2 == 0 ? go::Colour::Black : go::Colour::White;
        const auto result = board.Play(colour, moves[i]);
        if (!result.Legal()) return false;
        if (colour == go::Colour::Black && board.At(sketch.marked[0]) == go::Colour::White &&
            board.LibertyCount(sketch.marked[0]) != 1)
            return false;
    }
    return board.At(sketch.marked[0]) == go::Colour::Empty;
}

}  // namespace seki::generate

/*
 * Puts a candidate through a chain of tests and keeps it only when it passes them all. The answer
 * is settled first, then the candidate is proven, its text and its play are checked, and last its
 * stones are taken away one at a time and the rest proven again. The shapes seen and the sentences
 * heard must be filled in before judging, and each kept shape joins the seen ones. An empty result
 * with an empty error is a counted drop; with the error set, the engine failed.
 */
#include "tools/generate-problems/selection.h"

#include "go/problem_file.h"
#include "go/sgf.h"
#include "tools/generate-problems/theme_checks.h"
#include "tools/validate-problems/every_stone.h"
#include "tools/validate-problems/reply_checks.h"

namespace seki::generate {
namespace {

// Proofs for one theme all share this name, so each overwrites the file of the one before; the
// text to keep is the one held in Proven.
constexpr const char* kCandidate = "candidate";

// The written file read back as the app and the validator read it.
std::optional<go::ProblemFile> Read(const std::string& text) {
    auto read = go::ParseProblemFile(text, "");
    if (!read.problem) return std::nullopt;
    return std::move(*read.problem);
}

// The lines without the wrong line at p, one line of the text as the line maker writes them:
// that the point of a stone taken away is open now is no part the stone played.
std::string WithoutWrongLineAt(const std::string& lines, go::Point p) {
    // The match starts at the newline before the wrong line and the cut ends at the newline after
    // it, so one newline stays and the text compares equal to one that never had the line. The
    // wrong line must therefore be followed by a newline.
    const std::size_t at = lines.find("\n(;B[" + go::SgfPointText(p) + "]C[WRONG");
    if (at == std::string::npos) return lines;
    return lines.substr(0, at) + lines.substr(lines.find('\n', at + 1));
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

// Returns the empty result itself, so that a caller counts the reason and leaves in one statement.
std::optional<Kept> Selection::Drop(const std::string& why) {
    ++dropped_[why];
    return std::nullopt;
}

// The error must be empty on entry: after the search for a needless stone, text in it is the only
// sign that the engine failed.
std::optional<Kept> Selection::Judge(const Sketch& drawn, std::string& error) {
    Sketch sketch = drawn;
    if (sketch.read_answer) {
        const auto move = prover_.CatchingMove(sketch, error);
        if (!move) return std::nullopt;
        if (!*move) return Drop("White saves the marked stones");
        sketch.answer = **move;
        if (!IsNet(sketch)) return Drop("caught by an atari, not a net");
    }
    auto proven = prover_.Prove(theme_, sketch, kCandidate, error);
    if (!proven) return std::nullopt;
    // The motif may be right from its other side: one more proof rather than a new draw.
    if (sketch.other && !proven->violations.empty() && proven->violations.front().check == "answer-reaches-goal") {
        // The swapped answer stays in the sketch, so the later checks and the kept result use the
        // side that was proven.
        sketch.answer = *sketch.other;
        proven = prover_.Prove(theme_, sketch, kCandidate, error);
        if (!proven) return std::nullopt;
    }
    if (!proven->violations.empty()) return Drop("validator: " + proven->violations.front().check);
    if (proven->plausible < kLeastPlausible) return Drop("fewer than three plausible points");
    // With no sentence heard, any caption at all drops the candidate.
    for (const auto& caption : Captions(proven->text))
        if (!heard_.contains(caption)) return Drop("a sentence the course's lines never give");
    const auto file = Read(proven->text);
    if (!file || file->answers.empty()) return Drop("validator: file-readable");
    const std::string_view theme = theme_.folder;
    if (!ShowsTheTheme(theme, sketch, file->answers[0].continuation)) return Drop("not won the theme's way");
    if (CapturesElsewhere(theme, sketch)) return Drop("another move captures near the marked stones");
    if (!HoldsEveryReply(theme, sketch)) return Drop("a White reply the line does not meet");
    const std::string shape = validate::ShapeKey(*file);
    if (seen_.contains(shape)) return Drop("shape seen before");
    // Comes last because it may cost a whole proof for each stone.
    const auto needless = NeedlessStone(sketch, *proven, error);
    if (!error.empty()) return std::nullopt;
    if (needless) return Drop("a stone that changes nothing");
    // Only a kept shape is remembered here; one dropped above may be judged again.
    seen_.insert(shape);
    return Kept{sketch, std::move(*proven)};
}

std::optional<go::Point> Selection::NeedlessStone(const Sketch& sketch, const Proven& proven, std::string& error) {
    std::vector<go::Point> stones = sketch.black;
    stones.insert(stones.end(), sketch.white.begin(), sketch.white.end());
    // The lines are compared without the root node, whose stones differ by the one taken away.
    const validate::Outcome with{true, proven.plausible, proven.lines};
    const auto without = [&](go::Point stone) -> std::optional<validate::Outcome> {
        Sketch other = Without(sketch, stone);
        // The same shown area: a stone matters to the reading, not to the frame.
        other.shown = ShownArea(sketch);
        const auto proof = prover_.Prove(theme_, other, kCandidate, error);
        if (!proof) return std::nullopt;
        return validate::Outcome{proof->violations.empty(), proof->plausible, WithoutWrongLineAt(proof->lines, stone)};
    };
    const auto needless = validate::NeedlessStones(stones, with, without, 1);
    // A failed proof and a sketch that needs all its stones both end here; the caller tells them
    // apart by the error.
    if (!needless || needless->empty()) return std::nullopt;
    return needless->front();
}

}  // namespace seki::generate

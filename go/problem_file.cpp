/*
 * Parses a problem's SGF text into a ProblemFile, refusing it at the first rule it breaks. ReadSgf
 * builds the node tree; the reader then checks the root, whose board size the later points are
 * read against, and takes the root's children in order as right answers or wrong moves. Helpers
 * that find a fault store it in error_ and return false or an empty result, their callers pass
 * that up, and Read hands the stored error out in place of the problem.
 */
#include "go/problem_file.h"

#include <cctype>
#include <charconv>

namespace seki::go {
namespace {

// Keeps only a reference to the tree and a view of the file name, so both must outlive the reader,
// while the ProblemFile it returns holds its own copies.
class ProblemReader {
public:
    ProblemReader(const SgfCollection& sgf, std::string_view file) : sgf_(sgf), file_(file) {}

    ProblemFileResult Read() {
        ProblemFile problem;
        problem.file = std::string(file_);
        if (sgf_.roots.size() != 1)
            return Fail(Node(sgf_.roots[1]).line,
                        "holds " + std::to_string(sgf_.roots.size()) + " game trees, not one");
        const SgfNode& root = Node(sgf_.roots[0]);
        if (!Root(root, problem)) return {std::nullopt, error_};
        for (int child : root.children)
            if (!Child(Node(child), problem)) return {std::nullopt, error_};
        return {std::move(problem), std::nullopt};
    }

private:
    const SgfNode& Node(int index) const { return sgf_.nodes[static_cast<std::size_t>(index)]; }

    ProblemFileResult Fail(int line, std::string what) {
        return {std::nullopt, SgfError{std::string(file_), line, std::move(what)}};
    }
    // Returns false so that a check can record the fault and leave in one statement.
    bool Error(int line, std::string what) {
        error_ = SgfError{std::string(file_), line, std::move(what)};
        return false;
    }
    bool Error(SgfError error) {
        error_ = std::move(error);
        return false;
    }

    // The single value of a property; reports a missing or repeated value.
    const SgfValue* Single(const SgfNode& node, std::string_view id) {
        // Where this returns null the error is already stored, so callers only have to return.
        const SgfProperty* property = node.Find(id);
        if (!property) {
            Error(node.line, std::string(id) + " missing");
            return nullptr;
        }
        if (property->values.size() != 1) {
            Error(property->line,
                  std::string(id) + " has " + std::to_string(property->values.size()) + " values, not one");
            return nullptr;
        }
        return &property->values[0];
    }

    bool Expect(const SgfNode& node, std::string_view id, std::string_view wanted) {
        const SgfValue* value = Single(node, id);
        if (!value) return false;
        std::string upper = value->text;
        // The case of the file's value is ignored, so CA[utf-8] passes, but wanted itself must be
        // given in capitals. The cast to unsigned char is needed because toupper is undefined for
        // most negative values.
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (upper != wanted)
            return Error(value->line, std::string(id) + "[" + value->text + "] must be " + std::string(id) + "[" +
                                          std::string(wanted) + "]");
        return true;
    }

    bool Points(const SgfNode& node, std::string_view id, int size, std::vector<Point>& out) {
        const SgfProperty* property = node.Find(id);
        // An absent property counts as an empty list and leaves out untouched; where one is
        // required, the caller checks for it first.
        if (!property) return true;
        auto error = ReadPointList(*property, size, file_, out);
        return error ? Error(std::move(*error)) : true;
    }

    bool Root(const SgfNode& root, ProblemFile& problem) {
        if (!Expect(root, "FF", "4") || !Expect(root, "GM", "1") || !Expect(root, "CA", "UTF-8")) return false;
        const SgfValue* size = Single(root, "SZ");
        if (!size) return false;
        const char* end = size->text.data() + size->text.size();
        // The whole text must be a number: for SZ[19:19] from_chars stops at the colon, so ptr is
        // not end and the size is refused even though 19 was read.
        const auto parsed = std::from_chars(size->text.data(), end, problem.size);
        if (parsed.ec != std::errc() || parsed.ptr != end || !Board::ValidSize(problem.size))
            return Error(size->line, "SZ[" + size->text + "]: the board is 9, 13 or 19");
        const SgfValue* name = Single(root, "GN");
        if (!name) return false;
        problem.name = name->text;
        if (!Expect(root, "PL", "B")) return false;
        const SgfValue* question = Single(root, "C");
        if (!question) return false;
        if (question->text.empty()) return Error(question->line, "C[] is empty: the question is missing");
        problem.question = question->text;

        const int n = problem.size;
        // Rebuilt for this size because the set indexes y * size + x: the point (0, 1) is index 9
        // on a 9 board but 19 in the default set.
        problem.shown = PointSet(n);
        std::vector<Point> view;
        if (!Points(root, "AB", n, problem.black) || !Points(root, "AW", n, problem.white) ||
            !Points(root, "TR", n, problem.marked))
            return false;
        const SgfProperty* vw = root.Find("VW");
        // A missing VW and a single empty VW[] both mean the whole board.
        const bool whole = !vw || (vw->values.size() == 1 && vw->values[0].text.empty());
        if (whole) {
            for (int x = 0; x < n; ++x)
                for (int y = 0; y < n; ++y) problem.shown.Insert(Point{x, y});
        } else {
            if (!Points(root, "VW", n, view)) return false;
            for (Point p : view) problem.shown.Insert(p);
        }
        // Nothing else here reads these root properties, so they are refused rather than silently
        // left out of the position.
        for (const char* id : {"B", "W", "AE"})
            if (const SgfProperty* p = root.Find(id))
                return Error(p->line, std::string(id) + " in the root: the setup uses AB and AW only");
        return true;
    }

    bool Child(const SgfNode& node, ProblemFile& problem) {
        const SgfValue* comment = Single(node, "C");
        if (!comment) return false;
        // Matching is exact and respects case: a comment such as WRONGLY is neither form and ends
        // in the error below.
        if (comment->text == "WRONG" || comment->text.starts_with("WRONG:")) return Wrong(node, *comment, problem);
        if (comment->text != "RIGHT")
            return Error(comment->line,
                         "a root child's comment is C[RIGHT] or starts with WRONG:, not C[" + comment->text + "]");
        if (const SgfProperty* w = node.Find("W")) return Error(w->line, "an answer is Black's: W is not allowed");
        Answer answer;
        answer.line = node.line;
        const SgfProperty* move = node.Find("B");
        const SgfProperty* touch = node.Find("TR");
        const SgfProperty* mark = node.Find("MA");
        // Counting the three covers both none and several, so the branches below can rely on a
        // single kind.
        if ((move ? 1 : 0) + (touch ? 1 : 0) + (mark ? 1 : 0) != 1)
            return Error(node.line, "an answer holds exactly one of B, TR and MA");
        if (move) {
            const auto point = Move(node, "B", problem.size);
            if (!point) return false;
            answer.kind = AnswerKind::Move;
            answer.points.push_back(*point);
            if (!Continuation(node, problem.size, answer.continuation, &answer.caption)) return false;
        } else if (!node.children.empty()) {
            return Error(Node(node.children[0]).line,
                         "only a move answer has a line: nothing follows a TR or MA answer");
        } else if (touch) {
            answer.kind = AnswerKind::Touch;
            if (!Points(node, "TR", problem.size, answer.points)) return false;
        } else {
            answer.kind = AnswerKind::Mark;
            if (mark->values.size() != 1) return Error(mark->line, "an MA answer marks one point");
            if (!Points(node, "MA", problem.size, answer.points)) return false;
            // One value can still stand for several points, as the SGF rectangle aa:bb does for
            // four, so the points are counted as well.
            if (answer.points.size() != 1) return Error(mark->line, "an MA answer marks one point");
        }
        problem.answers.push_back(std::move(answer));
        return true;
    }

    // ;B[xy]C[WRONG: reason] and White's refutation after it.
    bool Wrong(const SgfNode& node, const SgfValue& comment, ProblemFile& problem) {
        if (const SgfProperty* w = node.Find("W")) return Error(w->line, "a wrong move is Black's: W is not allowed");
        if (!node.Find("B")) return Error(node.line, "a WRONG child plays the wrong move: B missing");
        WrongMove wrong;
        wrong.line = node.line;
        const auto point = Move(node, "B", problem.size);
        if (!point) return false;
        wrong.point = *point;
        // This move is not in the list yet, so a match is an earlier child. WrongAt stops at the
        // first match and would never return the second.
        if (problem.WrongAt(wrong.point))
            return Error(node.line, "a second WRONG child for B[" + SgfPointText(wrong.point) + "]");
        wrong.caption = CaptionOf(comment.text);
        // No caption is asked for: the reason comes from the wrong move's own comment, and a
        // comment on the refutation's last move is not kept.
        if (!Continuation(node, problem.size, wrong.refutation)) return false;
        problem.wrong.push_back(std::move(wrong));
        return true;
    }

    std::optional<Point> Move(const SgfNode& node, std::string_view colour, int size) {
        const SgfValue* value = Single(node, colour);
        if (!value) return std::nullopt;
        const auto point = ParseSgfPoint(value->text, size);
        if (!point) Error(value->line, std::string(colour) + "[" + value->text + "] is not a point of the board");
        return point;
    }

    // The moves after a first Black move: one chain, White first, alternating; caption, where
    // asked for, takes the comment of the chain's last move after the first.
    bool Continuation(const SgfNode& first, int size, std::vector<Point>& moves, std::string* caption = nullptr) {
        const SgfNode* node = &first;
        bool white = true;
        while (!node->children.empty()) {
            if (node->children.size() > 1)
                return Error(Node(node->children[1]).line, "a line is one chain of moves: no variations");
            node = &Node(node->children[0]);
            const char* colour = white ? "W" : "B";
            const char* other = white ? "B" : "W";
            // A node holding both colours is refused as well, so each node adds one move and the
            // even indexes of the list are White's.
            if (node->Find(other) || !node->Find(colour))
                return Error(node->line, std::string("the line alternates, White first: ") + colour + " expected here");
            const auto point = Move(*node, colour, size);
            if (!point) return false;
            moves.push_back(*point);
            white = !white;
        }
        // With no move after the first, node is still the first one, whose comment is the verdict
        // RIGHT and not a caption; the comparison with first keeps that out.
        if (const SgfProperty* comment = node->Find("C");
            caption && node != &first && comment && !comment->values.empty())
            *caption = comment->values[0].text;
        return true;
    }

    const SgfCollection& sgf_;
    std::string_view file_;
    std::optional<SgfError> error_;
};

}  // namespace

std::string CaptionOf(std::string_view comment) {
    if (comment == "RIGHT") return {};
    if (comment != "WRONG" && !comment.starts_with("WRONG:")) return std::string(comment);
    // After the five letters one colon and then the outer spaces go: "WRONG: dies in ko " gives
    // "dies in ko", and a bare WRONG gives an empty text. Other whitespace stays.
    comment.remove_prefix(std::string_view("WRONG").size());
    if (comment.starts_with(':')) comment.remove_prefix(1);
    while (!comment.empty() && comment.front() == ' ') comment.remove_prefix(1);
    while (!comment.empty() && comment.back() == ' ') comment.remove_suffix(1);
    return std::string(comment);
}

const WrongMove* ProblemFile::WrongAt(Point p) const {
    // The pointer leads into the wrong vector and goes stale once that grows or the ProblemFile is
    // destroyed.
    for (const WrongMove& move : wrong)
        if (move.point == p) return &move;
    return nullptr;
}

ProblemFileResult ParseProblemFile(std::string_view text, std::string_view file) {
    SgfReadResult sgf = ReadSgf(text, file);
    if (sgf.error) return {std::nullopt, std::move(sgf.error)};
    return ProblemReader(sgf.collection, file).Read();
}

}  // namespace seki::go

/*
 * Checks a parsed problem file against its row and merges the two into a ProblemBoard: the stones
 * to draw, the operation a touch on each point runs, and what appears or disappears when the
 * problem is solved. Build fills the position first, because the later steps replay or count from
 * that setup. Counting problems then take their own path, while the others go through Answers and
 * HiddenStones; Lines finishes both. The first mismatch ends the build with an error that names
 * the row, and no board is returned.
 */
#include "boards/problem_board.h"

#include <algorithm>

#include "Assets/Script/problems/counting_entries.h"

namespace seki::boards {
namespace {

// Where a point's entry lies in a board's row-major table.
std::size_t PointIndex(go::Point p, int size) {
    // On a 19x19 board the point x 3, y 2 lies at 2 * 19 + 3 = 41.
    return static_cast<std::size_t>(p.y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(p.x);
}

std::string PointName(go::Point p) {
    std::string name = go::SgfPointText(p);
    name.insert(name.begin(), '[');
    name.push_back(']');
    return name;
}

// Builds one layout, stopping at the first mismatch between file and row.
class LayoutBuilder {
public:
    // Only references are kept, so row and file must outlive the builder. Build moves the layout
    // out, so a builder serves for one call.
    LayoutBuilder(const Problem& row, const go::ProblemFile& file) : row_(row), file_(file) {}

    BoardResult Build() {
        if (file_.name != row_.name) return Fail("the file names the problem " + file_.name);
        // Has to come before BoundsOf, which finds no real rectangle in an empty set.
        if (file_.shown.Empty()) return Fail("the file shows no point of the board");
        layout_.name = row_.name;
        layout_.size = file_.size;
        layout_.shown = file_.shown;
        layout_.area = BoundsOf(file_.shown);
        layout_.question = file_.question;
        layout_.marked = file_.marked;
        for (go::Point p : file_.black) layout_.setup.push_back({p, go::Colour::Black, ""});
        for (go::Point p : file_.white) layout_.setup.push_back({p, go::Colour::White, ""});
        layout_.touch.assign(static_cast<std::size_t>(file_.size) * static_cast<std::size_t>(file_.size), "");
        // HiddenStones runs only once Answers has succeeded; whichever step fails has left its
        // message in error_.
        const bool built = row_.kind == ProblemKind::Counting ? Counting() : Answers() && HiddenStones();
        if (!built) return {std::nullopt, error_};
        Lines();
        return {std::move(layout_), ""};
    }

private:
    BoardResult Fail(const std::string& what) { return {std::nullopt, row_.name + ": " + what}; }
    bool Error(std::string what) {
        error_ = row_.name + ": " + std::move(what);
        return false;
    }
    std::string& Touch(go::Point p) { return layout_.touch[PointIndex(p, file_.size)]; }

    // Counting screens are answered in their entry fields; the board only shows.
    bool Counting() {
        if (!file_.answers.empty()) return Error("a counting problem has no answer in its file");
        // The upper bound keeps the loop below from reading past the end of kCountingEntries.
        if (row_.expected.empty() || row_.expected.size() > kCountingEntries.size())
            return Error("the row expects " + std::to_string(row_.expected.size()) + " numbers");
        for (std::size_t i = 0; i < row_.expected.size(); ++i) layout_.entries.emplace_back(kCountingEntries[i].field);
        CountedPoints();
        return true;
    }

    void Lines() {
        layout_.wrong = file_.wrong;
        layout_.multi_point = row_.kind == ProblemKind::MultiPoint;
        for (const go::Answer& answer : file_.answers)
            if (answer.kind == go::AnswerKind::Move) layout_.touch_plays = true;
        // Only a single-point problem with one answer gets a proof. It starts after the answer's
        // own move, which is not part of it.
        if (row_.kind == ProblemKind::SinglePoint && file_.answers.size() == 1) {
            layout_.proof = file_.answers[0].continuation;
            layout_.proof_caption = file_.answers[0].caption;
        }
    }

    go::Board SetupBoard() const {
        go::Board board(file_.size);
        for (const auto& stone : layout_.setup) board.Set(stone.point, stone.colour);
        return board;
    }

    // What a right count is made of, by the chapter's goal.
    void CountedPoints() {
        const go::Board board = SetupBoard();
        go::PointSet counted(file_.size);
        if (row_.goal == Goal::Territory) {
            counted = board.Territory(go::Colour::Black);
            layout_.counted_territory = true;
        } else if (row_.goal == Goal::CountLiberties) {
            // The liberties are joined as a set, so one shared by two marked stones counts once.
            // Marked points without a stone add nothing.
            for (go::Point p : file_.marked)
                if (board.At(p) != go::Colour::Empty) counted |= board.Liberties(p);
        }
        counted.ForEach([&](go::Point p) { layout_.counted.push_back(p); });
    }

    // In a multi-point problem the answer's place in the file picks its operation. The index is in
    // range because Answers compares the two counts first.
    const std::string& Operation(std::size_t answer) const {
        return row_.kind == ProblemKind::MultiPoint ? row_.point_operations[answer] : kCorrectOperation;
    }

    // Every shown point runs the wrong answer, except the answers' own points.
    bool Answers() {
        const std::size_t wanted = row_.kind == ProblemKind::MultiPoint ? row_.point_operations.size() : 1;
        if (file_.answers.size() != wanted)
            return Error("the file has " + std::to_string(file_.answers.size()) + " answers, the row " +
                         std::to_string(wanted));
        // The wrong operation goes on every shown point first, and the answers then overwrite
        // their own; the other way round it would erase them.
        file_.shown.ForEach([&](go::Point p) { Touch(p) = kWrongOperation; });
        // Counts the row's shown objects used so far, apart from i, because a Touch answer places
        // none: Move, Touch, Mark with two objects gives the first answer object 0 and the third
        // object 1.
        std::size_t object = 0;
        for (std::size_t i = 0; i < file_.answers.size(); ++i) {
            const go::Answer& answer = file_.answers[i];
            for (go::Point p : answer.points) {
                if (!file_.shown.Contains(p)) return Error("the answer " + PointName(p) + " is not shown");
                Touch(p) = Operation(i);
            }
            if (answer.kind == go::AnswerKind::Touch) continue;
            if (object == row_.shown.size())
                return Error("the file places more answer objects than the row shows when solved");
            // An answer may accept several points, but its object stands on the first.
            layout_.answers.push_back(
                {answer.points.front(), row_.shown[object++], answer.kind == go::AnswerKind::Mark});
        }
        if (object != row_.shown.size())
            return Error("the row shows " + std::to_string(row_.shown.size()) +
                         " objects when solved, the file places " + std::to_string(object));
        return true;
    }

    // The white stones the answer's moves capture are the row's hidden
    // stones, matched in SGF point order.
    bool HiddenStones() {
        // One board is carried through all the answers, so each move is played on the position the
        // earlier ones left, and their order in the file matters.
        go::Board board = SetupBoard();
        go::PointSet captured(file_.size);
        for (const auto& answer : file_.answers) {
            if (answer.kind != go::AnswerKind::Move) continue;
            const go::MoveResult result = board.Play(go::Colour::Black, answer.points.front());
            if (!result.Legal())
                return Error("Black may not play " + PointName(answer.points.front()) + ": " +
                             go::LegalityName(result.legality));
            captured |= result.captured;
        }
        // Equal counts also keep row_.hidden[next] in range below.
        if (captured.Count() != static_cast<int>(row_.hidden.size()))
            return Error("the answer captures " + std::to_string(captured.Count()) + " stones, the row hides " +
                         std::to_string(row_.hidden.size()));
        std::size_t next = 0;
        captured.ForEach([&](go::Point p) {
            for (auto& stone : layout_.setup)
                if (stone.point == p && stone.colour == go::Colour::White && stone.field.empty()) {
                    stone.field = row_.hidden[next];
                    break;
                }
            ++next;
        });
        return true;
    }

    const Problem& row_;
    const go::ProblemFile& file_;
    ProblemBoard layout_;
    std::string error_;
};

}  // namespace

BoardArea BoundsOf(const go::PointSet& shown) {
    // Starts inside out, so the first point sets all four sides: x 2, y 3 and then x 5, y 1 give
    // left 2, top 1, right 5, bottom 3.
    BoardArea area{go::kMaxSize, go::kMaxSize, -1, -1};
    shown.ForEach([&](go::Point p) {
        area.left = std::min(area.left, p.x);
        area.top = std::min(area.top, p.y);
        area.right = std::max(area.right, p.x);
        area.bottom = std::max(area.bottom, p.y);
    });
    return area;
}

const std::string& ProblemBoard::OperationAt(go::Point p) const {
    // Static because a reference to it is returned.
    static const std::string kNone;
    // Without the check on x, a point past the right edge would read the next row: on a 9x9 board
    // x 9, y 0 has index 9, the same as x 0, y 1.
    if (p.x < 0 || p.y < 0 || p.x >= size || p.y >= size) return kNone;
    return touch[PointIndex(p, size)];
}

std::vector<go::Point> StarPoints(int size) {
    // The third line on the small board, the fourth on the others; the sides'
    // midpoints only on the full board.
    const int edge = size < 13 ? 2 : 3;
    const int centre = size / 2;
    const int lines[] = {edge, centre, size - 1 - edge};
    std::vector<go::Point> points;
    for (int x : lines)
        for (int y : lines)
            if (size == 19 || (x == centre) == (y == centre)) points.push_back({x, y});
    return points;
}

BoardResult BuildProblemBoard(const Problem& row, const go::ProblemFile& file) {
    return LayoutBuilder(row, file).Build();
}

BoardResult BuildProblemBoard(const Problem& row, std::string_view sgf_text, std::string_view file) {
    go::ProblemFileResult parsed = go::ParseProblemFile(sgf_text, file);
    // A parse failure without an error of its own is reported by the file's name alone.
    if (!parsed.problem) return {std::nullopt, parsed.error ? parsed.error->Describe() : std::string(file)};
    return BuildProblemBoard(row, *parsed.problem);
}

}  // namespace seki::boards

/*
 * Parses a lesson's SGF text and copies it into a ProblemBoard, or returns an error and no board
 * unless the file holds exactly one answer, of kind Move.
 */
#include "boards/lesson_board.h"

namespace seki::boards {

BoardResult BuildLessonBoard(std::string_view sgf_text, std::string_view file) {
    go::ProblemFileResult parsed = go::ParseProblemFile(sgf_text, file);
    if (!parsed.problem) return {std::nullopt, parsed.error ? parsed.error->Describe() : std::string(file)};
    const go::ProblemFile& lesson = *parsed.problem;
    if (lesson.answers.size() != 1 || lesson.answers[0].kind != go::AnswerKind::Move)
        return {std::nullopt, lesson.name + ": a lesson's board holds one line"};
    ProblemBoard board;
    board.name = lesson.name;
    board.size = lesson.size;
    board.area = BoundsOf(lesson.shown);
    board.shown = go::PointSet(lesson.size);
    board.question = lesson.question;
    board.marked = lesson.marked;
    for (go::Point p : lesson.black) board.setup.push_back({p, go::Colour::Black, ""});
    for (go::Point p : lesson.white) board.setup.push_back({p, go::Colour::White, ""});
    // One empty operation per point, 81 on a 9x9 board: OperationAt indexes this table, so it
    // needs its full size.
    board.touch.assign(static_cast<std::size_t>(lesson.size) * static_cast<std::size_t>(lesson.size), "");
    board.proof = lesson.answers[0].points;
    // The line starts from the setup, so the answer's own points come before its continuation; a
    // problem's proof holds the continuation alone.
    board.proof.insert(board.proof.end(), lesson.answers[0].continuation.begin(), lesson.answers[0].continuation.end());
    board.proof_first = go::Colour::Black;
    board.proof_caption = lesson.answers[0].caption;
    return {std::move(board), ""};
}

}  // namespace seki::boards

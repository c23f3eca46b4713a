// Every problem screen of the catalogue: its file is present and builds, the
// layout has an object for every field its behaviour declares, its touch map
// runs operations the behaviour has, and playing it through the real
// behaviour leaves on the board exactly what the rules of Go leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "boards/problem_board.h"
#include "tests/support/test_app.h"

namespace seki::boards {
namespace {

// The fields expected on a problem screen whatever its problem is. The field test adds the stones,
// answers and entries of the problem itself, so a field added to all behaviours belongs here as
// well.
const std::vector<std::string> kFixedFields = {"SoundEffect", "Description", "Good", "Main",
                                               "Next",        "Again",       "Back", "Ok"};

// Built from the source folder fixed at compile time, so the tests do not depend on the working
// directory, but do need the source tree.
std::filesystem::path ProblemPath(const std::string& name) {
    return std::filesystem::path(SEKI_SOURCE_DIR) / "layouts" / "problems" / (name + ".sgf");
}

// The catalogue's problems that the filter keeps, by name.
std::vector<std::string> ProblemNames(bool (*keep)(const Problem&)) {
    // Keeps the catalogue's order. The names serve as test parameters, and SetUp finds the file
    // and the catalogue row again from the name.
    std::vector<std::string> names;
    for (const auto& chapter : Chapters())
        for (const auto& problem : chapter.problems)
            if (keep(problem)) names.push_back(problem.name);
    return names;
}
bool Any(const Problem&) { return true; }
bool AnsweredByTyping(const Problem& row) { return row.kind == ProblemKind::Counting; }
// Defined as the opposite of AnsweredByTyping, so that each problem falls into exactly one of the
// two groups, also when a new kind is added.
bool AnsweredOnTheBoard(const Problem& row) { return !AnsweredByTyping(row); }

// A stone as the screen shows it or as the rules leave it.
using Position = std::set<std::tuple<int, int, go::Colour>>;

// Works out the expected position without the behaviour: the setup is placed stone by stone, then
// the answers that are moves are played in file order as Black, so that captures take stones off.
// Touch answers put no stone down and are passed over.
Position RulesAfterAnswers(const ProblemBoard& layout, const go::ProblemFile& file) {
    go::Board board(layout.size);
    for (const auto& stone : layout.setup) board.Set(stone.point, stone.colour);
    for (const auto& answer : file.answers)
        if (answer.kind == go::AnswerKind::Move) board.Play(go::Colour::Black, answer.points.front());
    Position position;
    for (int x = 0; x < layout.size; ++x)
        for (int y = 0; y < layout.size; ++y)
            if (board.At({x, y}) != go::Colour::Empty) position.insert({x, y, board.At({x, y})});
    return position;
}

class EveryScreen : public ::testing::TestWithParam<std::string> {
protected:
    // Each step needs the one before it: the text is parsed, the parsed file and the catalogue row
    // give the layout, and the screen opens last. A failed ASSERT here makes the test framework
    // skip the test's body, so the tests can use row_ and layout_ without checking them.
    void SetUp() override {
        const auto path = ProblemPath(GetParam());
        std::ifstream in(path);
        ASSERT_TRUE(in) << "no problem file " << path;
        std::stringstream text;
        text << in.rdbuf();
        auto parsed = go::ParseProblemFile(text.str(), path.string());
        ASSERT_TRUE(parsed.problem) << parsed.error->Describe();
        file_ = *parsed.problem;
        row_ = FindProblem(GetParam());
        ASSERT_NE(row_, nullptr);
        auto built = BuildProblemBoard(*row_, file_);
        ASSERT_TRUE(built.layout) << built.error;
        layout_ = *built.layout;
        app_.OpenAlone(GetParam());
    }

    Behaviour& behaviour() { return app_.BehaviourNamed(GetParam()); }
    bool Shown(const std::string& field) { return app_.Object(GetParam() + "." + field).visible(); }
    void Run(const std::string& operation) { app_.Run(GetParam(), operation); }
    // The progress value kept under the problem's key: the tests expect 1 once it is solved and 0
    // before that or after Reset.
    std::int32_t Stored() { return app_.store().Read(row_->key); }

    // The stones on the screen: the setup whose objects are shown, and the
    // answer stones that are shown (marks are not stones).
    Position OnScreen() {
        Position position;
        // A setup stone without a field has no object that could be hidden, so it counts as
        // present.
        for (const auto& stone : layout_.setup)
            if (stone.field.empty() || Shown(stone.field))
                position.insert({stone.point.x, stone.point.y, stone.colour});
        // Answer stones are Black's, as in RulesAfterAnswers; the two positions could not be equal
        // otherwise.
        for (const auto& answer : layout_.answers)
            if (!answer.mark && Shown(answer.field))
                position.insert({answer.point.x, answer.point.y, go::Colour::Black});
        return position;
    }
    Position Setup() const {
        Position position;
        for (const auto& stone : layout_.setup) position.insert({stone.point.x, stone.point.y, stone.colour});
        return position;
    }
    // Goes by the touch map and not by the answers, so it returns the points where a touch really
    // runs the wrong-answer operation.
    std::vector<go::Point> WrongPoints() const {
        std::vector<go::Point> wrong;
        layout_.shown.ForEach([&](go::Point p) {
            if (layout_.OperationAt(p) == kWrongOperation) wrong.push_back(p);
        });
        return wrong;
    }

    testing::TestApp app_;
    go::ProblemFile file_;
    const Problem* row_ = nullptr;
    ProblemBoard layout_;
};

TEST_P(EveryScreen, HasAnObjectForEveryFieldItsBehaviourDeclares) {
    // Two sets are compared whole, so the test fails both for a declared field without an object
    // and for an object that no field declares.
    std::set<std::string> placed(kFixedFields.begin(), kFixedFields.end());
    for (const auto& answer : layout_.answers) placed.insert(answer.field);
    for (const auto& stone : layout_.setup)
        if (!stone.field.empty()) placed.insert(stone.field);
    placed.insert(layout_.entries.begin(), layout_.entries.end());
    if (!layout_.entries.empty()) placed.insert("Hint");  // beside the boxes: type a number in each
    std::set<std::string> declared;
    for (const auto& field : behaviour().Fields()) declared.insert(field.name);
    EXPECT_EQ(placed, declared);
}

TEST_P(EveryScreen, TouchesRunOperationsOfItsBehaviour) {
    const auto operations = behaviour().Operations();
    std::set<std::string> touched;
    for (const auto& operation : layout_.touch)
        if (!operation.empty()) touched.insert(operation);
    for (const auto& operation : touched)
        EXPECT_NE(std::find(operations.begin(), operations.end(), operation), operations.end()) << operation;
    if (row_->kind == ProblemKind::Counting) {
        EXPECT_TRUE(touched.empty()) << "a counting board takes no touch";
        return;
    }
    // Every point shown is touchable, and exactly the answers' points are right.
    layout_.shown.ForEach([&](go::Point p) { EXPECT_FALSE(layout_.OperationAt(p).empty()) << go::SgfPointText(p); });
    for (std::size_t i = 0; i < file_.answers.size(); ++i) {
        // In a MultiPoint problem answer i has its own operation, point_operations[i], so that the
        // behaviour can tell which point was touched; other kinds share one operation for a right
        // touch.
        const std::string& expected =
            row_->kind == ProblemKind::MultiPoint ? row_->point_operations[i] : kCorrectOperation;
        for (go::Point p : file_.answers[i].points) EXPECT_EQ(layout_.OperationAt(p), expected) << go::SgfPointText(p);
    }
}

// The problems answered on the board, and those answered by typing.
class BoardScreen : public EveryScreen {};
// The two empty classes give the suites separate names, so each can be instantiated with its own
// problems. The tests written for EveryScreen are not repeated under them.
class CountingScreen : public EveryScreen {};

TEST_P(BoardScreen, WrongTouchesThenTheAnswerLeaveWhatTheRulesLeave) {
    EXPECT_EQ(OnScreen(), Setup()) << "the unsolved look is the setup";

    const auto wrong = WrongPoints();
    ASSERT_FALSE(wrong.empty());
    // Samples the wrong points evenly: 40 points give a step of 8 and 5 touches, 14 give a step of
    // 2 and 7 touches. With fewer than 5 points the division gives 0, and the minimum of 1 keeps
    // the loop moving.
    for (std::size_t i = 0; i < wrong.size(); i += std::max<std::size_t>(1, wrong.size() / 5)) {
        Run(layout_.OperationAt(wrong[i]));
        EXPECT_EQ(Stored(), 0);
        EXPECT_TRUE(Shown("Description"));
        EXPECT_EQ(OnScreen(), Setup()) << "a wrong touch moves no stone";
    }

    for (std::size_t i = 0; i < file_.answers.size(); ++i) {
        // Checked before each answer, so a problem with several answers must stay unsolved until
        // the last one is given.
        EXPECT_FALSE(Shown("Good")) << "solved before answer " << i + 1;
        Run(layout_.OperationAt(file_.answers[i].points.front()));
    }
    EXPECT_EQ(Stored(), 1);
    EXPECT_TRUE(Shown("Good"));
    EXPECT_TRUE(Shown("Ok"));
    EXPECT_FALSE(Shown("Description"));
    for (const auto& answer : layout_.answers) EXPECT_TRUE(Shown(answer.field)) << answer.field;
    // Also proves the captures: a setup stone taken by the answer must be hidden, or the screen
    // shows one stone too many.
    EXPECT_EQ(OnScreen(), RulesAfterAnswers(layout_, file_));

    Run("Reset");
    EXPECT_EQ(Stored(), 0);
    EXPECT_EQ(OnScreen(), Setup()) << "Solve again restores the position";
    for (const auto& answer : layout_.answers) EXPECT_FALSE(Shown(answer.field)) << answer.field;
}

// The points of a Touch answer are alternatives, any one of which solves it. The playing test
// touches just the first, so the others are covered here. Screens without such answers pass with
// nothing to check.
TEST_P(EveryScreen, EveryTouchTargetOfATouchAnswerSolves) {
    for (const auto& answer : file_.answers) {
        if (answer.kind != go::AnswerKind::Touch) continue;
        for (go::Point p : answer.points) {
            // The previous point left the problem solved; without a reset the stored 1 would hide
            // a point that does not solve it.
            Run("Reset");
            Run(layout_.OperationAt(p));
            EXPECT_EQ(Stored(), 1) << go::SgfPointText(p);
        }
    }
}

TEST_P(CountingScreen, TakesTheExpectedNumbers) {
    // The loop below pairs entries and expected numbers by index, so their counts must agree
    // first.
    ASSERT_EQ(layout_.entries.size(), row_->expected.size());
    for (std::size_t i = 0; i < layout_.entries.size(); ++i) {
        std::ostringstream number;
        number << row_->expected[i];
        app_.Field(GetParam() + "." + layout_.entries[i]).Type(number.str());
        // The number is typed before the operation for its box runs: the first box goes with
        // GetBlackInfo, a later one with GetWhiteInfo. Action comes after the loop, when all
        // numbers are in.
        Run(i == 0 ? "GetBlackInfo" : "GetWhiteInfo");
    }
    Run("Action");
    EXPECT_EQ(Stored(), 1);
    EXPECT_TRUE(Shown("Good"));
}

// Puts the problem's name into the test's name. GoogleTest accepts letters, digits and underscores
// there and wants no duplicates, so the catalogue's names must keep to that.
std::string NameOf(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

// Each problem runs the EveryScreen tests and, through one of the next two lines, those for its
// way of answering.
INSTANTIATE_TEST_SUITE_P(Catalogue, EveryScreen, ::testing::ValuesIn(ProblemNames(Any)), NameOf);
INSTANTIATE_TEST_SUITE_P(Catalogue, BoardScreen, ::testing::ValuesIn(ProblemNames(AnsweredOnTheBoard)), NameOf);
INSTANTIATE_TEST_SUITE_P(Catalogue, CountingScreen, ::testing::ValuesIn(ProblemNames(AnsweredByTyping)), NameOf);

}  // namespace
}  // namespace seki::boards

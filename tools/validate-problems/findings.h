#pragma once
#include <string>
#include <vector>

#include "Assets/Script/catalogue/catalogue.h"
#include "go/board.h"
#include "go/problem_file.h"

namespace seki::validate {

// One broken rule of one problem.
struct Violation {
    std::string problem;
    std::string check;  // the check's name, defined in layouts/problems/README.md ("setup-legal")
    std::string what;
    // "AAB: captures-match-hidden: ..."
    std::string Line() const { return problem + ": " + check + ": " + what; }
};

class Findings {
public:
    explicit Findings(std::string problem) : problem_(std::move(problem)) {}
    void Add(std::string check, std::string what) { items_.push_back({problem_, std::move(check), std::move(what)}); }
    const std::vector<Violation>& Items() const { return items_; }
    std::vector<Violation> Take() { return std::move(items_); }

private:
    std::string problem_;
    std::vector<Violation> items_;
};

// One problem file with its catalogue row and its setup position.
struct Subject {
    const go::ProblemFile& file;
    const Problem& row;
    go::Board setup;
};

// Helpers shared by the checks.
std::string PointText(go::Point p);
std::string PointsText(const go::PointSet& points);  // "aa, bb" in SGF point order
std::string StonesText(int count);                   // "1 stone", "2 stones"
// One point of every distinct string of the colour under the given marks, in mark order.
std::vector<go::Point> MarkedStrings(const go::Board& board, const std::vector<go::Point>& marks, go::Colour colour);
// Every empty point of the shown area where colour may play now, in SGF point order.
std::vector<go::Point> LegalMoves(const go::Board& board, const go::PointSet& shown, go::Colour colour);
// "B[ab], B[cd]"
std::string MovesText(const std::vector<go::Point>& moves, go::Colour colour);
// The points of an answer list, flattened in order.
go::PointSet AnswerPoints(const Subject& subject);

// The rule-based checks; each returns false when the problem is too broken for later checks.
bool CheckSetup(const Subject& subject, Findings& findings);          // setup-legal
bool CheckShownPosition(const Subject& subject, Findings& findings);  // the answers and the shown area
void CheckPoints(const Subject& subject, Findings& findings);         // the points of multi-point problems
void CheckCounts(const Subject& subject, Findings& findings);         // counts-match-expected
// cut-not-capture: a cut's answer takes none of the marked white strings at once, which would make
// it a capture problem with nothing left to cut.
void CheckCutNotCapture(const Subject& subject, Findings& findings);
// capture-not-ko: a capture's answer leaves no ko that White may take back after a threat: that
// is the ko chapter's lesson, not a capture.
void CheckCaptureNotKo(const Subject& subject, Findings& findings);

}  // namespace seki::validate

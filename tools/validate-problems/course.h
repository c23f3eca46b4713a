#pragma once
#include <optional>
#include <string>
#include <vector>

#include "tools/validate-problems/findings.h"

// How a chapter leads the pupil: the choice each problem offers, and its order.
namespace seki::validate {

// The points a pupil weighs in a problem answered by a move: the empty points of the shown
// area where Black may play that are liberties of the marked strings or of the strings
// touching them with one or two liberties (with no marks: of the white strings with one or
// two liberties).
// Empty for problems not answered by one move.
std::optional<int> PlausiblePoints(const Subject& subject);

// A problem's place in its chapter: one plausible point (1) comes before a choice (2).
int Difficulty(int plausible_points);

// easiest-first: within a chapter, problems answered by one move never go down in difficulty.
// pupil-chooses: most of them offer two or more plausible points.
std::vector<Violation> CheckCourseOrder(const std::vector<std::string>& paths);

}  // namespace seki::validate

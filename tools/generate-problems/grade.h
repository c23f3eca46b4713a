#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "tools/referee/referee.h"
#include "tools/validate-problems/practice.h"

// How hard a practice problem is for the pupil, from its file and GNU Go's reading of it: a set
// is ordered by it, easiest first (layouts/practice/README.md, "Grade").
namespace seki::generate {

// Past this many points to weigh, one more adds little: the pupil reads the few that touch the fight.
constexpr int kMostPlausibleCounted = 6;

struct Grade {
    int plausible = 0;   // the points the pupil weighs
    int line_moves = 0;  // the proving line's moves, the answer included
    long nodes = 0;      // the positions GNU Go reads to see that no White reply saves the day
    int stones = 0;
    std::string shape;  // the shape's key: no two problems of a set share one, so ties end here

    // How deep the pupil must read: the doublings of GNU Go's reading (0 where the rules decide).
    int Depth() const;
    // Points to weigh, proving-line moves and reading depth, each counted alike.
    int Score() const;
};

// Easiest first: the lower score, then fewer stones, then the shape's key; a total order, so that
// a set comes in the same order however it was made.
bool Easier(const Grade& a, const Grade& b);

// The grade of a theme's problem file; empty with error set when the file is not a practice
// problem with lines or GNU Go failed.
std::optional<Grade> GradeOf(const validate::PracticeTheme& theme, std::string_view text, validate::Referee& referee,
                             std::string& error);

}  // namespace seki::generate

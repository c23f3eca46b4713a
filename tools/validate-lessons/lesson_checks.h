#pragma once
#include <string>
#include <vector>

#include "tools/referee/referee.h"
#include "tools/validate-lessons/lesson_table.h"
#include "tools/validate-problems/findings.h"

// The checks of a lesson's board (layouts/lessons/README.md): its file reads as a problem file
// whose RIGHT child is the line, the line is legal by our rules and GNU Go's, and it ends in the
// outcome its row names, proven after every Black move so that no White reply would change it.
namespace seki::lessons {

// The outcome names the table may use.
bool KnownOutcome(const std::string& outcome);

std::vector<validate::Violation> CheckLessonBoard(const std::string& path, const BoardRow& row,
                                                  validate::Referee& referee);

// Every chapter has a first board, every row its file and every file its row.
std::vector<validate::Violation> CheckLessonFolder(const std::string& folder, const LessonTable& table);

}  // namespace seki::lessons

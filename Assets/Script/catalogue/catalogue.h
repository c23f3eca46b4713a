#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "Assets/Script/catalogue/goal.h"

namespace seki {

enum class ProblemKind { SinglePoint, MultiPoint, Counting };

// One row of the problem catalogue.
struct Problem {
    std::string name;  // also the behaviour class name, e.g. "AAA"
    std::string key;   // the progress key, e.g. "aaa"
    ProblemKind kind;
    std::vector<std::string> shown;             // stone objects shown when solved, point order
    std::vector<std::string> hidden;            // stone objects hidden when solved, toggle order
    std::vector<std::string> point_operations;  // multi-point: the operation of each point
    std::vector<float> expected;                // counting: Black, then White in two-number problems
    char chapter = 0;
    Goal goal = Goal::CaptureHidden;  // what the answer achieves
};

struct Chapter {
    char letter;
    std::string menu;         // the chapter menu's class name
    std::string counter;      // the main-screen counter's class name
    std::string title;        // what the chapter teaches, shown on the main screen and the menu
    std::string denominator;  // the text after the count: "/" and the number of problems
    std::vector<Problem> problems;
};

// All chapters in catalogue order (A to T, then X), as layouts/problems/catalogue.txt lists them.
const std::vector<Chapter>& Chapters();
// The row of one problem by name ("AAA") or key ("aaa"); null when none.
const Problem* FindProblem(std::string_view name_or_key);
// The chapter by letter, menu class name or counter class name; null when none.
const Chapter* FindChapter(char letter);
const Chapter* FindChapterByMenu(std::string_view menu);
const Chapter* FindChapterByCounter(std::string_view counter);

}  // namespace seki

#pragma once
#include <string>
#include <string_view>
#include <vector>

// The table of the lessons' boards, layouts/lessons/lessons.txt: one row per board file, its
// name (the chapter letter and a number, "G2") and what its line shows (an outcome name).
namespace seki::lessons {

struct BoardRow {
    std::string name;
    std::string outcome;
    int line = 0;
};

struct LessonTable {
    std::vector<BoardRow> rows;
    std::vector<std::string> errors;  // "lessons.txt:LINE: what"
};

LessonTable ReadLessonTable(std::string_view text);

}  // namespace seki::lessons

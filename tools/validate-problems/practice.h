#pragma once
#include <optional>
#include <string>
#include <vector>

#include "Assets/Script/catalogue/catalogue.h"
#include "boards/practice_themes.h"
#include "go/problem_file.h"
#include "tools/validate-problems/findings.h"

// Practice sets: problems made by tools/generate-problems for a theme of the course, one folder
// per theme below layouts/practice. A practice problem has no catalogue row; its theme's chapter
// gives the goal it is checked by and the question it asks.
namespace seki::validate {

using boards::FindTheme;
using boards::PracticeTheme;
using boards::PracticeThemes;

// The theme of a problem file by its folder (layouts/practice/ladder/ladder-01.sgf); null when
// the file lies in no theme's folder.
const PracticeTheme* ThemeOfFile(const std::string& path);

// The row a practice problem is checked by: a single-point problem of the theme's chapter, whose
// hidden stones are those its answer captures (the library's screen hides no fields).
Problem PracticeRow(const PracticeTheme& theme, const std::string& name, const go::ProblemFile& file);

// Where a file's row comes from: the course's row of its name, else the theme of its practice
// folder; neither for a file with no row.
struct RowSource {
    const Problem* course = nullptr;
    const PracticeTheme* theme = nullptr;
    bool Found() const { return course || theme; }
    // The row itself, once the file is read (Found() only).
    Problem RowFor(const std::string& name, const go::ProblemFile& file) const {
        return course ? *course : PracticeRow(*theme, name, file);
    }
};
RowSource RowSourceOf(const std::string& path);

// practice-question-translated: each theme's questions are asked, word for word, by the course
// problems the table names, whose translations the app shows for them.
std::vector<Violation> CheckThemeQuestions(const std::string& course_folder);

// The practice files below a folder, theme by theme in the table's order, each folder sorted.
std::vector<std::string> PracticeFiles(const std::string& root);

}  // namespace seki::validate

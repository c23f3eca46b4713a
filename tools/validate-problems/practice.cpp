/*
 * Ties a problem file to the row it is checked by: a course row of the same name wins, else the
 * theme named by its parent folder gives a row built from the file's own stones and answer. A file
 * that fits neither has no row. The rest works from the theme table, gathering the practice files
 * in its order and looking up the course files whose questions the themes borrow.
 */
#include "tools/validate-problems/practice.h"

#include <algorithm>
#include <filesystem>

#include "boards/problem_file_reading.h"

namespace seki::validate {
namespace fs = std::filesystem;

const PracticeTheme* ThemeOfFile(const std::string& path) {
    return FindTheme(fs::path(path).parent_path().filename().string());
}

RowSource RowSourceOf(const std::string& path) {
    const std::string name = fs::path(path).stem().string();
    const Problem* course = FindProblem(name);
    // FindProblem's result counts only when its name equals the file's stem exactly; otherwise the
    // folder decides.
    if (course && course->name == name) return {course, nullptr};
    return {nullptr, ThemeOfFile(path)};
}

Problem PracticeRow(const PracticeTheme& theme, const std::string& name, const go::ProblemFile& file) {
    const Chapter* chapter = FindChapter(theme.chapter);
    Problem row;
    row.name = name;
    row.key = name;
    row.kind = ProblemKind::SinglePoint;
    row.shown = {"BS"};
    row.chapter = theme.chapter;
    row.goal = chapter ? chapter->problems.front().goal : Goal::CaptureHidden;
    go::Board board(file.size);
    for (go::Point p : file.black) board.Set(p, go::Colour::Black);
    for (go::Point p : file.white) board.Set(p, go::Colour::White);
    // Only the number of hidden names matters to the capture check: an answer that captures three
    // stones gives WS, WS1 and WS2. A file without an answer point leaves the list empty.
    if (!file.answers.empty() && !file.answers[0].points.empty()) {
        const int captured = board.Try(go::Colour::Black, file.answers[0].points[0]).captured.Count();
        for (int i = 0; i < captured; ++i) row.hidden.push_back(i == 0 ? "WS" : "WS" + std::to_string(i));
    }
    return row;
}

std::vector<Violation> CheckThemeQuestions(const std::string& course_folder) {
    std::vector<Violation> violations;
    for (const auto& theme : PracticeThemes())
        for (const auto& [question, asked_by] : theme.Questions()) {
            const std::string name(asked_by);
            const auto read = boards::ReadProblemFile((fs::path(course_folder) / (name + ".sgf")).string());
            // A course file that cannot be read is reported in the same way as one that asks
            // something else.
            if (!read.problem || read.problem->question != question)
                violations.push_back({std::string(theme.folder), "practice-question-translated",
                                      name + " does not ask \"" + std::string(question) + "\""});
        }
    return violations;
}

std::vector<std::string> PracticeFiles(const std::string& root) {
    std::vector<std::string> files;
    for (const auto& theme : PracticeThemes()) {
        std::error_code error;
        std::vector<std::string> folder;
        // Passing the error code makes a missing theme folder yield no entries instead of
        // throwing.
        for (const auto& entry : fs::directory_iterator(fs::path(root) / theme.folder, error))
            if (entry.path().extension() == ".sgf") folder.push_back(entry.path().string());
        std::sort(folder.begin(), folder.end());
        files.insert(files.end(), folder.begin(), folder.end());
    }
    return files;
}

}  // namespace seki::validate

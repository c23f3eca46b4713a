#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "problem_layout.h"

namespace seki::qt::testing {

// The source tree's problem files; a missing folder is a broken test set-up, not a skip.
inline std::filesystem::path ProblemFolder() {
    const char* root = std::getenv("SEKI_SOURCE_DIR");
    const auto folder = std::filesystem::path(root ? root : ".") / "layouts" / "problems";
    if (!std::filesystem::is_directory(folder))
        throw std::runtime_error("no problem files in " + folder.string() + ": set SEKI_SOURCE_DIR");
    return folder;
}

// A problem's screen as data, read from its problem file; none while the file is not written yet.
inline std::optional<screens::ProblemLayout> LayoutOf(const std::string& name) {
    std::ifstream in(ProblemFolder() / (name + ".sgf"));
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return screens::BuildProblemLayout(*FindProblem(name), text.str(), name + ".sgf").layout;
}

inline std::vector<std::string> AllProblemNames() {
    std::vector<std::string> names;
    for (const auto& chapter : Chapters())
        for (const auto& problem : chapter.problems) names.push_back(problem.name);
    return names;
}

// A point of the shown area that runs the wrong answer.
inline std::optional<go::Point> WrongPoint(const screens::ProblemLayout& layout) {
    std::optional<go::Point> wrong;
    layout.shown.ForEach([&](go::Point p) {
        if (!wrong && layout.OperationAt(p) == screens::kWrongOperation) wrong = p;
    });
    return wrong;
}

}  // namespace seki::qt::testing

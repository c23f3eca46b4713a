#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "problem_layout.h"

namespace seki::qt::testing {

// A problem's screen as data, read from the source tree's problem file; none
// while the file is not written yet.
inline std::optional<screens::ProblemLayout> LayoutOf(const std::string& name) {
    const char* root = std::getenv("SEKI_SOURCE_DIR");
    const auto path = std::filesystem::path(root ? root : ".") / "layouts" / "problems" / (name + ".sgf");
    std::ifstream in(path);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return screens::BuildProblemLayout(*FindProblem(name), text.str(), path.string()).layout;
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

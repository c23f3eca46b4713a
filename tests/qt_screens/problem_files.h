#pragma once
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Assets/Script/catalogue/catalogue.h"
#include "boards/problem_board.h"

namespace seki::qt::testing {

// A problem's screen as data, read from its problem file in the source tree (or in the folder
// of fixtures that stands in for it). Every catalogue row has its file: a missing or broken one
// fails the test.
inline boards::ProblemBoard LayoutOf(const std::string& name,
                                     const std::filesystem::path& folder = std::filesystem::path(SEKI_SOURCE_DIR) /
                                                                           "layouts" / "problems") {
    const auto path = folder / (name + ".sgf");
    std::ifstream in(path);
    if (!in) throw std::runtime_error("no problem file " + path.string());
    std::stringstream text;
    text << in.rdbuf();
    auto built = boards::BuildProblemBoard(*FindProblem(name), text.str(), name + ".sgf");
    if (!built.layout) throw std::runtime_error(path.string() + ": " + built.error);
    return *built.layout;
}

inline std::vector<std::string> AllProblemNames() {
    std::vector<std::string> names;
    for (const auto& chapter : Chapters())
        for (const auto& problem : chapter.problems) names.push_back(problem.name);
    return names;
}

// A point of the shown area that runs the wrong answer: where the answer is
// a move, an empty point where Black may play.
inline std::optional<go::Point> WrongPoint(const boards::ProblemBoard& layout) {
    go::Board board(layout.size);
    for (const auto& stone : layout.setup) board.Set(stone.point, stone.colour);
    std::optional<go::Point> wrong;
    layout.shown.ForEach([&](go::Point p) {
        if (wrong || layout.OperationAt(p) != boards::kWrongOperation) return;
        if (!layout.touch_plays || board.Try(go::Colour::Black, p).Legal()) wrong = p;
    });
    return wrong;
}

}  // namespace seki::qt::testing

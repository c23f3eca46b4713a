/*
 * Ties each point's operation to a flag and completes the problem once all flags are set. The
 * flags last for the visit and are not stored, so a screen opened anew starts with none found.
 */
#include "Assets/Script/problems/multi_point_problem.h"

#include <algorithm>

namespace seki {

MultiPointProblem::MultiPointProblem(const Problem& problem, const Services& services)
    : screen_(problem, services), found_(problem.point_operations.size(), 0.0f) {
    screen_.DeclareFields([this](const std::string& name, ScreenObject*& slot) { DeclareObject(name, slot); },
                          [this](const std::string& name, Label*& slot) { DeclareLabel(name, slot); });
    for (std::size_t point = 0; point < problem.point_operations.size(); ++point)
        DeclareOperation(problem.point_operations[point], [this, point] { Find(point); });
    DeclareOperation("Action", [this] { screen_.AnswerWrong(); });
    // The flags must be cleared with the screen, or the next point found could complete the
    // problem at once.
    DeclareOperation("Reset", [this] {
        screen_.Reset();
        std::fill(found_.begin(), found_.end(), 0.0f);
    });
    DeclareOperation("UseHint", [this] { screen_.UseHint(); });
}

void MultiPointProblem::Find(std::size_t point) {
    screen_.ShownStone(point).Show();
    // Set before the check, so that the last point completes the problem. With three points,
    // touches 0, 2, 0, 1 complete on the fourth, since a repeat changes no flag.
    found_[point] = 1.0f;
    if (AllFound())
        screen_.Complete();
    else
        screen_.FindPoint();
    screen_.ApplySound();
}

bool MultiPointProblem::AllFound() const {
    return std::all_of(found_.begin(), found_.end(), [](float flag) { return flag == 1.0f; });
}

}  // namespace seki

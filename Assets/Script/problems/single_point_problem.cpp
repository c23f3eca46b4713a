/*
 * Wires the layout's operations to the shared problem looks: the constructor declares the fields
 * and four operations, each of which forwards to screen_.
 */
#include "Assets/Script/problems/single_point_problem.h"

namespace seki {

SinglePointProblem::SinglePointProblem(const Problem& problem, const Services& services) : screen_(problem, services) {
    screen_.DeclareFields([this](const std::string& name, ScreenObject*& slot) { DeclareObject(name, slot); },
                          [this](const std::string& name, Label*& slot) { DeclareLabel(name, slot); });
    DeclareOperation("Action", [this] { screen_.AnswerWrong(); });
    DeclareOperation("ActionTrue", [this] {
        // The sound rule runs last, so the setting is applied to the screen as solved.
        screen_.Solve();
        screen_.ApplySound();
    });
    DeclareOperation("Reset", [this] { screen_.Reset(); });
    DeclareOperation("UseHint", [this] { screen_.UseHint(); });
}

}  // namespace seki

#pragma once
#include "Assets/Script/catalogue/catalogue.h"
#include "Assets/Script/problems/problem_looks.h"
#include "Assets/Script/services.h"
#include "platform/behaviour.h"

namespace seki {

// A problem answered by touching one point: every other touchable point runs
// Action, the correct one ActionTrue, the Solve-again button Reset.
class SinglePointProblem : public Behaviour {
public:
    SinglePointProblem(const Problem& problem, const Services& services);
    void Start() override { screen_.Open(); }

private:
    ProblemLooks screen_;
};

}  // namespace seki

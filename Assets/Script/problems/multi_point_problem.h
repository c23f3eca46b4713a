#pragma once
#include <vector>

#include "Assets/Script/catalogue/catalogue.h"
#include "Assets/Script/problems/problem_looks.h"
#include "Assets/Script/services.h"
#include "platform/behaviour.h"

namespace seki {

// A problem solved by finding all of several points, in any order, within one
// visit. Each point has its own operation and stone; a wrong touch takes back
// none of the points found.
class MultiPointProblem : public Behaviour {
public:
    MultiPointProblem(const Problem& problem, const Services& services);
    void Start() override { screen_.Open(); }

private:
    void Find(std::size_t point);
    bool AllFound() const;

    ProblemLooks screen_;
    // W1 to Wn: 1.0 once point i has been found in this visit, else 0.0.
    std::vector<float> found_;
};

}  // namespace seki

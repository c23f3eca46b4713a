#pragma once
#include <string>

#include "behaviour.h"
#include "system.h"

namespace seki {

// A behaviour whose buttons open screens by name through MANU_ACTION_GotoPage.
// The name goes to the navigator unchanged; an unknown one is the navigator's to report.
class GotoPageBehaviour : public Behaviour {
protected:
    explicit GotoPageBehaviour(Navigator& navigator) {
        DeclareNamedOperation("MANU_ACTION_GotoPage",
                              [&navigator](const std::string& scene_name) { navigator.LoadScene(scene_name); });
    }
};

}  // namespace seki

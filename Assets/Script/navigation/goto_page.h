#pragma once
#include <string>

#include "platform/behaviour.h"
#include "platform/system.h"

namespace seki {

// A behaviour whose buttons open screens by name through MANU_ACTION_GotoPage.
// The name goes to the navigator unchanged; an unknown one is the navigator's to report.
class GotoPageBehaviour : public Behaviour {
protected:
    explicit GotoPageBehaviour(Navigator& navigator) : navigator_(navigator) {
        DeclareNamedOperation("MANU_ACTION_GotoPage",
                              [this](const std::string& scene_name) { navigator_.LoadScene(scene_name); });
    }
    Navigator& navigator() const { return navigator_; }

private:
    Navigator& navigator_;
};

}  // namespace seki

#pragma once
#include "Assets/Script/services.h"
#include "platform/behaviour.h"

namespace seki {

// The board-coordinates setting, "coordinates" among the settings, off unless
// it is "on". Its object (the board's edge labels, or the state a switch
// draws) is shown while the setting is on; CoordinatesOn and CoordinatesOff
// write the setting and show or hide the object at once.
class BoardCoordinates : public Behaviour {
public:
    explicit BoardCoordinates(const Services& services);
    void Start() override;

private:
    void Set(bool on);

    SettingsStore& settings_;
    ScreenObject* coordinates_ = nullptr;
};

}  // namespace seki

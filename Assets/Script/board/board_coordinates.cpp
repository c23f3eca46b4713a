/*
 * Keeps one object's visibility in step with one stored setting: the two operations write the
 * setting, and Start turns what is stored into shown or hidden.
 */
#include "Assets/Script/board/board_coordinates.h"

namespace seki {

BoardCoordinates::BoardCoordinates(const Services& services) : settings_(services.user_settings) {
    DeclareObject("Coordinates", coordinates_);
    DeclareOperation("CoordinatesOn", [this] { Set(true); });
    DeclareOperation("CoordinatesOff", [this] { Set(false); });
}

void BoardCoordinates::Start() {
    if (settings_.Read(setting::kCoordinates) == setting::kOn)
        coordinates_->Show();
    else
        coordinates_->Hide();
}

void BoardCoordinates::Set(bool on) {
    settings_.Write(setting::kCoordinates, on ? setting::kOn : setting::kOff);
    // Running Start again leaves the choice between showing and hiding in one place.
    Start();
}

}  // namespace seki

/*
 * Shows or hides the board coordinates according to a stored flag.
 */
#include "Assets/Script/board/board_coordinates.h"

namespace seki {

BoardCoordinates::BoardCoordinates(const Services& services) : store_(services.store) {
    DeclareObject("Coordinates", coordinates_);
    DeclareOperation("CoordinatesOn", [this] { Set(true); });
    DeclareOperation("CoordinatesOff", [this] { Set(false); });
}

void BoardCoordinates::Start() {
    if (store_.ReadFlag(kCoordinatesKey) == StoredFlag::One)
        coordinates_->Show();
    else
        coordinates_->Hide();
}

void BoardCoordinates::Set(bool on) {
    store_.Write(kCoordinatesKey, on ? 1 : 0);
    // Start reads the flag back, so the object follows the store and the show-or-hide rule stays
    // in one place.
    Start();
}

}  // namespace seki

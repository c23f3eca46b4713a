/*
 * Builds chapter E as a fixed table of fourteen single-point entries, EAA to EAN, with one name in
 * the first list and none in the second.
 */
#include "Assets/Script/catalogue/chapters.h"

namespace seki {

Chapter ChapterE() {
    // "/14" is literal text that agrees with the fourteen entries below; change them together.
    return {
        'E', "EA", "ClearText6", "/14",
        {
            SinglePoint("EAA", {"BS"}, {}),
            SinglePoint("EAB", {"BS"}, {}),
            SinglePoint("EAC", {"BS"}, {}),
            SinglePoint("EAD", {"BS"}, {}),
            SinglePoint("EAE", {"BS"}, {}),
            SinglePoint("EAF", {"BS"}, {}),
            SinglePoint("EAG", {"BS"}, {}),
            SinglePoint("EAH", {"BS"}, {}),
            SinglePoint("EAI", {"BS"}, {}),
            SinglePoint("EAJ", {"BS"}, {}),
            SinglePoint("EAK", {"BS"}, {}),
            SinglePoint("EAL", {"BS"}, {}),
            SinglePoint("EAM", {"BS"}, {}),
            SinglePoint("EAN", {"BS"}, {}),
        },
    };
}

}  // namespace seki

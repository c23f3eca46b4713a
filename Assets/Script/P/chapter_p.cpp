/*
 * Builds chapter P as a fixed table of eight single-point entries.
 */
#include "Assets/Script/catalogue/chapters.h"

namespace seki {

Chapter ChapterP() {
    // PAA to PAD have empty first lists, PAE to PAH name "BS"; "/8" counts both halves.
    return {
        'P', "PA", "ClearText17", "/8",
        {
            SinglePoint("PAA", {}, {}),
            SinglePoint("PAB", {}, {}),
            SinglePoint("PAC", {}, {}),
            SinglePoint("PAD", {}, {}),
            SinglePoint("PAE", {"BS"}, {}),
            SinglePoint("PAF", {"BS"}, {}),
            SinglePoint("PAG", {"BS"}, {}),
            SinglePoint("PAH", {"BS"}, {}),
        },
    };
}

}  // namespace seki

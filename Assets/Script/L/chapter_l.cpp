/*
 * Builds chapter L as a fixed table of ten single-point entries, LAA to LAJ.
 */
#include "Assets/Script/catalogue/chapters.h"

namespace seki {

Chapter ChapterL() {
    // "/10" is written out by hand to match the ten entries; adding LAK would make it "/11".
    return {
        'L', "LA", "ClearText13", "/10",
        {
            SinglePoint("LAA", {"BS"}, {}),
            SinglePoint("LAB", {"BS"}, {}),
            SinglePoint("LAC", {"BS"}, {}),
            SinglePoint("LAD", {"BS"}, {}),
            SinglePoint("LAE", {"BS"}, {}),
            SinglePoint("LAF", {"BS"}, {}),
            SinglePoint("LAG", {"BS"}, {}),
            SinglePoint("LAH", {"BS"}, {}),
            SinglePoint("LAI", {"BS"}, {}),
            SinglePoint("LAJ", {"BS"}, {}),
        },
    };
}

}  // namespace seki

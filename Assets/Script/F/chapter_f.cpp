/*
 * Builds chapter F as a fixed table of fourteen single-point entries, FAA to FAN, all given the
 * same two lists.
 */
#include "Assets/Script/catalogue/chapters.h"

namespace seki {

Chapter ChapterF() {
    // The entry count appears twice, as the text "/14" and as the list itself, and nothing here
    // checks that they agree.
    return {
        'F', "FA", "ClearText7", "/14",
        {
            SinglePoint("FAA", {"BS"}, {}),
            SinglePoint("FAB", {"BS"}, {}),
            SinglePoint("FAC", {"BS"}, {}),
            SinglePoint("FAD", {"BS"}, {}),
            SinglePoint("FAE", {"BS"}, {}),
            SinglePoint("FAF", {"BS"}, {}),
            SinglePoint("FAG", {"BS"}, {}),
            SinglePoint("FAH", {"BS"}, {}),
            SinglePoint("FAI", {"BS"}, {}),
            SinglePoint("FAJ", {"BS"}, {}),
            SinglePoint("FAK", {"BS"}, {}),
            SinglePoint("FAL", {"BS"}, {}),
            SinglePoint("FAM", {"BS"}, {}),
            SinglePoint("FAN", {"BS"}, {}),
        },
    };
}

}  // namespace seki

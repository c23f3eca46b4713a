/*
 * Builds chapter D as a fixed table of fourteen single-point entries, DAA to DAN, which differ in
 * nothing but their names.
 */
#include "Assets/Script/catalogue/chapters.h"

namespace seki {

Chapter ChapterD() {
    // The number in "/14" has to be kept equal to the length of the list by hand; nothing here
    // derives it.
    return {
        'D', "DA", "ClearText5", "/14",
        {
            SinglePoint("DAA", {"BS"}, {}),
            SinglePoint("DAB", {"BS"}, {}),
            SinglePoint("DAC", {"BS"}, {}),
            SinglePoint("DAD", {"BS"}, {}),
            SinglePoint("DAE", {"BS"}, {}),
            SinglePoint("DAF", {"BS"}, {}),
            SinglePoint("DAG", {"BS"}, {}),
            SinglePoint("DAH", {"BS"}, {}),
            SinglePoint("DAI", {"BS"}, {}),
            SinglePoint("DAJ", {"BS"}, {}),
            SinglePoint("DAK", {"BS"}, {}),
            SinglePoint("DAL", {"BS"}, {}),
            SinglePoint("DAM", {"BS"}, {}),
            SinglePoint("DAN", {"BS"}, {}),
        },
    };
}

}  // namespace seki

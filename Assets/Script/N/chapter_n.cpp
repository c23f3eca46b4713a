/*
 * Builds chapter N as a fixed table of ten single-point entries, NAA to NAJ.
 */
#include "Assets/Script/catalogue/chapters.h"

namespace seki {

Chapter ChapterN() {
    // "/10" states the list's length as literal text; removing one entry would call for "/9".
    return {
        'N', "NA", "ClearText15", "/10",
        {
            SinglePoint("NAA", {"BS"}, {}),
            SinglePoint("NAB", {"BS"}, {}),
            SinglePoint("NAC", {"BS"}, {}),
            SinglePoint("NAD", {"BS"}, {}),
            SinglePoint("NAE", {"BS"}, {}),
            SinglePoint("NAF", {"BS"}, {}),
            SinglePoint("NAG", {"BS"}, {}),
            SinglePoint("NAH", {"BS"}, {}),
            SinglePoint("NAI", {"BS"}, {}),
            SinglePoint("NAJ", {"BS"}, {}),
        },
    };
}

}  // namespace seki

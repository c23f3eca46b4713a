/*
 * Builds chapter G as a fixed table of ten single-point entries, GAA to GAJ.
 */
#include "Assets/Script/catalogue/chapters.h"

namespace seki {

Chapter ChapterG() {
    // This chapter is shorter than its neighbours F and H, so its text is "/10" rather than "/14".
    return {
        'G', "GA", "ClearText8", "/10",
        {
            SinglePoint("GAA", {"BS"}, {}),
            SinglePoint("GAB", {"BS"}, {}),
            SinglePoint("GAC", {"BS"}, {}),
            SinglePoint("GAD", {"BS"}, {}),
            SinglePoint("GAE", {"BS"}, {}),
            SinglePoint("GAF", {"BS"}, {}),
            SinglePoint("GAG", {"BS"}, {}),
            SinglePoint("GAH", {"BS"}, {}),
            SinglePoint("GAI", {"BS"}, {}),
            SinglePoint("GAJ", {"BS"}, {}),
        },
    };
}

}  // namespace seki

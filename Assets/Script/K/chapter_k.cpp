/*
 * Builds chapter K as a fixed table of fourteen single-point entries, KAA to KAN, alike except for
 * their names.
 */
#include "Assets/Script/catalogue/chapters.h"

namespace seki {

Chapter ChapterK() {
    // The values are positional: letter, three texts, then the entries. The last text, "/14", must
    // be edited whenever the list grows or shrinks.
    return {
        'K', "KA", "ClearText12", "/14",
        {
            SinglePoint("KAA", {"BS"}, {}),
            SinglePoint("KAB", {"BS"}, {}),
            SinglePoint("KAC", {"BS"}, {}),
            SinglePoint("KAD", {"BS"}, {}),
            SinglePoint("KAE", {"BS"}, {}),
            SinglePoint("KAF", {"BS"}, {}),
            SinglePoint("KAG", {"BS"}, {}),
            SinglePoint("KAH", {"BS"}, {}),
            SinglePoint("KAI", {"BS"}, {}),
            SinglePoint("KAJ", {"BS"}, {}),
            SinglePoint("KAK", {"BS"}, {}),
            SinglePoint("KAL", {"BS"}, {}),
            SinglePoint("KAM", {"BS"}, {}),
            SinglePoint("KAN", {"BS"}, {}),
        },
    };
}

}  // namespace seki

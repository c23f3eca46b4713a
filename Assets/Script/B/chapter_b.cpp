/*
 * Builds chapter B as a fixed table of fourteen single-point entries, BAA to BAN, whose second
 * list is empty throughout.
 */
#include "Assets/Script/catalogue/chapters.h"

namespace seki {

Chapter ChapterB() {
    // The "/14" is plain text, not worked out from the list, so adding or removing an entry means
    // changing both.
    return {
        'B', "BA", "ClearText3", "/14",
        {
            SinglePoint("BAA", {"BS"}, {}),
            SinglePoint("BAB", {"BS"}, {}),
            SinglePoint("BAC", {"BS"}, {}),
            SinglePoint("BAD", {"BS"}, {}),
            SinglePoint("BAE", {"BS"}, {}),
            SinglePoint("BAF", {"BS"}, {}),
            SinglePoint("BAG", {"BS"}, {}),
            SinglePoint("BAH", {"BS"}, {}),
            SinglePoint("BAI", {"BS"}, {}),
            SinglePoint("BAJ", {"BS"}, {}),
            SinglePoint("BAK", {"BS"}, {}),
            SinglePoint("BAL", {"BS"}, {}),
            SinglePoint("BAM", {"BS"}, {}),
            SinglePoint("BAN", {"BS"}, {}),
        },
    };
}

}  // namespace seki

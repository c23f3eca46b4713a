/*
 * Builds chapter H as a fixed table of fourteen single-point entries, HAA to HAN, with an empty
 * second list in each.
 */
#include "Assets/Script/catalogue/chapters.h"

namespace seki {

Chapter ChapterH() {
    // A fifteenth entry would also need "/14" changed to "/15", since the text is not computed
    // from the list.
    return {
        'H', "HA", "ClearText9", "/14",
        {
            SinglePoint("HAA", {"BS"}, {}),
            SinglePoint("HAB", {"BS"}, {}),
            SinglePoint("HAC", {"BS"}, {}),
            SinglePoint("HAD", {"BS"}, {}),
            SinglePoint("HAE", {"BS"}, {}),
            SinglePoint("HAF", {"BS"}, {}),
            SinglePoint("HAG", {"BS"}, {}),
            SinglePoint("HAH", {"BS"}, {}),
            SinglePoint("HAI", {"BS"}, {}),
            SinglePoint("HAJ", {"BS"}, {}),
            SinglePoint("HAK", {"BS"}, {}),
            SinglePoint("HAL", {"BS"}, {}),
            SinglePoint("HAM", {"BS"}, {}),
            SinglePoint("HAN", {"BS"}, {}),
        },
    };
}

}  // namespace seki

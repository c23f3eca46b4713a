/*
 * Builds chapter R as a fixed table of fourteen single-point entries, RAA to RAN, with "BS" in
 * each first list.
 */
#include "Assets/Script/catalogue/chapters.h"

namespace seki {

Chapter ChapterR() {
    // Adding or removing an entry leaves "/14" as it is, so the text has to be changed in the same
    // edit.
    return {
        'R', "RA", "ClearText19", "/14",
        {
            SinglePoint("RAA", {"BS"}, {}),
            SinglePoint("RAB", {"BS"}, {}),
            SinglePoint("RAC", {"BS"}, {}),
            SinglePoint("RAD", {"BS"}, {}),
            SinglePoint("RAE", {"BS"}, {}),
            SinglePoint("RAF", {"BS"}, {}),
            SinglePoint("RAG", {"BS"}, {}),
            SinglePoint("RAH", {"BS"}, {}),
            SinglePoint("RAI", {"BS"}, {}),
            SinglePoint("RAJ", {"BS"}, {}),
            SinglePoint("RAK", {"BS"}, {}),
            SinglePoint("RAL", {"BS"}, {}),
            SinglePoint("RAM", {"BS"}, {}),
            SinglePoint("RAN", {"BS"}, {}),
        },
    };
}

}  // namespace seki

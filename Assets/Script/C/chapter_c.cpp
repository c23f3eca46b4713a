/*
 * Builds chapter C as a fixed table of fourteen single-point entries, CAA to CAN, each with "WS"
 * in its second list.
 */
#include "Assets/Script/catalogue/chapters.h"

namespace seki {

Chapter ChapterC() {
    // CAB alone has a second name there, "WS1", where chapter A would use "WS2"; "/14" matches the
    // entry count by hand.
    return {
        'C', "CA", "ClearText4", "/14",
        {
            SinglePoint("CAA", {"BS"}, {"WS"}),
            SinglePoint("CAB", {"BS"}, {"WS", "WS1"}),
            SinglePoint("CAC", {"BS"}, {"WS"}),
            SinglePoint("CAD", {"BS"}, {"WS"}),
            SinglePoint("CAE", {"BS"}, {"WS"}),
            SinglePoint("CAF", {"BS"}, {"WS"}),
            SinglePoint("CAG", {"BS"}, {"WS"}),
            SinglePoint("CAH", {"BS"}, {"WS"}),
            SinglePoint("CAI", {"BS"}, {"WS"}),
            SinglePoint("CAJ", {"BS"}, {"WS"}),
            SinglePoint("CAK", {"BS"}, {"WS"}),
            SinglePoint("CAL", {"BS"}, {"WS"}),
            SinglePoint("CAM", {"BS"}, {"WS"}),
            SinglePoint("CAN", {"BS"}, {"WS"}),
        },
    };
}

}  // namespace seki

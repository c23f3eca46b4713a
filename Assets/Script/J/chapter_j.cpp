/*
 * Builds chapter J as a fixed table of fourteen single-point entries, JAA to JAN, each with one
 * name in both of its lists.
 */
#include "Assets/Script/catalogue/chapters.h"

namespace seki {

Chapter ChapterJ() {
    // The text "/14" repeats the number of entries and is not derived from them, so an added or
    // removed entry changes both.
    return {
        'J', "JA", "ClearText11", "/14",
        {
            SinglePoint("JAA", {"BS"}, {"WS"}),
            SinglePoint("JAB", {"BS"}, {"WS"}),
            SinglePoint("JAC", {"BS"}, {"WS"}),
            SinglePoint("JAD", {"BS"}, {"WS"}),
            SinglePoint("JAE", {"BS"}, {"WS"}),
            SinglePoint("JAF", {"BS"}, {"WS"}),
            SinglePoint("JAG", {"BS"}, {"WS"}),
            SinglePoint("JAH", {"BS"}, {"WS"}),
            SinglePoint("JAI", {"BS"}, {"WS"}),
            SinglePoint("JAJ", {"BS"}, {"WS"}),
            SinglePoint("JAK", {"BS"}, {"WS"}),
            SinglePoint("JAL", {"BS"}, {"WS"}),
            SinglePoint("JAM", {"BS"}, {"WS"}),
            SinglePoint("JAN", {"BS"}, {"WS"}),
        },
    };
}

}  // namespace seki

/*
 * Builds the fixed description of chapter A: its letter, three text values and fourteen
 * single-point entries, AAA to AAN. Nothing is read or kept between calls.
 */
#include "Assets/Script/catalogue/chapters.h"

namespace seki {

Chapter ChapterA() {
    // Values are matched by position. The second lists hold one to six names and go from "WS"
    // straight to "WS2", with no "WS1".
    return {
        'A', "AMain", "ClearText2", "/14",
        {
            SinglePoint("AAA", {"BS"}, {"WS"}),
            SinglePoint("AAB", {"BS"}, {"WS", "WS2"}),
            SinglePoint("AAC", {"BS"}, {"WS"}),
            SinglePoint("AAD", {"BS"}, {"WS", "WS2"}),
            SinglePoint("AAE", {"BS"}, {"WS", "WS2", "WS3", "WS4"}),
            SinglePoint("AAF", {"BS"}, {"WS", "WS2", "WS3"}),
            SinglePoint("AAG", {"BS"}, {"WS", "WS2", "WS3"}),
            SinglePoint("AAH", {"BS"}, {"WS", "WS2", "WS3", "WS4"}),
            SinglePoint("AAI", {"BS"}, {"WS", "WS2", "WS3", "WS4", "WS5"}),
            SinglePoint("AAJ", {"BS"}, {"WS"}),
            SinglePoint("AAK", {"BS"}, {"WS"}),
            SinglePoint("AAL", {"BS"}, {"WS"}),
            SinglePoint("AAM", {"BS"}, {"WS", "WS2", "WS3", "WS4", "WS5"}),
            SinglePoint("AAN", {"BS"}, {"WS", "WS2", "WS3", "WS4", "WS5", "WS6"}),
        },
    };
}

}  // namespace seki

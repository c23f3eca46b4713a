/*
 * Builds chapter Q as a fixed table of twelve single-point entries, QAA to QAL, with both lists
 * empty throughout.
 */
#include "Assets/Script/catalogue/chapters.h"

namespace seki {

Chapter ChapterQ() {
    // "/12" is literal text that has to be kept equal to the number of entries.
    return {
        'Q', "QA", "ClearText18", "/12",
        {
            SinglePoint("QAA", {}, {}),
            SinglePoint("QAB", {}, {}),
            SinglePoint("QAC", {}, {}),
            SinglePoint("QAD", {}, {}),
            SinglePoint("QAE", {}, {}),
            SinglePoint("QAF", {}, {}),
            SinglePoint("QAG", {}, {}),
            SinglePoint("QAH", {}, {}),
            SinglePoint("QAI", {}, {}),
            SinglePoint("QAJ", {}, {}),
            SinglePoint("QAK", {}, {}),
            SinglePoint("QAL", {}, {}),
        },
    };
}

}  // namespace seki

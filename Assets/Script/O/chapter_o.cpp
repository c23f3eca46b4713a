/*
 * Builds chapter O as a fixed table of two kinds of entry: six counting ones, OAA to OAF, then six
 * single-point ones.
 */
#include "Assets/Script/catalogue/chapters.h"

namespace seki {

Chapter ChapterO() {
    // "/12" covers both kinds together, 6 + 6. Each counting entry here takes two numbers.
    return {
        'O', "OA", "ClearText16", "/12",
        {
            Counting("OAA", {2.0f, 2.0f}),
            Counting("OAB", {1.0f, 2.0f}),
            Counting("OAC", {2.0f, 3.0f}),
            Counting("OAD", {3.0f, 3.0f}),
            Counting("OAE", {2.0f, 2.0f}),
            Counting("OAF", {3.0f, 2.0f}),
            SinglePoint("OAG", {"BS"}, {}),
            SinglePoint("OAH", {"BS"}, {}),
            SinglePoint("OAI", {"BS"}, {}),
            SinglePoint("OAJ", {"BS"}, {}),
            SinglePoint("OAK", {"BS"}, {}),
            SinglePoint("OAL", {"BS"}, {}),
        },
    };
}

}  // namespace seki

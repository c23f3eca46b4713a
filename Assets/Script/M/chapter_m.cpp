/*
 * Builds chapter M as a fixed table of ten single-point entries, MAA to MAJ.
 */
#include "Assets/Script/catalogue/chapters.h"

namespace seki {

Chapter ChapterM() {
    // The text "/10" does not follow the list by itself, so both change when an entry is added.
    return {
        'M', "MA", "ClearText14", "/10",
        {
            SinglePoint("MAA", {"BS"}, {}),
            SinglePoint("MAB", {"BS"}, {}),
            SinglePoint("MAC", {"BS"}, {}),
            SinglePoint("MAD", {"BS"}, {}),
            SinglePoint("MAE", {"BS"}, {}),
            SinglePoint("MAF", {"BS"}, {}),
            SinglePoint("MAG", {"BS"}, {}),
            SinglePoint("MAH", {"BS"}, {}),
            SinglePoint("MAI", {"BS"}, {}),
            SinglePoint("MAJ", {"BS"}, {}),
        },
    };
}

}  // namespace seki

/*
 * Builds chapter S as a fixed table of three multi-point entries and one single-point entry, SAB.
 */
#include "Assets/Script/catalogue/chapters.h"

namespace seki {

Chapter ChapterS() {
    // "/4" counts entries, not their points.
    return {
        'S', "SA", "ClearText20", "/4",
        {
            MultiPoint("SAA", 3, {}, PointNaming::FromActionTrue),
            SinglePoint("SAB", {"BS"}, {}),
            MultiPoint("SAC", 4, {}, PointNaming::FromActionTrue),
            MultiPoint("SAD", 3, {}, PointNaming::FromActionTrue),
        },
    };
}

}  // namespace seki

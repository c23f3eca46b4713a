/*
 * Builds chapter X as a fixed table of ten multi-point entries, all with the naming rule
 * FromAction1True, where chapter S uses FromActionTrue.
 */
#include "Assets/Script/catalogue/chapters.h"

namespace seki {

Chapter ChapterX() {
    // The numbers run from 2 (XAH) to 8, and "/10" counts the entries rather than their sum. The
    // second name in a list is "WS1" here, not "WS2" as in chapter A.
    return {
        'X', "XA", "ClearText1", "/10",
        {
            MultiPoint("XAA", 4, {"WS"}, PointNaming::FromAction1True),
            MultiPoint("XAB", 6, {"WS", "WS1"}, PointNaming::FromAction1True),
            MultiPoint("XAC", 7, {"WS", "WS1", "WS2"}, PointNaming::FromAction1True),
            MultiPoint("XAD", 8, {"WS", "WS1", "WS2"}, PointNaming::FromAction1True),
            MultiPoint("XAE", 8, {"WS", "WS1", "WS2", "WS3"}, PointNaming::FromAction1True),
            MultiPoint("XAF", 8, {"WS", "WS1", "WS2", "WS3"}, PointNaming::FromAction1True),
            MultiPoint("XAG", 4, {"WS", "WS1"}, PointNaming::FromAction1True),
            MultiPoint("XAH", 2, {"WS"}, PointNaming::FromAction1True),
            MultiPoint("XAI", 3, {"WS", "WS1"}, PointNaming::FromAction1True),
            MultiPoint("XAJ", 7, {"WS", "WS1", "WS2"}, PointNaming::FromAction1True),
        },
    };
}

}  // namespace seki

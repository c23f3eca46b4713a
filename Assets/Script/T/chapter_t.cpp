/*
 * Builds chapter T as a fixed table of six counting entries.
 */
#include "Assets/Script/catalogue/chapters.h"

namespace seki {

Chapter ChapterT() {
    // Each takes one number, from 8 to 20, where chapter O gives two.
    return {
        'T', "TA", "ClearText21", "/6",
        {
            Counting("TAA", {10.0f}),
            Counting("TAB", {20.0f}),
            Counting("TAC", {20.0f}),
            Counting("TAD", {10.0f}),
            Counting("TAE", {10.0f}),
            Counting("TAF", {8.0f}),
        },
    };
}

}  // namespace seki

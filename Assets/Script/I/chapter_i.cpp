#include "Assets/Script/catalogue/chapters.h"

namespace seki {

Chapter ChapterI() {
    // Both lists are empty in every entry, unlike the neighbouring chapters H and J, which name
    // "BS" in the first; "/14" is kept in step by hand.
    return {
        'I', "IA", "ClearText10", "/14",
        {
            SinglePoint("IAA", {}, {}),
            SinglePoint("IAB", {}, {}),
            SinglePoint("IAC", {}, {}),
            SinglePoint("IAD", {}, {}),
            SinglePoint("IAE", {}, {}),
            SinglePoint("IAF", {}, {}),
            SinglePoint("IAG", {}, {}),
            SinglePoint("IAH", {}, {}),
            SinglePoint("IAI", {}, {}),
            SinglePoint("IAJ", {}, {}),
            SinglePoint("IAK", {}, {}),
            SinglePoint("IAL", {}, {}),
            SinglePoint("IAM", {}, {}),
            SinglePoint("IAN", {}, {}),
        },
    };
}

}  // namespace seki

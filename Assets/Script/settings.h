#pragma once
#include <array>
#include <string>

namespace seki {

// Every setting of the app, with its built-in default. The addresses and
// ad-unit identifiers below are placeholders of the right form for the
// publisher to fill in before a release: the blog post, the store pages of
// the publisher's four other apps, and the publisher's two ad units
// ("<network prefix><16-digit account>/<10-digit unit>").
struct AppSettings {
    std::string blog_address = "http://blog.tenukisoft.example/2";
    std::array<std::string, 4> sibling_store_addresses = {
        "https://apps.store.example/store/apps/details?id=com.tenukisoft.shogiquest",
        "https://apps.store.example/store/apps/details?id=com.tenukisoft.renjudrill",
        "https://apps.store.example/store/apps/details?id=com.tenukisoft.chesstactics",
        "https://apps.store.example/store/apps/details?id=com.tenukisoft.othellolab",
    };
    std::string banner_ad_unit = "publisher-0000000000000000/0000000001";
    std::string interstitial_ad_unit = "publisher-0000000000000000/0000000002";
};

}  // namespace seki

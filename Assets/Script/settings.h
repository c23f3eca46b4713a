#pragma once
#include <array>
#include <string>

namespace seki {

// Every setting of the app, with its built-in default.
struct AppSettings {
    std::string blog_address = "http://tenukisoft.blog.example/2";
    std::array<std::string, 4> sibling_store_addresses = {
        "https://play.google.com/store/apps/details?id=com.tenukisoft.shogiquest",
        "https://play.google.com/store/apps/details?id=com.tenukisoft.renjudrill",
        "https://play.google.com/store/apps/details?id=com.tenukisoft.chesstactics",
        "https://play.google.com/store/apps/details?id=com.tenukisoft.othellolab",
    };
    std::string banner_ad_unit = "ca-app-pub-4820177316502958/6307492813";
    std::string interstitial_ad_unit = "ca-app-pub-4820177316502958/1749036528";
};

}  // namespace seki

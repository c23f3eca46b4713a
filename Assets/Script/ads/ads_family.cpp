/*
 * Turns class names into consent and ad behaviours. One table serves both functions, so a new row
 * is listed and can be created without further changes here.
 */
#include "Assets/Script/ads/ads_family.h"

#include <array>

#include "Assets/Script/ads/ad2.h"
#include "Assets/Script/ads/ad_screen.h"
#include "Assets/Script/ads/privacy_choices.h"
#include "Assets/Script/ads/ump_message.h"

namespace seki {
namespace {

struct Row {
    std::string_view name;
    // A plain function pointer: the lambdas in the table capture nothing and take all they need
    // from the services.
    std::unique_ptr<Behaviour> (*create)(const Services& services);
};

const std::array<Row, 4> kRows = {{
    {"UMPMessage",
     [](const Services& s) -> std::unique_ptr<Behaviour> {
         return std::make_unique<UMPMessage>(*s.consent, *s.ads, s.log);
     }},
    {"Ad2",
     [](const Services& s) -> std::unique_ptr<Behaviour> {
         return std::make_unique<Ad2>(*s.ads, *s.consent, s.log, s.settings.banner_ad_unit);
     }},
    {"AdScreen",
     [](const Services& s) -> std::unique_ptr<Behaviour> {
         return std::make_unique<AdScreen>(*s.ads, *s.consent, s.log, s.settings.interstitial_ad_unit);
     }},
    {"PrivacyChoices",
     [](const Services& s) -> std::unique_ptr<Behaviour> {
         return std::make_unique<PrivacyChoices>(*s.consent, *s.ads, s.log);
     }},
}};

}  // namespace

std::vector<std::string> AdsBehaviourNames() {
    std::vector<std::string> names;
    for (const auto& row : kRows) names.emplace_back(row.name);
    return names;
}

std::unique_ptr<Behaviour> CreateAdsBehaviour(std::string_view class_name, const Services& services) {
    for (const auto& row : kRows) {
        if (row.name != class_name) continue;
        // Checked before the row runs, because the rows dereference both pointers. A known name
        // without its SDKs gives an error and null, while an unknown name falls through to a
        // silent null, so a caller can tell them apart only by the log.
        if (!services.ads || !services.consent) {
            services.log.Error(std::string(class_name) + " needs the ads and consent SDKs, and none is set up.");
            return nullptr;
        }
        return row.create(services);
    }
    return nullptr;
}

}  // namespace seki

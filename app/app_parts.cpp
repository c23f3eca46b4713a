#include "app/app_parts.h"

#include <map>

#include "platform/sqlite_preference_store.h"
#include "platform/standins/house_ads.h"
#include "platform/standins/local_ads_sdk.h"
#include "platform/standins/local_consent_sdk.h"

namespace seki::qt {

using Fill = standins::LocalAdsOptions::Fill;
using Required = standins::LocalConsentOptions::Required;

standins::LocalAdsOptions AdsOptions(const StandInOptions& options, const AppSettings& settings) {
    static const std::map<QString, Fill> kFill = {
        {"fill", Fill::Fill}, {"no-fill", Fill::NoFill}, {"error", Fill::Error}};
    // at() throws std::out_of_range for a word missing from the map, so a mode added to the
    // command line needs its entry here too.
    return {kFill.at(options.ad_fill), std::chrono::milliseconds(options.ad_latency_ms),
            standins::HouseAds(settings.sibling_store_addresses)};
}

standins::LocalConsentOptions ConsentOptions(const StandInOptions& options, const std::string& data_dir) {
    static const std::map<QString, Required> kRequired = {
        {"required", Required::Yes}, {"not-required", Required::No}, {"by-region", Required::ByRegion}};
    standins::LocalConsentOptions consent;
    consent.required = kRequired.at(options.consent);
    consent.data_dir = data_dir;
    return consent;
}

AppParts::AppParts(const std::string& data_dir, const StandInOptions& stand_ins, const AppSettings& settings, Log& log,
                   bool read_only)
    : preferences_(read_only ? std::make_unique<SqlitePreferenceStore>(data_dir, log, SqlitePreferenceStore::ReadOnly{})
                             : std::make_unique<SqlitePreferenceStore>(data_dir, log)),
      consent_(std::make_unique<standins::LocalConsentSdk>(ConsentOptions(stand_ins, data_dir), log)),
      ads_(std::make_unique<standins::LocalAdsSdk>(AdsOptions(stand_ins, settings), log, consent_.get())) {}

AppParts::~AppParts() = default;

}  // namespace seki::qt

#pragma once
#include <memory>
#include <string>

#include "Assets/Script/settings.h"
#include "app/command_line.h"
#include "platform/log.h"
#include "platform/preference_store.h"
#include "platform/settings_store.h"
#include "platform/sqlite_preference_store.h"
#include "platform/standins/local_ads_sdk.h"
#include "platform/standins/local_consent_sdk.h"

namespace seki {
class AdsSdk;
class ConsentSdk;
}  // namespace seki

namespace seki::qt {

// The stand-ins' options as the command line sets them.
standins::LocalAdsOptions AdsOptions(const StandInOptions& options, const AppSettings& settings);
standins::LocalConsentOptions ConsentOptions(const StandInOptions& options, const std::string& data_dir);

// The platform pieces the app runs on: the progress store in the data folder
// and the stand-in SDKs as the command line sets them.
class AppParts {
public:
    // `read_only`: the store is read and never written (a run beside the app that owns the folder).
    AppParts(const std::string& data_dir, const StandInOptions& stand_ins, const AppSettings& settings, Log& log,
             bool read_only = false);
    ~AppParts();

    PreferenceStore& preferences() { return *preferences_; }
    SettingsStore& user_settings() { return preferences_->Settings(); }
    LibraryStore& library() { return preferences_->Library(); }
    HistoryStore& history() { return preferences_->History(); }
    ProgressImporter& importer() { return *preferences_; }
    standins::LocalAdsSdk& ads() { return *ads_; }
    standins::LocalConsentSdk& consent() { return *consent_; }

private:
    std::unique_ptr<SqlitePreferenceStore> preferences_;
    // The consent stand-in first: the ads stand-in reads its decision.
    std::unique_ptr<standins::LocalConsentSdk> consent_;
    std::unique_ptr<standins::LocalAdsSdk> ads_;
};

}  // namespace seki::qt

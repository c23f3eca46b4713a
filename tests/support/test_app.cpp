#include "tests/support/test_app.h"

#include <unistd.h>

#include <atomic>
#include <stdexcept>

#include "platform/standins/house_ads.h"

namespace seki::testing {
namespace {

// A folder of its own for each app's SDK files, removed with the app.
std::filesystem::path FreshSdkDir() {
    // The process id keeps parallel test processes apart, the counter the apps within one process.
    static std::atomic<int> count = 0;
    return std::filesystem::temp_directory_path() /
           ("seki-test-sdk-" + std::to_string(::getpid()) + "-" + std::to_string(count++));
}

}  // namespace

// A null argument selects the app's own in-memory store; a given store stays the caller's and must
// outlive the app. The screen factory reaches services_, the last member built, through `this`, so
// no screen may be opened during construction.
TestApp::TestApp(PreferenceStore* preferences, SettingsStore* user_settings, HistoryStore* history)
    : preferences_(preferences ? preferences : &own_preferences_),
      user_settings_(user_settings ? user_settings : &own_settings_),
      store_(*preferences_),
      learning_{history ? *history : own_history_, clock_, {}},
      sdk_dir_(FreshSdkDir()),
      consent_({.required = standins::LocalConsentOptions::Required::No, .region = "", .data_dir = sdk_dir_}, log_),
      ads_({.fill = standins::LocalAdsOptions::Fill::Fill,
            .delay = std::chrono::milliseconds(0),
            .house_ads = standins::HouseAds(settings_.sibling_store_addresses)},
           sdk_log_, &consent_),
      screens_([this](const std::string& name) { return CreateBehaviour(name, services_); }, record_),
      director_(screens_, log_),
      services_{store_, log_, numbers_, director_, platform_, urls_, &ads_, &consent_, settings_, *user_settings_} {
    services_.learning = &learning_;
}

TestApp::~TestApp() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(sdk_dir_, ignored);
}

void TestApp::WaitForSdks() {
    consent_.WaitUntilIdle();
    ads_.WaitUntilIdle();
}

void TestApp::OpenAlone(const std::string& class_name) {
    DefineScreen(class_name, {class_name});
    Open(class_name);
}

void TestApp::Run(const std::string& class_name, const std::string& operation) {
    // An unknown operation throws, so a misspelled name can't pass as a press without effect.
    if (!BehaviourNamed(class_name).Run(operation))
        throw std::invalid_argument(class_name + " has no operation " + operation);
}

void TestApp::Run(const std::string& class_name, const std::string& operation, const std::string& argument) {
    if (!BehaviourNamed(class_name).Run(operation, argument))
        throw std::invalid_argument(class_name + " has no operation " + operation);
}

}  // namespace seki::testing

#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Script/learning/learning.h"
#include "Assets/Script/progress_store.h"
#include "Assets/Script/registry.h"
#include "Assets/Script/services.h"
#include "Assets/Script/settings.h"
#include "platform/locale_number_parser.h"
#include "platform/memory/history_list.h"
#include "platform/memory/in_memory_engine.h"
#include "platform/memory/settings_map.h"
#include "platform/screen_director.h"
#include "platform/standins/local_ads_sdk.h"
#include "platform/standins/local_consent_sdk.h"

namespace seki::testing {

// The real behaviours from the registry on the in-memory engine. Screens are
// lists of class names; objects are reached as "<class>.<field>".
class TestApp {
public:
    // Uses an in-memory preference map, settings and history unless stores are given.
    // The SDKs are the local stand-ins with no latency, consent not required;
    // a test may point services().ads and services().consent elsewhere.
    explicit TestApp(PreferenceStore* preferences = nullptr, SettingsStore* user_settings = nullptr,
                     HistoryStore* history = nullptr);
    ~TestApp();

    void DefineScreen(const std::string& name, std::vector<std::string> behaviours) {
        screens_.Define(name, std::move(behaviours));
    }
    // Typed numbers are read in English's format unless a test names another.
    void UseNumberFormat(NumberFormat format) { numbers_ = LocaleNumberParser(std::move(format)); }
    void HideInLayout(const std::string& object_name) { screens_.HideInLayout(object_name); }
    void Open(const std::string& name) { director_.Open(name); }
    // Defines a screen holding just this behaviour and opens it.
    void OpenAlone(const std::string& class_name);
    void Frame() { director_.Frame(); }

    // Runs an operation of a behaviour of the current screen, as a button would.
    void Run(const std::string& class_name, const std::string& operation);
    void Run(const std::string& class_name, const std::string& operation, const std::string& argument);

    memory::Object& Object(const std::string& name) { return screens_.ObjectNamed(name); }
    memory::Field& Field(const std::string& name) { return screens_.FieldNamed(name); }
    Behaviour& BehaviourNamed(const std::string& class_name) { return screens_.BehaviourNamed(class_name); }

    std::vector<std::string> Events() const { return record_.Lines(); }
    void ClearEvents() { record_.Clear(); }

    ProgressStore& store() { return store_; }
    HistoryStore& history() { return learning_.history; }
    memory::SettableClock& clock() { return clock_; }
    Learning& learning() { return learning_; }
    PreferenceStore& preferences() { return *preferences_; }
    SettingsStore& user_settings() { return *user_settings_; }
    memory::RecordingLog& log() { return log_; }
    memory::Platform& platform() { return platform_; }
    memory::RecordingUrlOpener& urls() { return urls_; }
    ScreenDirector& director() { return director_; }
    Services& services() { return services_; }
    AppSettings& settings() { return settings_; }
    standins::LocalAdsSdk& ads() { return ads_; }
    standins::LocalConsentSdk& consent() { return consent_; }
    memory::RecordingLog& sdk_log() { return sdk_log_; }
    // Blocks until the stand-ins have delivered every callback posted so far.
    void WaitForSdks();

private:
    memory::PreferenceMap own_preferences_;
    PreferenceStore* preferences_;
    memory::SettingsMap own_settings_;
    SettingsStore* user_settings_;
    ProgressStore store_;
    memory::HistoryList own_history_;
    memory::SettableClock clock_;
    Learning learning_;
    memory::RecordingLog log_;
    memory::Platform platform_;
    memory::RecordingUrlOpener urls_;
    AppSettings settings_;
    std::filesystem::path sdk_dir_;
    memory::RecordingLog sdk_log_;  // the ads stand-in's own lines, apart from the app's
    standins::LocalConsentSdk consent_;
    standins::LocalAdsSdk ads_;
    LocaleNumberParser numbers_;
    memory::EventRecord record_;
    memory::ScreenTable screens_;
    ScreenDirector director_;
    Services services_;
};

}  // namespace seki::testing

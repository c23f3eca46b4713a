#pragma once
#include "Assets/Script/progress_store.h"
#include "Assets/Script/settings.h"
#include "platform/log.h"
#include "platform/number_parser.h"
#include "platform/settings_store.h"
#include "platform/system.h"
#include "platform/translator.h"

namespace seki {

class AdsSdk;
class ConsentSdk;
struct Learning;

// What the platform lends every behaviour it creates.
struct Services {
    ProgressStore& store;
    Log& log;
    const NumberParser& numbers;
    Navigator& navigator;
    const PlatformInfo& platform;
    UrlOpener& urls;
    AdsSdk* ads;
    ConsentSdk* consent;
    const AppSettings& settings;
    // The app's own settings the user chooses (coordinates, theme, ...), apart from the progress.
    SettingsStore& user_settings;
    // The texts the behaviours set, in the user's language; English unless the platform lends one.
    const Translator& translator = EnglishTexts::Instance();
    // The history and the review run; none where nothing keeps them (a benchmark).
    Learning* learning = nullptr;
};

}  // namespace seki

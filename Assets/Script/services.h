#pragma once
#include "log.h"
#include "number_parser.h"
#include "progress_store.h"
#include "settings.h"
#include "system.h"

namespace seki {

class AdsSdk;
class ConsentSdk;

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
};

}  // namespace seki

#pragma once
#include <memory>
#include <string>

#include "command_line.h"
#include "log.h"
#include "number_parser.h"
#include "preference_store.h"

namespace seki {
class AdsSdk;
class ConsentSdk;
}  // namespace seki

namespace seki::qt {

// The platform pieces the app runs on: the progress store in the data folder,
// the number parser of the system locale (which QGuiApplication has set, so
// make these after it) and the stand-in SDKs.
class AppParts {
public:
    AppParts(const std::string& data_dir, const StandInOptions& stand_ins, Log& log);
    ~AppParts();

    PreferenceStore& preferences() { return *preferences_; }
    const NumberParser& numbers() const { return *numbers_; }
    AdsSdk* ads() { return nullptr; }
    ConsentSdk* consent() { return nullptr; }

private:
    std::unique_ptr<PreferenceStore> preferences_;
    std::unique_ptr<NumberParser> numbers_;
};

}  // namespace seki::qt

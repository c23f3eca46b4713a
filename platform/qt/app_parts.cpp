/*
 * Creates the preference store over the data folder and a number parser that keeps the format read
 * at construction.
 */
#include "app_parts.h"

#include "locale_number_parser.h"
#include "sqlite_preference_store.h"

namespace seki::qt {

AppParts::AppParts(const std::string& data_dir, const StandInOptions&, Log& log)
    : preferences_(std::make_unique<SqlitePreferenceStore>(data_dir, log)),
      numbers_(std::make_unique<LocaleNumberParser>(CurrentNumberFormat())) {}

AppParts::~AppParts() = default;

}  // namespace seki::qt

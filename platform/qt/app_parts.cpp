#include "app_parts.h"

#include <unordered_map>

#include "locale_number_parser.h"

namespace seki::qt {
namespace {

// Until the SQLite store lands: progress kept for the run only.
class RunStore : public PreferenceStore {
public:
    std::int32_t Read(const std::string& key) const override {
        auto it = values_.find(key);
        return it == values_.end() ? 0 : it->second;
    }
    void Write(const std::string& key, std::int32_t value) override { values_[key] = value; }

private:
    std::unordered_map<std::string, std::int32_t> values_;
};

}  // namespace

AppParts::AppParts(const std::string&, const StandInOptions&, Log&)
    : preferences_(std::make_unique<RunStore>()), numbers_(std::make_unique<LocaleNumberParser>(CurrentNumberFormat())) {}

AppParts::~AppParts() = default;

}  // namespace seki::qt

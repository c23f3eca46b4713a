#pragma once
#include <string_view>

namespace seki {

// The platform log. May be called from any thread.
class Log {
public:
    virtual ~Log() = default;
    virtual void Info(std::string_view line) = 0;
    virtual void Error(std::string_view line) = 0;
};

}  // namespace seki

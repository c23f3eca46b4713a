#pragma once
#include "platform/log.h"

namespace seki::qt {

// The log through Qt's message handler (standard error by default), which
// serialises concurrent callers, so SDK threads may log too.
class QtLog : public Log {
public:
    void Info(std::string_view line) override;
    void Error(std::string_view line) override;
};

}  // namespace seki::qt

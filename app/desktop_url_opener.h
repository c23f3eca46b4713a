#pragma once
#include "platform/system.h"

namespace seki::qt {

// Opens addresses with the desktop's handler (the browser, or whatever
// QDesktopServices has registered for the scheme).
class DesktopUrlOpener : public UrlOpener {
public:
    void Open(const std::string& address) override;
};

}  // namespace seki::qt

#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Assets/Script/services.h"
#include "platform/behaviour.h"

namespace seki {

// Link buttons: link opens the blog page, link2 to link5 the four sibling apps'
// store pages, each its own address from the settings.
class Link : public Behaviour {
public:
    explicit Link(const Services& services);
};

}  // namespace seki

#include "Assets/Script/registry.h"

#include "Assets/Script/ads/ads_family.h"
#include "Assets/Script/links/link.h"
#include "Assets/Script/menus/chapter_counter.h"
#include "Assets/Script/menus/chapter_menu.h"
#include "Assets/Script/navigation/navigation.h"
#include "Assets/Script/problems/problem_family.h"
#include "Assets/Script/sound/sound.h"

namespace seki {
namespace {

// Each family answers for its own class names; the first that makes one wins.
const std::vector<BehaviourFamily>& Families() {
    static const std::vector<BehaviourFamily> families = {
        ProblemFamily(),
        {ChapterMenuNames, CreateChapterMenu},
        {ChapterCounterNames, CreateChapterCounter},
        {NavigationNames, CreateNavigation},
        {SoundNames, CreateSound},
        {LinkNames, CreateLink},
        {AdsBehaviourNames, CreateAdsBehaviour},
    };
    return families;
}

}  // namespace

std::unique_ptr<Behaviour> CreateBehaviour(std::string_view class_name, const Services& services) {
    for (const auto& family : Families())
        if (auto behaviour = family.create(class_name, services)) return behaviour;
    return nullptr;
}

std::vector<std::string> BehaviourNames() {
    std::vector<std::string> all;
    for (const auto& family : Families()) {
        auto names = family.names();
        all.insert(all.end(), names.begin(), names.end());
    }
    return all;
}

}  // namespace seki

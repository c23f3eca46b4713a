#include "registry.h"

#include "ads/ads_family.h"
#include "links/link.h"
#include "menus/chapter_counter.h"
#include "menus/chapter_menu.h"
#include "navigation/navigation.h"
#include "problems/problem_family.h"
#include "sound/sound.h"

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

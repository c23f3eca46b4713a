/*
 * Turns the class names that layouts use into running behaviours. A table pairs each name with a
 * factory; it is built on first use from the catalogue's chapters and a fixed list of shared
 * behaviours, and an index over it serves lookups by name. Creating a behaviour finds the row and
 * runs its factory with the caller's services, so these may differ from call to call while the
 * table stays the same. Some factories first check for optional services and return null, with an
 * error logged, when these are absent.
 */
#include "Assets/Script/registry.h"

#include <functional>
#include <unordered_map>

#include "Assets/Script/ads/ad2.h"
#include "Assets/Script/ads/ad_screen.h"
#include "Assets/Script/ads/privacy_choices.h"
#include "Assets/Script/ads/ump_message.h"
#include "Assets/Script/board/board_coordinates.h"
#include "Assets/Script/catalogue/catalogue.h"
#include "Assets/Script/learning/chapter_end.h"
#include "Assets/Script/learning/main_entries.h"
#include "Assets/Script/learning/review_summary.h"
#include "Assets/Script/links/link.h"
#include "Assets/Script/menus/chapter_counter.h"
#include "Assets/Script/menus/chapter_menu.h"
#include "Assets/Script/navigation/navigation.h"
#include "Assets/Script/problems/counting_problem.h"
#include "Assets/Script/problems/multi_point_problem.h"
#include "Assets/Script/problems/single_point_problem.h"
#include "Assets/Script/sound/sound.h"

namespace seki {
namespace {

using Factory = std::function<std::unique_ptr<Behaviour>(const Services&)>;

struct Entry {
    std::string name;
    Factory create;
};

template <typename T>
Factory Make() {
    return [](const Services& s) -> std::unique_ptr<Behaviour> { return std::make_unique<T>(s); };
}

std::unique_ptr<Behaviour> MakeProblem(const Problem& problem, const Services& s) {
    switch (problem.kind) {
        case ProblemKind::SinglePoint:
            return std::make_unique<SinglePointProblem>(problem, s);
        case ProblemKind::MultiPoint:
            return std::make_unique<MultiPointProblem>(problem, s);
        case ProblemKind::Counting:
            return std::make_unique<CountingProblem>(problem, s);
    }
    // Reached when `kind` holds none of the values above, which C++ allows in an enum; the caller
    // then gets null, as for an unknown name.
    return nullptr;
}

// The consent and ad behaviours report a missing SDK instead of crashing on it.
Factory NeedsSdks(std::string name, std::function<std::unique_ptr<Behaviour>(const Services&)> create) {
    // The check runs when a behaviour is created, not when the table is built, because the
    // services are known only then. Name and inner factory move into the lambda, since the
    // parameters are gone by that time.
    return [name = std::move(name), create = std::move(create)](const Services& s) -> std::unique_ptr<Behaviour> {
        // Both are needed: with ads set but consent null, `create` is not run, so the factories
        // passed in below can dereference the two pointers without a check of their own.
        if (!s.ads || !s.consent) {
            s.log.Error(name + " needs the ads and consent SDKs, and none is set up.");
            return nullptr;
        }
        return create(s);
    };
}

// The behaviours of keeping on learning report a missing history instead of crashing on it.
template <typename T>
Factory NeedsLearning(std::string name) {
    return [name = std::move(name)](const Services& s) -> std::unique_ptr<Behaviour> {
        if (!s.learning) {
            s.log.Error(name + " needs the history, and none is set up.");
            return nullptr;
        }
        return std::make_unique<T>(s, *s.learning);
    };
}

// Every behaviour a layout can name, in catalogue order first: one row per
// problem, menu and counter, then the shared behaviours.
std::vector<Entry> BuildTable() {
    std::vector<Entry> table;
    // The lambdas in these loops hold references to the catalogue's own chapters and problems, so
    // those must stay in place as long as the table, which lasts until the program ends.
    for (const Chapter& chapter : Chapters())
        for (const Problem& problem : chapter.problems)
            table.push_back({problem.name, [&problem](const Services& s) { return MakeProblem(problem, s); }});
    for (const Chapter& chapter : Chapters())
        table.push_back({chapter.menu, [&chapter](const Services& s) -> std::unique_ptr<Behaviour> {
                             return std::make_unique<ChapterMenu>(chapter, s);
                         }});
    for (const Chapter& chapter : Chapters())
        table.push_back({chapter.counter, [&chapter](const Services& s) -> std::unique_ptr<Behaviour> {
                             return std::make_unique<ChapterCounter>(chapter, s);
                         }});
    // Two rows per chapter, one per place. `where` is captured by value because the loop variable
    // is gone when the factory runs; `chapter` refers to the catalogue's entry, so a reference is
    // enough.
    for (const Chapter& chapter : Chapters())
        for (const auto where : {ChapterEnd::Where::Menu, ChapterEnd::Where::LastProblem})
            table.push_back({ChapterEnd::ClassName(chapter, where),
                             [&chapter, where](const Services& s) -> std::unique_ptr<Behaviour> {
                                 return std::make_unique<ChapterEnd>(chapter, where, s);
                             }});
    table.push_back({"ContinueEntry", NeedsLearning<ContinueEntry>("ContinueEntry")});
    table.push_back({"ReviewEntry", NeedsLearning<ReviewEntry>("ReviewEntry")});
    table.push_back({"ReviewSummary", NeedsLearning<ReviewSummary>("ReviewSummary")});
    // Made without the history check, so its behaviour is created even when `learning` is null,
    // unlike the three above.
    table.push_back({"ReviewSetting", Make<ReviewSetting>()});
    table.push_back({"GotoPageName", Make<GotoPageName>()});
    table.push_back({"MainButton", Make<MainButton>()});
    table.push_back({"EscapeMain", Make<EscapeMain>()});
    table.push_back({"SoundOnOff", Make<SoundOnOff>()});
    table.push_back({"SoundSensing", Make<SoundSensing>()});
    // ADPage does exactly what SoundSensing does.
    table.push_back({"ADPage", Make<SoundSensing>()});
    table.push_back({"Link", Make<Link>()});
    table.push_back({"BoardCoordinates", Make<BoardCoordinates>()});
    table.push_back({"UMPMessage", NeedsSdks("UMPMessage", [](const Services& s) -> std::unique_ptr<Behaviour> {
                         return std::make_unique<UMPMessage>(*s.consent, *s.ads, s.log);
                     })});
    table.push_back({"Ad2", NeedsSdks("Ad2", [](const Services& s) -> std::unique_ptr<Behaviour> {
                         return std::make_unique<Ad2>(*s.ads, *s.consent, s.log, s.settings.banner_ad_unit);
                     })});
    table.push_back({"AdScreen", NeedsSdks("AdScreen", [](const Services& s) -> std::unique_ptr<Behaviour> {
                         return std::make_unique<AdScreen>(*s.ads, *s.consent, s.log, s.settings.interstitial_ad_unit);
                     })});
    table.push_back({"PrivacyChoices", NeedsSdks("PrivacyChoices", [](const Services& s) -> std::unique_ptr<Behaviour> {
                         return std::make_unique<PrivacyChoices>(*s.consent, *s.ads, s.log);
                     })});
    return table;
}

const std::vector<Entry>& Table() {
    static const std::vector<Entry> table = BuildTable();
    return table;
}

const std::unordered_map<std::string_view, const Entry*>& ByName() {
    static const auto index = [] {
        std::unordered_map<std::string_view, const Entry*> map;
        // The keys view the names inside the table and the values point at its rows, so the table
        // must not change once built. emplace keeps the first row of a repeated name; a later one
        // would be listed by BehaviourNames but not found here.
        for (const Entry& entry : Table()) map.emplace(entry.name, &entry);
        return map;
    }();
    return index;
}

}  // namespace

// Null has two causes: the name has no row, which is not logged here, or the factory itself
// returned null. "ADPage", for example, finds its row and yields a SoundSensing.
std::unique_ptr<Behaviour> CreateBehaviour(std::string_view class_name, const Services& services) {
    const auto found = ByName().find(class_name);
    return found == ByName().end() ? nullptr : found->second->create(services);
}

// Names come in table order. A name listed here can still give null from CreateBehaviour, as "Ad2"
// does without the SDKs.
std::vector<std::string> BehaviourNames() {
    std::vector<std::string> names;
    for (const Entry& entry : Table()) names.push_back(entry.name);
    return names;
}

}  // namespace seki

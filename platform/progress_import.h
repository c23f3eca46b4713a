#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/history_store.h"
#include "platform/preference_store.h"

namespace seki {

// What an import writes: values of the course's keys, settings, attempts to
// add (their ids are given on the way in) and review boxes to put in place.
struct ProgressChanges {
    std::vector<PreferenceEntry> course;
    std::map<std::string, std::string> settings;
    std::vector<Attempt> attempts;
    std::vector<ReviewBox> review;
    bool empty() const { return course.empty() && settings.empty() && attempts.empty() && review.empty(); }
};

// Writes a whole import as one change: after a crash either all of it is
// there or none of it.
class ProgressImporter {
public:
    virtual ~ProgressImporter() = default;
    // False (and nothing changed on the medium) when the change was refused.
    virtual bool Import(const ProgressChanges& changes) = 0;
};

}  // namespace seki

#pragma once
#include <string>

#include "Assets/Script/catalogue/catalogue.h"

namespace seki {

// The names of the screens the behaviours open besides the problems' own
// (a problem's screen is named after it: "AAA").

// A chapter's menu: "Menu A".
inline std::string MenuScreenName(char chapter) { return std::string("Menu ") + chapter; }

// A chapter's lesson, before its problems: "Lesson A".
inline std::string LessonScreenName(char chapter) { return std::string("Lesson ") + chapter; }

// The review run: it opens the next due problem, or shows how the run went.
inline const std::string kReviewScreen = "Review";

// A problem as a review run shows it ("Review AAA"), whose Next goes on with the run.
inline std::string ReviewScreenName(const Problem& problem) { return kReviewScreen + " " + problem.name; }
// A library problem in a review run, by its id: "Review sgf:...".
inline std::string LibraryReviewScreenName(const std::string& id) { return kReviewScreen + " " + id; }

// How the learner is doing.
inline const std::string kProgressScreen = "Progress";

}  // namespace seki

#pragma once
#include <string>

#include "Assets/Script/catalogue/catalogue.h"

namespace seki::testing {

// What a chapter's menu and counter show, read from the catalogue, so that the
// expected texts follow a problem added to the chapter.
inline std::string SizeOf(char letter) { return std::to_string(FindChapter(letter)->problems.size()); }
inline const std::string& LastOf(char letter) { return FindChapter(letter)->problems.back().name; }

}  // namespace seki::testing

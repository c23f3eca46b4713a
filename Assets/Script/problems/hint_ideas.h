#pragma once
#include <string_view>

namespace seki {

// The idea behind a chapter's answers, in words, for the second hint of a
// problem answered on the board (English, as SEKI_TEXT marks it for the
// catalogues); "" for a chapter answered by counting alone.
std::string_view HintIdea(char chapter);

}  // namespace seki

#pragma once
#include <string_view>

#include "boards/problem_board.h"

// A lesson's board as data (layouts/lessons/<L><N>.sgf, README there): the position, the text
// that goes with it and the line that teaches, played from the setup with Black's first move.
// Nothing on it is touchable: the learner steps the line.
namespace seki::boards {

// file names the board in errors.
BoardResult BuildLessonBoard(std::string_view sgf_text, std::string_view file);

}  // namespace seki::boards

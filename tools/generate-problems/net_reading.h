#pragma once
#include "go/board.h"

// A net read by the rules alone, beside GNU Go's reading: a short search on the liberties of the
// caught string and the points next to them, where a string that reaches five liberties is out.
namespace seki::generate {

// With White to play, Black takes the white string at `target` whatever White does, within a
// few moves: White extends on the string's liberties, takes a black string in atari or ataris
// one beside the white string; Black plays on the liberties or next to them. False also when the search ran out of
// moves or of positions before it decided: only a proof counts.
bool CaughtWhiteToPlay(const go::Board& board, go::Point target);

}  // namespace seki::generate

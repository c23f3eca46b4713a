#pragma once
#include <string_view>
#include <vector>

#include "tools/generate-problems/motifs.h"

// What a strong player sees of a theme's candidate by the rules alone, beside the validator's
// reading: the reading meets White's best resistance only as it sees it.
namespace seki::generate {

// Whatever White replies to the answer, Black still wins where the rules decide: a capture that
// White takes back at once is a snapback; a double atari White escapes by capturing a black
// stone around it, or by an atari of his own, is none; after a snapback's throw-in Black's next
// move still takes the marked stones; after a net, a short search of White's ways out by the
// rules takes the marked string. True for the themes the rules do not decide.
bool HoldsEveryReply(std::string_view theme, const Sketch& sketch);

// Another Black move captures a white string beside the marked black strings (escape, connect)
// or one of the marked white strings (cut): that wins the goal as often as not, so the problem
// has two answers, whatever the reading says.
bool CapturesElsewhere(std::string_view theme, const Sketch& sketch);

// The proving line (the answer, then `after`) wins the theme's way: a ladder by ataris on the
// marked string to its capture, at least two of them; a snapback by the throw-in, White taking
// it and Black taking back more on the same point. True for the other themes.
bool ShowsTheTheme(std::string_view theme, const Sketch& sketch, const std::vector<go::Point>& after);

// The answer touches none of the marked stones: it neither ataris nor blocks them but nets
// them from a distance.
bool IsNet(const Sketch& sketch);

}  // namespace seki::generate

#pragma once
#include <optional>

#include "tools/generate-problems/motifs/drawing.h"

// One drawing per theme, each in its own file (motifs/<theme>.cpp); none when the draw made no
// sensible shape. motifs.cpp picks them from its table by the theme's folder.
namespace seki::generate {

std::optional<Motif> DrawCapture(Rng& rng);
std::optional<Motif> DrawEscape(Rng& rng);
std::optional<Motif> DrawConnect(Rng& rng);
std::optional<Motif> DrawCut(Rng& rng);
std::optional<Motif> DrawDoubleAtari(Rng& rng);
std::optional<Motif> DrawLadder(Rng& rng);
std::optional<Motif> DrawNet(Rng& rng);
std::optional<Motif> DrawKo(Rng& rng);
std::optional<Motif> DrawSnapback(Rng& rng);
std::optional<Motif> DrawMakeTwoEyes(Rng& rng);
std::optional<Motif> DrawVitalPoint(Rng& rng);
std::optional<Motif> DrawFalseEyes(Rng& rng);
std::optional<Motif> DrawRealEyes(Rng& rng);

}  // namespace seki::generate

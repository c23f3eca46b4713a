#pragma once
#include <optional>
#include <vector>

#include "tools/generate-problems/motifs/drawing.h"

// The life-and-death shapes: a group round its eye space on the edge or in the corner, and the
// other colour's wall round the group, shut on every side the board leaves open. Drawn in the
// corner at (0, 0) with the eye space on the first line (y = 0).
namespace seki::generate {

struct EyeShape {
    std::vector<go::Point> points;  // the eye space, on the first line and above it
    go::Point vital;                // the point beside the most others of the space
};

// The shapes a single move settles, by size: the threes and the pyramid four, or the bulky and
// crossed fives and the rabbity six. Killing a shape is living in it with colours swapped, which
// the shape check counts as the same: the living set takes the small ones, the killing set the
// large ones.
enum class EyeSizes { Small, Large };

// One of those shapes, turned at random, touching the first line and `from` lines from the
// corner (0: in it). None when it leaves the corner's area.
std::optional<EyeShape> SettledByOneMove(Rng& rng, EyeSizes sizes, int from);

struct EyeGroup {
    std::vector<go::Point> eyes;   // the eye spaces, empty
    std::vector<go::Point> group;  // the group's stones round them
    std::vector<go::Point> gaps;   // empty points between the group and the wall
    std::vector<go::Point> wall;   // the other colour's stones round the group
};

// The group on every point beside or diagonal to the eye spaces but `open`, and on the points
// `more`; the wall on every point beside the group or the open points; none when it leaves the
// corner's area.
std::optional<EyeGroup> Enclose(const std::vector<go::Point>& eyes, const std::vector<go::Point>& open,
                                const std::vector<go::Point>& more = {});

// One point of the wall left empty, the wall drawn round it: a liberty outside the eye space.
bool OpenGap(EyeGroup& group, Rng& rng);

// The wall's strings joined where one point outside touches two of them, until it is one string
// or no such point is left: the group could live by capturing a loose end. None when the wall
// would leave the corner's area.
bool JoinWall(EyeGroup& group);

// Whether the group is one string: no stone of it hangs on the eye space alone.
bool OneString(const Motif& motif);

// The motif of a group of `colour`, marked, walled in by the other colour: the answer at
// `answer`, the other side's try at `other`.
Motif Walled(const EyeGroup& group, go::Colour colour, go::Point answer, std::optional<go::Point> other);

}  // namespace seki::generate

#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tools/generate-problems/proof.h"

// What a candidate must show besides the validator's proof before it ships: a choice for the
// pupil, every stone needed, a shape not seen before, and the theme's own way of winning.
namespace seki::generate {

constexpr int kLeastPlausible = 3;

struct Kept {
    Sketch sketch;
    Proven proven;
};

// The sentences a file's lines give (go::CaptionOf of every comment below the root), in order.
std::vector<std::string> Captions(std::string_view text);

class Selection {
public:
    Selection(Prover& prover, const validate::PracticeTheme& theme) : prover_(prover), theme_(theme) {}

    // A shape already taken (the course's, another set's).
    void See(const std::string& shape) { seen_.insert(shape); }
    // A sentence the course's lines give: a practice problem's lines say nothing else, so that
    // every catalogue has their words.
    void Hear(const std::string& caption) { heard_.insert(caption); }

    // The candidate kept, or none with the reason counted in Dropped. Empty error: GNU Go held.
    std::optional<Kept> Judge(const Sketch& sketch, std::string& error);

    // Why candidates were dropped, and how many for each reason.
    const std::map<std::string, int>& Dropped() const { return dropped_; }

private:
    std::optional<Kept> Drop(const std::string& why);
    // A stone none of whose removal changes the answer, a refutation, a line or the choice.
    std::optional<go::Point> NeedlessStone(const Sketch& sketch, const Proven& proven, std::string& error);

    Prover& prover_;
    const validate::PracticeTheme& theme_;
    std::set<std::string> seen_;
    std::set<std::string> heard_;
    std::map<std::string, int> dropped_;
};

}  // namespace seki::generate

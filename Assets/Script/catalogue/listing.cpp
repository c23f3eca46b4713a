/*
 * Prints the catalogue as a tab-separated table, a header and then one line per problem, with
 * small helpers turning the row's fields into cells. Lists are joined with commas inside one cell,
 * and "-" stands for an empty list, so rows keep the header's seven columns.
 */
#include "Assets/Script/catalogue/listing.h"

#include "Assets/Script/catalogue/catalogue.h"
#include "Assets/Script/count_text.h"

namespace seki {
namespace {

std::string Joined(const std::vector<std::string>& items) {
    if (items.empty()) return "-";
    std::string text;
    // The comma goes in front of an item once some text exists, so "a" and "b" give "a,b" with
    // none trailing.
    for (const auto& item : items) text += (text.empty() ? "" : ",") + item;
    return text;
}

const char* KindName(ProblemKind kind) {
    switch (kind) {
        case ProblemKind::SinglePoint:
            return "single-point";
        case ProblemKind::MultiPoint:
            return "multi-point";
        case ProblemKind::Counting:
            return "counting";
    }
    return "";
}

// A multi-point problem's count comes from its shown stones, one per point; a counting problem has
// no points, hence "-".
std::string Points(const Problem& problem) {
    switch (problem.kind) {
        case ProblemKind::SinglePoint:
            return "1";
        case ProblemKind::MultiPoint:
            return std::to_string(problem.shown.size());
        case ProblemKind::Counting:
            return "-";
    }
    return "-";
}

// Position decides the colour: {5, 7} gives "B=5,W=7" and {5} gives "B=5".
std::string Expected(const Problem& problem) {
    static const char* const kColours[] = {"B=", "W="};
    std::vector<std::string> parts;
    for (std::size_t i = 0; i < problem.expected.size(); ++i)
        parts.push_back(kColours[i] + CountText(problem.expected[i]));
    return Joined(parts);
}

}  // namespace

void WriteCatalogueListing(std::ostream& out) {
    out << "name\tkey\tkind\tpoints\tshown\thidden\texpected\n";
    for (const auto& chapter : Chapters())
        for (const auto& p : chapter.problems)
            out << p.name << '\t' << p.key << '\t' << KindName(p.kind) << '\t' << Points(p) << '\t' << Joined(p.shown)
                << '\t' << Joined(p.hidden) << '\t' << Expected(p) << '\n';
}

}  // namespace seki

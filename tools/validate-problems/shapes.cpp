#include <algorithm>
#include <filesystem>
#include <map>
#include <tuple>

#include "boards/problem_file_reading.h"
#include "tools/validate-problems/reply_checks.h"

// no-shape-twice: each problem's neighbourhood of its answer, in a form that is the same
// for every rotation, reflection and colour swap of it.
namespace seki::validate {
namespace {

using go::Colour;
using go::Point;

constexpr int kReach = 3;  // lines from an answer point or a marked stone
constexpr const char* kShape = "no-shape-twice";

enum Cell : char { kEmpty = '.', kBlack = 'X', kWhite = 'O', kEdge = '#' };

// The points the shape is taken around: the answer points, where the pupil looks; a problem
// answered by none (counting) is taken around its marked stones, and one with neither
// (territory) is its whole position. Marked stones of a problem with an answer stay out: a
// long marked string would widen the shape until no two problems could be alike.
std::vector<Point> Anchors(const go::ProblemFile& file) {
    std::vector<Point> anchors;
    for (const auto& answer : file.answers) anchors.insert(anchors.end(), answer.points.begin(), answer.points.end());
    if (anchors.empty()) anchors = file.marked;
    if (anchors.empty()) {
        anchors = file.black;
        anchors.insert(anchors.end(), file.white.begin(), file.white.end());
    }
    return anchors;
}

using Cells = std::map<std::pair<int, int>, char>;

// Every point within reach of an anchor, the board's edge included: a shape on the edge is
// another shape than the same stones in the open.
Cells Neighbourhood(const go::ProblemFile& file) {
    go::Board board(file.size);
    for (Point p : file.black) board.Set(p, Colour::Black);
    for (Point p : file.white) board.Set(p, Colour::White);
    Cells cells;
    for (Point a : Anchors(file))
        for (int dx = -kReach; dx <= kReach; ++dx)
            for (int dy = -kReach; dy <= kReach; ++dy) {
                const Point p{a.x + dx, a.y + dy};
                char cell = kEdge;
                if (board.OnBoard(p)) {
                    const Colour c = board.At(p);
                    cell = c == Colour::Black ? kBlack : c == Colour::White ? kWhite : kEmpty;
                }
                cells[{p.x, p.y}] = cell;
            }
    return cells;
}

// The smallest text of the cells over the eight symmetries and the two colourings.
std::string Canonical(const Cells& cells) {
    std::string best;
    for (int symmetry = 0; symmetry < 8; ++symmetry)
        for (bool swap : {false, true}) {
            std::vector<std::tuple<int, int, char>> moved;
            for (const auto& [xy, cell] : cells) {
                int x = xy.first, y = xy.second;
                if (symmetry & 1) x = -x;
                if (symmetry & 2) y = -y;
                if (symmetry & 4) std::swap(x, y);
                char c = cell;
                if (swap && c == kBlack)
                    c = kWhite;
                else if (swap && c == kWhite)
                    c = kBlack;
                moved.emplace_back(x, y, c);
            }
            int min_x = 0, min_y = 0;
            for (std::size_t i = 0; i < moved.size(); ++i) {
                const auto& [x, y, c] = moved[i];
                if (i == 0 || x < min_x) min_x = x;
                if (i == 0 || y < min_y) min_y = y;
            }
            std::sort(moved.begin(), moved.end());
            std::string text;
            for (const auto& [x, y, c] : moved)
                text += std::to_string(x - min_x) + "," + std::to_string(y - min_y) + c + ";";
            if (best.empty() || text < best) best = text;
        }
    return best;
}

}  // namespace

std::string ShapeKey(const go::ProblemFile& file) { return Canonical(Neighbourhood(file)); }

std::vector<Violation> CheckNoShapeTwice(const std::vector<std::string>& paths) {
    std::map<std::string, std::string> first;  // shape -> the first problem that has it
    std::vector<Violation> violations;
    for (const auto& path : paths) {
        const auto read = boards::ReadProblemFile(path);
        if (!read.problem) continue;  // the file's own checks report it
        const std::string name = std::filesystem::path(path).stem().string();
        const auto [at, fresh] = first.emplace(ShapeKey(*read.problem), name);
        if (!fresh)
            violations.push_back({name, kShape,
                                  "the stones within three lines of the answer repeat " + at->second +
                                      "'s (turned, mirrored or with colours swapped)"});
    }
    return violations;
}

}  // namespace seki::validate

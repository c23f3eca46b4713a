/*
 * Turns questions about a position into GTP commands and parses the replies into points, numbers
 * and yes or no. Commands go through Ask, which treats a refusal as a failure, or through Send,
 * which returns a refusal as false; both leave the reason in error_. The engine holds the
 * position, so Setup comes first, and Play, Pass and Undo change what later questions are about.
 * Setup also stores the board size by which vertices are written and read.
 */
#include "tools/referee/referee.h"

#include <sstream>

namespace seki::validate {

// A success does not clear error_, so Error() tells something only right after a failed or refused
// call.
std::optional<std::string> Referee::Ask(const std::string& command) {
    const auto response = gtp_.Send(command);
    if (!response) {
        error_ = "GNU Go stopped answering (at '" + command + "')";
        return std::nullopt;
    }
    if (!response->ok) {
        error_ = "GNU Go refused '" + command + "': " + response->text;
        return std::nullopt;
    }
    return response->text;
}

bool Referee::Setup(const go::ProblemFile& problem) {
    size_ = problem.size;
    // The chain stops at the first failure, so error_ keeps the reason of the command that failed.
    // The size is set before any vertex is sent, because the row number of a point depends on it.
    if (!Ask("boardsize " + std::to_string(size_)) || !Ask("clear_board") || !Ask("clear_cache") || !Ask("level 10"))
        return false;
    for (go::Point p : problem.black)
        if (!Ask("play black " + Vertex(p))) return false;
    for (go::Point p : problem.white)
        if (!Ask("play white " + Vertex(p))) return false;
    return true;
}

std::optional<bool> Referee::IsLegal(go::Point p) {
    const auto answer = Ask("is_legal black " + Vertex(p));
    if (!answer) return std::nullopt;
    return *answer == "1";
}

namespace {

const char* ColourName(go::Colour colour) { return colour == go::Colour::Black ? "black" : "white"; }

}  // namespace

std::optional<bool> Referee::Play(go::Colour colour, go::Point p) {
    return Send("play " + std::string(ColourName(colour)) + " " + Vertex(p));
}

std::optional<bool> Referee::Pass(go::Colour colour) {
    return Send(std::string("play ") + ColourName(colour) + " pass");
}

// Three results: true when accepted, false when refused, empty when the engine is gone. Callers
// must test for empty before they read the value.
std::optional<bool> Referee::Send(const std::string& command) {
    const auto response = gtp_.Send(command);
    if (!response) {
        error_ = "GNU Go stopped answering (at '" + command + "')";
        return std::nullopt;
    }
    if (!response->ok) error_ = "GNU Go refused '" + command + "': " + response->text;
    return response->ok;
}

bool Referee::Undo() { return Ask("undo").has_value(); }

std::optional<go::PointSet> Referee::Vertices(const std::string& command) {
    const auto answer = Ask(command);
    if (!answer) return std::nullopt;
    go::PointSet points(size_);
    std::istringstream words(*answer);
    std::string word;
    // Splits on spaces and line breaks alike, so a list over several lines is read whole, and an
    // empty answer gives an empty set. One word that is no vertex fails the whole query.
    while (words >> word) {
        const auto p = ParseGtpVertex(word, size_);
        if (!p) {
            error_ = "GNU Go answered '" + command + "' with '" + word + "'";
            return std::nullopt;
        }
        points.Insert(*p);
    }
    return points;
}

std::optional<go::PointSet> Referee::Stones(go::Colour colour) {
    return Vertices(std::string("list_stones ") + (colour == go::Colour::Black ? "black" : "white"));
}

std::optional<std::string> Referee::DragonStatus(go::Point p) { return Ask("dragon_status " + Vertex(p)); }

std::optional<int> Referee::Liberties(go::Point p) {
    const auto answer = Ask("countlib " + Vertex(p));
    if (!answer) return std::nullopt;
    try {
        return std::stoi(*answer);
    } catch (const std::exception&) {
        error_ = "GNU Go answered countlib with '" + *answer + "'";
        return std::nullopt;
    }
}

std::optional<bool> Referee::Succeeds(std::string_view command, go::Point a) {
    const auto answer = Ask(std::string(command) + " " + Vertex(a));
    if (!answer) return std::nullopt;
    // Only a code that begins with 0 is a failure: "1 D4" and "2 D4" both count as success.
    return !answer->starts_with("0");
}

std::optional<bool> Referee::Succeeds(std::string_view command, go::Point a, go::Point b) {
    const auto answer = Ask(std::string(command) + " " + Vertex(a) + " " + Vertex(b));
    if (!answer) return std::nullopt;
    return !answer->starts_with("0");
}

std::optional<std::optional<go::Point>> Referee::MoveThatSucceeds(std::string_view command, go::Point a) {
    const auto answer = Ask(std::string(command) + " " + Vertex(a));
    if (!answer) return std::nullopt;
    // "0", or the result code and the move: "1 D4".
    const auto space = answer->find(' ');
    // The outer optional is empty when the engine failed, the inner one when there is no move to
    // give. A bare "1" has no space and lands here too.
    if (answer->starts_with("0") || space == std::string::npos) return std::optional<go::Point>();
    // A move that cannot be parsed, such as "PASS", comes back as an inner empty value and sets no
    // error.
    return ParseGtpVertex(std::string_view(*answer).substr(space + 1), size_);
}

std::optional<long> Referee::TakeNodeCount() {
    long nodes = 0;
    // Each counter is read before it is reset. When a later search fails, the earlier counters are
    // already at zero and their sum is not returned.
    for (const char* search : {"reading", "owl", "connection", "life"}) {
        const auto answer = Ask(std::string("get_") + search + "_node_counter");
        if (!answer || !Ask(std::string("reset_") + search + "_node_counter")) return std::nullopt;
        try {
            nodes += std::stol(*answer);
        } catch (const std::exception&) {
            error_ = std::string("GNU Go answered get_") + search + "_node_counter with '" + *answer + "'";
            return std::nullopt;
        }
    }
    return nodes;
}

}  // namespace seki::validate

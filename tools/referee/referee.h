#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "go/board.h"
#include "go/problem_file.h"
#include "tools/referee/gtp_client.h"

// GNU Go as the referee: a problem's setup, Black's moves and the questions the
// validator asks about them. Every query is empty when the engine failed (see Error).
namespace seki::validate {

class Referee {
public:
    explicit Referee(GtpClient& gtp) : gtp_(gtp) {}

    // A fresh board with the problem's setup stones and no reading cache from before.
    bool Setup(const go::ProblemFile& problem);
    std::optional<bool> IsLegal(go::Point p);
    // Plays Black (or colour) at p; false when the engine refuses the move (Error says why).
    std::optional<bool> Play(go::Point p) { return Play(go::Colour::Black, p); }
    std::optional<bool> Play(go::Colour colour, go::Point p);
    std::optional<bool> Pass(go::Colour colour);
    bool Undo();
    std::optional<go::PointSet> Stones(go::Colour colour);
    std::optional<int> Liberties(go::Point p);
    // GNU Go's status of the dragon at p: "alive", "critical", "dead" or "unknown".
    std::optional<std::string> DragonStatus(go::Point p);
    // A reading command on one string ("attack", "defend", "owl_attack", "owl_defend")
    // or on two ("connect", "disconnect"): whether it succeeds (result code not 0).
    std::optional<bool> Succeeds(std::string_view command, go::Point a);
    std::optional<bool> Succeeds(std::string_view command, go::Point a, go::Point b);
    // The move with which such a command on one string succeeds ("attack": the move that takes
    // it); no point when the command fails or needs no move.
    std::optional<std::optional<go::Point>> MoveThatSucceeds(std::string_view command, go::Point a);
    // The positions GNU Go's searches (tactical, owl, connection, life) visited since the counters
    // were last taken, and the counters set to zero again.
    std::optional<long> TakeNodeCount();

    const std::string& Error() const { return error_; }

private:
    std::optional<std::string> Ask(const std::string& command);
    // A command whose refusal is an answer (false), not a failure.
    std::optional<bool> Send(const std::string& command);
    std::optional<go::PointSet> Vertices(const std::string& command);
    std::string Vertex(go::Point p) const { return GtpVertex(p, size_); }

    GtpClient& gtp_;
    int size_ = 19;
    std::string error_;
};

}  // namespace seki::validate

#pragma once
#include <sys/types.h>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "go/board.h"

// A Go Text Protocol client for GNU Go, run as a child process over two pipes.
namespace seki::validate {

struct GtpResponse {
    bool ok = false;   // "= ..." rather than "? ..."
    std::string text;  // the response without its "=" or "?" and without the blank line
};

class GtpClient {
public:
    // Starts /usr/games/gnugo --mode gtp; null with a reason in error when it cannot.
    static std::unique_ptr<GtpClient> Start(std::string& error);
    ~GtpClient();
    GtpClient(const GtpClient&) = delete;
    GtpClient& operator=(const GtpClient&) = delete;

    // One command and its response; none when the engine has gone.
    std::optional<GtpResponse> Send(std::string_view command);

private:
    GtpClient(pid_t pid, int to_engine, int from_engine) : pid_(pid), to_(to_engine), from_(from_engine) {}
    bool ReadLine(std::string& line);

    pid_t pid_;
    int to_;
    int from_;
    std::string buffer_;
};

// GTP vertices: columns A to T without I, rows counted from the bottom ("D4").
std::string GtpVertex(go::Point p, int size);
std::optional<go::Point> ParseGtpVertex(std::string_view text, int size);

}  // namespace seki::validate

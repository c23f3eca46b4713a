/*
 * Runs GNU Go as a child process and talks to it over two pipes, one command at a time. Start
 * spawns the engine and checks that it answers, Send writes a command and reads its whole response
 * before returning, and the destructor ends the process. Reading a response to its end keeps
 * commands and answers paired; bytes that arrive beyond the current line wait in buffer_ for the
 * next read. The two vertex functions translate between board points and the names the engine
 * uses.
 */
#include "tools/referee/gtp_client.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cctype>
#include <csignal>

extern char** environ;

namespace seki::validate {
namespace {

constexpr const char* kEngine = "/usr/games/gnugo";
constexpr std::string_view kColumns = "ABCDEFGHJKLMNOPQRST";

// A pipe may accept only part of the data, so the loop goes on with what is left.
bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = write(fd, data.data(), data.size());
        if (n <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

std::unique_ptr<GtpClient> GtpClient::Start(std::string& error) {
    // A dead engine must show as a failed write, not end the validator.
    std::signal(SIGPIPE, SIG_IGN);
    int to_engine[2];
    int from_engine[2];
    if (pipe(to_engine) != 0) {
        error = "cannot create a pipe";
        return nullptr;
    }
    if (pipe(from_engine) != 0) {
        close(to_engine[0]);
        close(to_engine[1]);
        error = "cannot create a pipe";
        return nullptr;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, to_engine[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, from_engine[1], STDOUT_FILENO);
    // After the two dup2 steps the child drops the original descriptors. If it kept the write end
    // of its own input, it would not see end of file when the parent closes that pipe.
    for (int fd : {to_engine[0], to_engine[1], from_engine[0], from_engine[1]})
        posix_spawn_file_actions_addclose(&actions, fd);
    char engine[] = "/usr/games/gnugo";
    char mode[] = "--mode";
    char gtp[] = "gtp";
    char* argv[] = {engine, mode, gtp, nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, kEngine, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent gives up the child's ends. With from_engine[1] still open here, a read would
    // block instead of reporting that the engine has ended.
    close(to_engine[0]);
    close(from_engine[1]);
    if (spawned != 0) {
        close(to_engine[1]);
        close(from_engine[0]);
        error = std::string("cannot start ") + kEngine;
        return nullptr;
    }
    // From here the client owns the process and both descriptors, so a failed handshake needs no
    // clean-up of its own: the destructor does it.
    std::unique_ptr<GtpClient> client(new GtpClient(pid, to_engine[1], from_engine[0]));
    const auto version = client->Send("protocol_version");
    if (!version || !version->ok) {
        error = std::string(kEngine) + " does not answer GTP";
        return nullptr;
    }
    return client;
}

GtpClient::~GtpClient() {
    WriteAll(to_, "quit\n");
    // Closing the pipes before waitpid gives an engine that missed the quit an end of file, so
    // that the wait can finish.
    close(to_);
    close(from_);
    int status = 0;
    waitpid(pid_, &status, 0);
}

// Takes a line from buffer_ if a full one is there and reads more only when it is not. An
// unfinished line at end of file is dropped and gives false.
bool GtpClient::ReadLine(std::string& line) {
    while (true) {
        const auto end = buffer_.find('\n');
        if (end != std::string::npos) {
            line = buffer_.substr(0, end);
            buffer_.erase(0, end + 1);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return true;
        }
        char chunk[4096];
        const ssize_t n = read(from_, chunk, sizeof chunk);
        if (n <= 0) return false;
        buffer_.append(chunk, static_cast<std::size_t>(n));
    }
}

std::optional<GtpResponse> GtpClient::Send(std::string_view command) {
    std::string line(command);
    line += '\n';
    if (!WriteAll(to_, line)) return std::nullopt;
    GtpResponse response;
    bool first = true;
    while (true) {
        if (!ReadLine(line)) return std::nullopt;
        if (first) {
            if (line.empty()) continue;  // stray blank lines between responses
            if (line[0] != '=' && line[0] != '?') return std::nullopt;
            response.ok = line[0] == '=';
            line.erase(0, 1);
            if (!line.empty() && line[0] == ' ') line.erase(0, 1);
            response.text = line;
            first = false;
            continue;
        }
        // Once the status line is read, a blank line ends the response. "= 1" followed by a blank
        // line gives ok and the text "1".
        if (line.empty()) return response;
        response.text += '\n' + line;
    }
}

std::string GtpVertex(go::Point p, int size) {
    // The column is looked up without a check, so p.x must lie between 0 and 18.
    return kColumns[static_cast<std::size_t>(p.x)] + std::to_string(size - p.y);
}

std::optional<go::Point> ParseGtpVertex(std::string_view text, int size) {
    if (text.size() < 2 || text.size() > 3) return std::nullopt;
    const auto column = kColumns.find(static_cast<char>(std::toupper(static_cast<unsigned char>(text[0]))));
    if (column == std::string_view::npos || static_cast<int>(column) >= size) return std::nullopt;
    int row = 0;
    for (char c : text.substr(1)) {
        if (c < '0' || c > '9') return std::nullopt;
        row = row * 10 + (c - '0');
    }
    if (row < 1 || row > size) return std::nullopt;
    // Rows count from the bottom and y from the top: "D4" on a 19 board becomes x 3, y 15. Words
    // such as "pass" were refused above by their length.
    return go::Point{static_cast<int>(column), size - row};
}

}  // namespace seki::validate

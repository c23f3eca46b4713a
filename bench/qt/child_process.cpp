/*
 * Starts programs with posix_spawn and reads what they write through a pipe. A ChildProcess keeps
 * the pipe's read end and one buffer, pending_, that its three reading methods share, so text one
 * of them read but did not hand out is there for the next. The /proc readings need a process that
 * has not been waited for yet, because Wait forgets the pid. OutputOf stands apart: it runs a
 * program to its end and collects standard output instead.
 */
#include "bench/qt/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

extern char** environ;

namespace seki::bench {

ChildProcess::ChildProcess(const std::vector<std::string>& command, const std::vector<std::string>& environment) {
    std::vector<std::string> env = environment;
    // The extra variables stay ahead of the inherited ones, so a lookup that takes the first match
    // finds them.
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    std::vector<char*> argv;
    for (const auto& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    // Pointers are taken only once env is complete, as growing the vector would move its strings.
    for (const auto& entry : env) envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);

    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
    const int failed = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its copy of the write end, or read would never report the end of the
    // output.
    close(pipe_ends[1]);
    stderr_ = pipe_ends[0];
    if (failed) throw std::runtime_error("cannot start " + command[0]);
}

// Uses up every line through the matching one; with "a\nFrame rendered\nb" buffered, "b" stays for
// the next read.
bool ChildProcess::WaitForLine(const std::string& text) {
    char buffer[4096];
    for (;;) {
        for (auto end = pending_.find('\n'); end != std::string::npos; end = pending_.find('\n')) {
            const std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            if (line.find(text) != std::string::npos) return true;
        }
        const ssize_t got = read(stderr_, buffer, sizeof buffer);
        if (got <= 0) return false;
        pending_.append(buffer, static_cast<std::size_t>(got));
    }
}

std::optional<std::string> ChildProcess::NextLine(std::chrono::steady_clock::time_point until) {
    char buffer[4096];
    for (;;) {
        if (const auto end = pending_.find('\n'); end != std::string::npos) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return line;
        }
        // Rounded up, so 0.4 ms left polls for 1 ms and a timeout is never reported before
        // `until`. A caller can therefore take an earlier empty result as the end of the stream.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd ready{stderr_, POLLIN, 0};
        // A timeout or an interrupted poll goes round again, where the time left is worked out
        // afresh.
        if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
        const ssize_t got = read(stderr_, buffer, sizeof buffer);
        if (got <= 0) return std::nullopt;
        pending_.append(buffer, static_cast<std::size_t>(got));
    }
}

std::string ChildProcess::RestOfOutput() {
    char buffer[4096];
    // Blocks until no process holds the write end, so stop the child first unless it ends by
    // itself.
    for (ssize_t got; (got = read(stderr_, buffer, sizeof buffer)) > 0;)
        pending_.append(buffer, static_cast<std::size_t>(got));
    return std::exchange(pending_, {});
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0) Stop();
    close(stderr_);
}

int ChildProcess::Wait() {
    int status = 0;
    waitpid(pid_, &status, 0);
    // Marks the child as reaped, which keeps the destructor from stopping it again.
    pid_ = -1;
    // A child ended by a signal, as Stop's usually is, gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ChildProcess::Stop() {
    kill(pid_, SIGTERM);
    Wait();
}

std::chrono::duration<double> ChildProcess::CpuTime() const {
    std::istringstream stat(ReadFile("/proc/" + std::to_string(pid_) + "/stat"));
    std::string field;
    // Fields 14 and 15 are utime and stime in clock ticks; field 2 has no blanks here.
    for (int i = 1; i <= 13; ++i) stat >> field;
    long long user = 0, system = 0;
    // Both are totals since the start, so a span needs two readings; 250 and 50 ticks at 100 a
    // second make 3 s.
    stat >> user >> system;
    return std::chrono::duration<double>(static_cast<double>(user + system) /
                                         static_cast<double>(sysconf(_SC_CLK_TCK)));
}

long long ChildProcess::ResidentKiB() const {
    std::istringstream status(ReadFile("/proc/" + std::to_string(pid_) + "/status"));
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atoll(line.c_str() + 6);
    return 0;
}

std::string OutputOf(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const auto& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe_ends[1]);
    std::string output;
    char buffer[4096];
    // Reads to the end before waiting, since a child facing a full pipe could not exit.
    for (ssize_t got; !failed && (got = read(pipe_ends[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(got));
    close(pipe_ends[0]);
    if (failed) throw std::runtime_error("cannot start " + command[0]);
    waitpid(pid, nullptr, 0);
    return output;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace seki::bench

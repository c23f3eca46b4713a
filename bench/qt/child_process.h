#pragma once
#include <sys/types.h>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace seki::bench {

// A program started with extra environment variables, its standard error
// read line by line as it comes.
class ChildProcess {
public:
    ChildProcess(const std::vector<std::string>& command, const std::vector<std::string>& environment);
    ~ChildProcess();

    // Reads standard error until a line holds the text; false at its end.
    bool WaitForLine(const std::string& text);
    // The next line of standard error, or none once `until` has passed (or at its end).
    std::optional<std::string> NextLine(std::chrono::steady_clock::time_point until);
    // Everything it wrote to standard error until it ended.
    std::string RestOfOutput();

    // Waits for the exit; the exit status.
    int Wait();
    // Ends it with SIGTERM and waits.
    void Stop();
    // Processor time used so far (user and system), from /proc.
    std::chrono::duration<double> CpuTime() const;
    // Resident memory now, in KiB, from /proc.
    long long ResidentKiB() const;
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    int stderr_ = -1;
    std::string pending_;
};

std::string ReadFile(const std::string& path);
// Runs a program to its end: what it wrote to standard output (its standard error is dropped).
std::string OutputOf(const std::vector<std::string>& command);

}  // namespace seki::bench

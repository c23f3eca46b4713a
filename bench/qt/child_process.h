#pragma once
#include <sys/types.h>
#include <chrono>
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

private:
    pid_t pid_ = -1;
    int stderr_ = -1;
    std::string pending_;
};

std::string ReadFile(const std::string& path);

}  // namespace seki::bench

/*
 * Checks which paths ReadProblemFile turns down and how the error words it: the path first, then
 * the reason. A missing file has its own message, while a pipe, a device, a folder and an
 * oversized file share the "cannot be read" form. A file of exactly the largest size must get past
 * those checks and fail on its content instead.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "boards/problem_file_reading.h"

namespace seki::boards {
namespace {

TEST(ProblemFileReading, MissingFileIsAnError) {
    const auto r = ReadProblemFile("/nonexistent/AAA.sgf");
    ASSERT_TRUE(r.error);
    EXPECT_EQ(r.error->Describe(), "/nonexistent/AAA.sgf: cannot be opened");
}

// What may lie at a problem file's path instead: each is refused at once and
// in bounded memory.
TEST(ProblemFileReading, OnlyARegularFileOfAtMostOneMebibyteIsRead) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("seki-sgf-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const auto pipe = folder / "pipe.sgf";
    // Nobody writes to this pipe, so a plain blocking open for reading would hang the test instead
    // of failing it.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const auto large = folder / "large.sgf";
    std::ofstream(large) << "(;GN[AAA])";
    // Stretches the file to 1048577 bytes, one past the limit, without writing them out.
    std::filesystem::resize_file(large, (1 << 20) + 1);
    const auto just_fits = folder / "AAA.sgf";
    // The text is 10 characters, so the padding brings the file to exactly 1048576 bytes.
    std::ofstream(just_fits) << "(;GN[AAA])" << std::string((1 << 20) - 10, ' ');
    const std::pair<std::string, const char*> refused[] = {
        {pipe.string(), "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {folder.string(), "not a regular file"},
        {large.string(), "larger than 1048576 bytes"},
    };
    for (const auto& [path, why] : refused) {
        const auto r = ReadProblemFile(path);
        ASSERT_TRUE(r.error) << path;
        EXPECT_EQ(r.error->Describe(), path + ": cannot be read: " + why);
    }
    // Read, then judged as a problem (it is none).
    const auto fits = ReadProblemFile(just_fits.string());
    ASSERT_TRUE(fits.error);
    EXPECT_EQ(fits.error->Describe().find("cannot be read"), std::string::npos) << fits.error->Describe();
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace seki::boards

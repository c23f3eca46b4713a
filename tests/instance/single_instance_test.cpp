// Starts of the real app on one data folder, as a user starts it again while
// it runs: one app keeps the folder and its store, a later start hands over.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* kHandedOver = "is already open on";
constexpr const char* kCameToFront = "Another start on this data folder: the window comes to the front";

// Polls until the condition holds; false after a generous time (a loaded CI machine).
bool WaitUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

std::string Contents(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A folder of its own for each case, removed with it.
class Folder {
public:
    Folder() {
        char name[] = "/tmp/seki-instance-XXXXXX";
        path_ = ::mkdtemp(name);
    }
    ~Folder() { fs::remove_all(path_); }
    fs::path operator/(const std::string& name) const { return path_ / name; }

private:
    fs::path path_;
};

// One run of the real app on the offscreen platform; its standard output and
// error go to files beside the data folder.
class AppRun {
public:
    AppRun(const Folder& folder, const std::string& name, std::vector<std::string> options = {},
           const std::string& data = "data")
        : out_(folder / (name + ".out")), err_(folder / (name + ".err")) {
        std::vector<std::string> arguments = {
            SEKI_APP, "--data-dir", (folder / data).string(), "--consent", "not-required", "--ad-fill", "no-fill"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        pid_ = ::fork();
        if (pid_ != 0) return;
        ::dup2(::open(out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
        ::dup2(::open(err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        std::vector<char*> argv;
        for (auto& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ~AppRun() {
        if (Running()) Kill(SIGKILL);
    }

    bool Running() {
        if (status_) return false;
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) != pid_) return true;
        status_ = status;
        return false;
    }
    // The exit status once it has ended; -1 when a signal ended it.
    int ExitStatus() const { return WIFEXITED(*status_) ? WEXITSTATUS(*status_) : -1; }
    void Kill(int signal) {
        ::kill(pid_, signal);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        status_ = status;
    }
    std::string Output() const { return Contents(out_); }
    std::string Errors() const { return Contents(err_); }
    bool Logged(const std::string& line) const { return Errors().find(line) != std::string::npos; }

private:
    fs::path out_;
    fs::path err_;
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// The store the app left is sound and takes a write.
void ExpectStoreSound(const fs::path& file) {
    ASSERT_TRUE(fs::exists(file));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    std::string integrity;
    sqlite3_exec(
        db, "PRAGMA integrity_check",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) += values[0] ? values[0] : "";
            return 0;
        },
        &integrity, nullptr);
    EXPECT_EQ(integrity, "ok");
    EXPECT_EQ(sqlite3_exec(db, "BEGIN IMMEDIATE; ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Starts the app twice at once on a folder, as a user's double click does:
// one start hands over to the other and ends; that other keeps the folder, is
// asked to come to the front, and opens its store without an error. Returns
// the one that kept the folder, none when that did not happen.
std::unique_ptr<AppRun> StartTwice(const Folder& folder, const std::string& name) {
    auto first = std::make_unique<AppRun>(folder, name + "-1");
    auto second = std::make_unique<AppRun>(folder, name + "-2");
    if (!WaitUntil([&] { return !first->Running() || !second->Running(); })) {
        ADD_FAILURE() << "neither start ended:\n" << first->Errors() << second->Errors();
        return nullptr;
    }
    if (!first->Running()) std::swap(first, second);
    std::unique_ptr<AppRun> kept = std::move(first);
    std::unique_ptr<AppRun> ended = std::move(second);
    EXPECT_EQ(ended->ExitStatus(), 0) << ended->Errors();
    EXPECT_THAT(ended->Errors(), HasSubstr(kHandedOver));
    if (!WaitUntil([&] { return kept->Logged(kCameToFront); }) || !kept->Running()) {
        ADD_FAILURE() << "the app that kept the folder was not asked to come to the front:\n" << kept->Errors();
        return nullptr;
    }
    // No store error: the app that kept the folder saves progress.
    EXPECT_THAT(kept->Errors(), Not(HasSubstr("critical")));
    return kept;
}

TEST(SingleInstance, OfTwoStartsAtOnceOneKeepsTheFolderAndTheOtherHandsOver) {
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Folder folder;
        auto kept = StartTwice(folder, "start");
        ASSERT_TRUE(kept);
        kept->Kill(SIGTERM);
        ExpectStoreSound(folder / "data/progress.sqlite");
    }
}

TEST(SingleInstance, AKilledAppLeavesNothingThatStopsTheNextStart) {
    Folder folder;
    auto killed = StartTwice(folder, "killed");
    ASSERT_TRUE(killed);
    killed->Kill(SIGKILL);
    ASSERT_TRUE(fs::exists(folder / "data/seki.lock"));  // and its socket: both stale now
    EXPECT_TRUE(StartTwice(folder, "next"));
}

TEST(SingleInstance, AFolderHeldByAnAppThatDoesNotAnswerIsLeftAlone) {
    Folder folder;
    fs::create_directory(folder / "data");
    // Held by this live process, which answers no socket.
    const int held = ::open((folder / "data/seki.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    AppRun start(folder, "start");
    ASSERT_TRUE(WaitUntil([&] { return !start.Running(); }));
    EXPECT_EQ(start.ExitStatus(), 1) << start.Errors();
    EXPECT_THAT(start.Errors(), HasSubstr("does not answer"));
    EXPECT_FALSE(fs::exists(folder / "data/progress.sqlite"));
    ::close(held);
}

TEST(SingleInstance, AnotherSpellingOfTheFolderIsTheSameFolder) {
    Folder folder;
    auto owner = StartTwice(folder, "owner");
    ASSERT_TRUE(owner);
    fs::create_directory_symlink(folder / "data", folder / "link");
    AppRun again(folder, "again", {}, "link/../link/.");
    ASSERT_TRUE(WaitUntil([&] { return !again.Running(); }));
    EXPECT_EQ(again.ExitStatus(), 0) << again.Errors();
    EXPECT_THAT(again.Errors(), HasSubstr(kHandedOver));
}

TEST(SingleInstance, APictureOfTheFirstFrameIsTakenWhileTheAppRuns) {
    Folder folder;
    auto owner = StartTwice(folder, "owner");
    ASSERT_TRUE(owner);
    AppRun dump(folder, "dump", {"--dump-screen"});
    ASSERT_TRUE(WaitUntil([&] { return !dump.Running(); }));
    EXPECT_EQ(dump.ExitStatus(), 0) << dump.Errors();
    EXPECT_THAT(dump.Output(), HasSubstr("\"Chapter A\""));
    EXPECT_TRUE(owner->Running());
}

TEST(SingleInstance, ALaterStartHandsItsProblemFilesToTheRunningApp) {
    Folder folder;
    auto owner = StartTwice(folder, "owner");
    ASSERT_TRUE(owner);
    fs::create_directory(folder / "added");
    fs::copy_file(SEKI_SOURCE_DIR "/tests/fixtures/library/collection.sgf", folder / "added/three.sgf");
    // A relative path, as a file manager or a shell gives it, reaches the app whole.
    const fs::path before = fs::current_path();
    fs::current_path(folder / "added");
    AppRun again(folder, "again", {"three.sgf"});
    fs::current_path(before);
    ASSERT_TRUE(WaitUntil([&] { return !again.Running(); }));
    EXPECT_EQ(again.ExitStatus(), 0) << again.Errors();
    EXPECT_THAT(again.Errors(), HasSubstr(kHandedOver));
    ASSERT_TRUE(WaitUntil([&] { return owner->Logged("Added 3 problems from 1 files; 0 skipped"); }))
        << owner->Errors();
    EXPECT_TRUE(fs::exists(folder / "data/library/collection-1/1.sgf"));
    EXPECT_TRUE(owner->Running());
}

}  // namespace

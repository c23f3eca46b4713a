// Starts of the real app on one data folder, as a user starts it again while
// it runs: one app keeps the folder and its store, a later start hands over.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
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

// How a run starts, beyond the defaults.
struct Start {
    std::vector<std::string> options;
    std::string data = "data";                                     // the data folder, below the case's folder
    std::vector<std::pair<std::string, std::string>> environment;  // set for the run
    rlim_t max_files = 0;                                          // its descriptor limit; 0: the usual one
};

// One run of the real app on the offscreen platform; its standard output and
// error go to files beside the data folder.
class AppRun {
public:
    AppRun(const Folder& folder, const std::string& name, Start start = {})
        : out_(folder / (name + ".out")), err_(folder / (name + ".err")) {
        std::vector<std::string> arguments = {SEKI_APP,    "--data-dir",   (folder / start.data).string(),
                                              "--consent", "not-required", "--ad-fill",
                                              "no-fill"};
        arguments.insert(arguments.end(), start.options.begin(), start.options.end());
        pid_ = ::fork();
        if (pid_ != 0) return;
        ::dup2(::open(out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
        ::dup2(::open(err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        for (const auto& [name, value] : start.environment) ::setenv(name.c_str(), value.c_str(), 1);
        if (start.max_files > 0) {
            const rlimit files{start.max_files, start.max_files};
            ::setrlimit(RLIMIT_NOFILE, &files);
        }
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
std::unique_ptr<AppRun> StartTwice(const Folder& folder, const std::string& name, const Start& start = {}) {
    auto first = std::make_unique<AppRun>(folder, name + "-1", start);
    auto second = std::make_unique<AppRun>(folder, name + "-2", start);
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

// The socket lives in the data folder, the one place every start on it
// sees, and goes with the app; a killed app's is taken over.
TEST(SingleInstance, TheSocketIsInTheDataFolderAndAKilledAppsIsTakenOver) {
    Folder folder;
    auto killed = StartTwice(folder, "killed");
    ASSERT_TRUE(killed);
    ASSERT_TRUE(fs::is_socket(folder / "data/seki.socket"));
    EXPECT_EQ(fs::status(folder / "data/seki.socket").permissions() & (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none);
    killed->Kill(SIGKILL);
    auto next = StartTwice(folder, "next");
    ASSERT_TRUE(next);
    next->Kill(SIGTERM);
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "data/seki.socket"))) << "an app that ends removes it";
}

// Held by this live process, which answers no socket.
int HoldFolder(const fs::path& data) {
    fs::create_directories(data);
    const int held = ::open(data.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    EXPECT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    return held;
}

TEST(SingleInstance, AFolderHeldByAnAppThatDoesNotListenIsLeftAloneAndSaysWhy) {
    Folder folder;
    const int held = HoldFolder(folder / "data");
    AppRun start(folder, "start");
    ASSERT_TRUE(WaitUntil([&] { return !start.Running(); }));
    EXPECT_EQ(start.ExitStatus(), 1) << start.Errors();
    EXPECT_THAT(start.Errors(), HasSubstr("it does not listen at " + (folder / "data/seki.socket").string()));
    EXPECT_FALSE(fs::exists(folder / "data/progress.sqlite"));
    ::close(held);
}

// A socket another user made where the app's should be is never handed
// anything (only root can play the other user here).
TEST(SingleInstance, ASocketOfAnotherUserIsNotHandedOverTo) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    Folder folder;
    const int held = HoldFolder(folder / "data");
    fs::permissions(folder / "data", fs::perms::all);
    fs::permissions(folder / "data/..", fs::perms::owner_all | fs::perms::others_exec);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t squatter = ::fork();
    if (squatter == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(10);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, (folder / "data/seki.socket").c_str(), sizeof address.sun_path - 1);
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 8) != 0) ::_exit(11);
        (void)!::write(ready[1], "r", 1);
        for (;;) ::close(::accept(fd, nullptr, nullptr));
    }
    ::close(ready[1]);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the other user's socket is listening";
    ::close(ready[0]);
    AppRun start(folder, "start");
    ASSERT_TRUE(WaitUntil([&] { return !start.Running(); }));
    EXPECT_EQ(start.ExitStatus(), 1) << start.Errors();
    EXPECT_THAT(start.Errors(), HasSubstr("belongs to another user"));
    ::kill(squatter, SIGKILL);
    ::waitpid(squatter, nullptr, 0);
    ::close(held);
}

// Whatever lies at the old lock file's name, the folder is guarded: nothing
// is made through a symlink, and a second start hands over.
TEST(SingleInstance, TheGuardHoldsWhateverIsAtTheOldLockName) {
    const struct {
        const char* name;
        std::function<void(const fs::path& data, const fs::path& outside)> make;
    } cases[] = {
        {"a dangling symlink",
         [](const fs::path& data, const fs::path& outside) {
             fs::create_symlink(outside / "made-through-the-link", data / "seki.lock");
         }},
        {"a symlink loop",
         [](const fs::path& data, const fs::path&) { fs::create_symlink(data / "seki.lock", data / "seki.lock"); }},
        {"a folder", [](const fs::path& data, const fs::path&) { fs::create_directory(data / "seki.lock"); }},
        {"a file no one may open",
         [](const fs::path& data, const fs::path&) {
             std::ofstream(data / "seki.lock") << "";
             fs::permissions(data / "seki.lock", fs::perms::none);
         }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        Folder folder;
        fs::create_directories(folder / "data");
        fs::create_directories(folder / "outside");
        make(folder / "data", folder / "outside");
        auto kept = StartTwice(folder, "start");
        ASSERT_TRUE(kept);
        EXPECT_TRUE(fs::is_empty(folder / "outside")) << "nothing made outside the data folder";
    }
}

// A start whose temporary folder is elsewhere, or whose data folder's path is
// too long for a socket's name, still finds the running app.
TEST(SingleInstance, StartsThatLookElsewhereStillFindTheRunningApp) {
    Folder folder;
    fs::create_directories(folder / "tmp-1");
    fs::create_directories(folder / "tmp-2");
    const std::string deep = "data/" + std::string(60, 'd') + "/" + std::string(60, 'e');
    for (const std::string& data : {std::string("data"), deep}) {
        SCOPED_TRACE(data);
        auto owner =
            std::make_unique<AppRun>(folder, "owner", Start{{}, data, {{"TMPDIR", (folder / "tmp-1").string()}}, 0});
        ASSERT_TRUE(WaitUntil([&] { return fs::exists(folder / data / "progress.sqlite"); })) << owner->Errors();
        AppRun again(folder, "again", Start{{}, data, {{"TMPDIR", (folder / "tmp-2").string()}}, 0});
        ASSERT_TRUE(WaitUntil([&] { return !again.Running(); }));
        EXPECT_EQ(again.ExitStatus(), 0) << again.Errors();
        EXPECT_THAT(again.Errors(), HasSubstr(kHandedOver));
        EXPECT_TRUE(WaitUntil([&] { return owner->Logged(kCameToFront); })) << owner->Errors();
    }
}

// Idle connections to the socket cost the app nothing it needs: they are
// capped and timed out, and a later start still gets through.
TEST(SingleInstance, IdleConnectionsNeitherUseUpTheAppNorStopALaterStart) {
    Folder folder;
    auto owner = StartTwice(folder, "owner", Start{{}, "data", {}, 256});
    ASSERT_TRUE(owner);
    std::vector<int> idle;
    for (int i = 0; i < 600; ++i) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, (folder / "data/seki.socket").c_str(), sizeof address.sun_path - 1);
        ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        idle.push_back(fd);
        if (i % 50 == 49) std::this_thread::sleep_for(std::chrono::milliseconds(20));  // let it accept
    }
    EXPECT_TRUE(fs::is_socket(folder / "data/seki.socket")) << "the app still listens";
    AppRun again(folder, "again");
    ASSERT_TRUE(WaitUntil([&] { return !again.Running(); }));
    EXPECT_EQ(again.ExitStatus(), 0) << again.Errors();
    EXPECT_THAT(again.Errors(), HasSubstr(kHandedOver));
    EXPECT_TRUE(owner->Running());
    EXPECT_THAT(owner->Errors(), Not(HasSubstr("Cannot listen")));
    for (const int fd : idle) ::close(fd);
}

TEST(SingleInstance, AnotherSpellingOfTheFolderIsTheSameFolder) {
    Folder folder;
    auto owner = StartTwice(folder, "owner");
    ASSERT_TRUE(owner);
    fs::create_directory_symlink(folder / "data", folder / "link");
    AppRun again(folder, "again", Start{{}, "link/../link/.", {}, 0});
    ASSERT_TRUE(WaitUntil([&] { return !again.Running(); }));
    EXPECT_EQ(again.ExitStatus(), 0) << again.Errors();
    EXPECT_THAT(again.Errors(), HasSubstr(kHandedOver));
}

TEST(SingleInstance, APictureOfTheFirstFrameIsTakenWhileTheAppRuns) {
    Folder folder;
    auto owner = StartTwice(folder, "owner");
    ASSERT_TRUE(owner);
    AppRun dump(folder, "dump", Start{{"--dump-screen"}, "data", {}, 0});
    ASSERT_TRUE(WaitUntil([&] { return !dump.Running(); }));
    EXPECT_EQ(dump.ExitStatus(), 0) << dump.Errors();
    EXPECT_THAT(dump.Output(), HasSubstr("\"Chapter A\""));
    EXPECT_TRUE(owner->Running());
}

// A picture taken while another app holds the folder reads the store and
// changes nothing, not even a file it cannot read (which that app may be
// about to mend); with the folder free it is a start like any other.
TEST(SingleInstance, APictureBesideTheAppThatHoldsTheFolderChangesNothing) {
    Folder folder;
    const int held = HoldFolder(folder / "data");
    std::ofstream(folder / "data/progress.sqlite") << "x";
    AppRun dump(folder, "dump", Start{{"--dump-screen"}, "data", {}, 0});
    ASSERT_TRUE(WaitUntil([&] { return !dump.Running(); }));
    EXPECT_EQ(dump.ExitStatus(), 0) << dump.Errors();
    EXPECT_EQ(Contents(folder / "data/progress.sqlite"), "x");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "data"), {}), 1) << "nothing moved aside or made";
    ::close(held);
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
    AppRun again(folder, "again", Start{{"three.sgf"}, "data", {}, 0});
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

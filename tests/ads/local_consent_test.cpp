#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <future>
#include <thread>

#include "platform/memory/in_memory_engine.h"
#include "platform/standins/consent_regions.h"
#include "platform/standins/local_consent_sdk.h"
#include "tests/ads/sdk_fakes.h"

namespace seki::testing {
namespace {

using standins::LocalConsentOptions;
using standins::LocalConsentSdk;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Choice = LocalConsentSdk::Choice;

// The instances made here refer to the log and share the folder. They are locals of the test
// bodies, so they are gone before the fixture removes the folder.
class LocalConsent : public ::testing::Test {
protected:
    ~LocalConsent() override { std::filesystem::remove_all(dir); }

    std::unique_ptr<LocalConsentSdk> Make(LocalConsentOptions::Required required = LocalConsentOptions::Required::Yes,
                                          std::string region = "") {
        return std::make_unique<LocalConsentSdk>(
            LocalConsentOptions{.required = required, .region = std::move(region), .data_dir = dir}, log);
    }
    // Refreshes, asks for the form and answers it as the user would.
    std::optional<SdkError> Decide(LocalConsentSdk& consent, Choice choice) {
        // The form comes up from the refresh callback on another thread, so the first wait must
        // end before Choose has a form to answer. The second lets the dismissal arrive while this
        // local, captured by reference, still exists. An empty result means that no error was
        // reported.
        std::optional<SdkError> dismissal;
        consent.RefreshConsent([&](std::optional<SdkError>) {
            consent.ShowFormIfRequired([&](std::optional<SdkError> error) { dismissal = error; });
        });
        consent.WaitUntilIdle();
        consent.Choose(choice);
        consent.WaitUntilIdle();
        return dismissal;
    }
    void WriteFile(const std::string& content) {
        std::filesystem::create_directories(dir);
        // Opening the stream truncates the file, so a loop can call this again without clearing
        // the folder.
        std::ofstream(dir / "consent.txt") << content;
    }

    // The process id keeps test processes that run side by side out of each other's folder.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("seki-local-consent-" + std::to_string(::getpid()));
    memory::RecordingLog log;
};

TEST_F(LocalConsent, DecisionSurvivesANewInstance) {
    for (auto choice : {Choice::Consent, Choice::Decline}) {
        // Without this the second round would start with the first round's decision, and the check
        // that no ads are allowed yet would fail.
        std::filesystem::remove_all(dir);
        auto first = Make();
        EXPECT_FALSE(first->MayRequestAds());
        EXPECT_EQ(Decide(*first, choice), std::nullopt);
        EXPECT_TRUE(first->MayRequestAds());

        auto second = Make();
        EXPECT_EQ(second->Decision(), choice);
        EXPECT_TRUE(second->MayRequestAds());
        // Counts the folder's entries: consent.txt should be the one left.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1) << "no temporary file is left";
    }
    EXPECT_TRUE(log.Lines().empty());
}

// The way back to the form: a new decision replaces the old one at once and
// is kept; leaving the form again keeps what was decided.
TEST_F(LocalConsent, FormShownAgainChangesTheDecisionOrLeavesItAsItWas) {
    auto consent = Make();
    Decide(*consent, Choice::Consent);
    auto again = [&](std::optional<Choice> choice) {
        // Starts as an error, so that finding it empty later proves that the callback ran and
        // reported none.
        std::optional<SdkError> closed = SdkError{};
        consent->ShowFormAgain([&](std::optional<SdkError> error) { closed = error; });
        // Checked without a wait: the form has to be pending as soon as ShowFormAgain returns.
        EXPECT_TRUE(consent->FormPending());
        if (choice)
            consent->Choose(*choice);
        else
            consent->Dismiss();
        consent->WaitUntilIdle();
        EXPECT_EQ(closed, std::nullopt);
    };
    again(Choice::Decline);
    EXPECT_EQ(consent->Decision(), Choice::Decline);
    again(std::nullopt);
    EXPECT_EQ(consent->Decision(), Choice::Decline);
    EXPECT_EQ(Make()->Decision(), Choice::Decline) << "kept for the next start";
}

TEST_F(LocalConsent, DecidedUserSeesNoForm) {
    // This instance ends with the statement, so the one below can know the decision from the file
    // alone.
    Decide(*Make(), Choice::Consent);
    auto consent = Make();
    bool dismissed = false;
    consent->RefreshConsent([&](std::optional<SdkError>) {
        // Becomes true just when the callback comes without an error; a callback that is never
        // called leaves it false and fails the test.
        consent->ShowFormIfRequired([&](std::optional<SdkError> error) { dismissed = !error; });
    });
    consent->WaitUntilIdle();

    EXPECT_TRUE(dismissed);
    EXPECT_FALSE(consent->FormPending());
}

TEST_F(LocalConsent, BadDecisionFileMeansNotDecided) {
    const char* contents[] = {"", "maybe\n", "\xff\xfe garbage"};
    for (const char* content : contents) {
        WriteFile(content);
        auto consent = Make();
        EXPECT_FALSE(consent->Decision());
        EXPECT_FALSE(consent->MayRequestAds());
    }
    std::filesystem::remove_all(dir);
    // A folder under the file's name: it exists, but holds no text to read.
    std::filesystem::create_directories(dir / "consent.txt");
    EXPECT_FALSE(Make()->Decision());

    // Three contents and the folder, one error line each: 3 + 1 = 4. Asking an instance for both
    // Decision and MayRequestAds must not add a second line.
    ASSERT_EQ(log.Errors().size(), 4u);
    EXPECT_THAT(log.Errors()[0], HasSubstr("consent.txt is unreadable; the user will be asked again."));
}

// What else may lie at the path: each is read at once, in bounded memory, as no
// decision with one error line.
TEST_F(LocalConsent, OnlyASmallRegularFileIsRead) {
    const auto file = dir / "consent.txt";
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
        {"endless device", [&] { std::filesystem::create_symlink("/dev/zero", file); }},
        {"200 MB file",
         [&] {
             // The file begins with a valid decision, so a reader that took the first line and
             // ignored the size would wrongly find consent.
             std::ofstream(file) << "consent\n";
             std::filesystem::resize_file(file, 200'000'000);
         }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        make();
        // The log gathers lines over all the cases, so each case compares with the count just
        // before it.
        const std::size_t errors = log.Errors().size();
        EXPECT_FALSE(Make()->Decision());
        EXPECT_EQ(log.Errors().size(), errors + 1);
    }
}

TEST_F(LocalConsent, ALineEndOfAnotherSystemStillHoldsTheDecision) {
    for (const auto& [content, choice] :
         {std::pair{"consent\r\n", Choice::Consent}, std::pair{"decline\r\n", Choice::Decline}}) {
        WriteFile(content);
        EXPECT_EQ(Make()->Decision(), choice) << content;
    }
    EXPECT_THAT(log.Errors(), ::testing::IsEmpty());
}

// What lies at the names a writer might use for its temporary file is never
// written through or waited on: the decision lands in consent.txt alone.
TEST_F(LocalConsent, TheDecisionIsWrittenPastWhatLiesBesideIt) {
    // Lies beside the data folder, not in it, so the fixture's cleanup does not reach it and each
    // round removes it.
    const std::filesystem::path outside = dir.string() + "-outside";
    const struct {
        const char* name;
        std::function<void()> make;
    } cases[] = {
        {"a symlink", [&] { std::filesystem::create_symlink(outside, dir / "consent.txt.tmp"); }},
        {"a pipe with no reader", [&] { ASSERT_EQ(::mkfifo((dir / "consent.txt.tmp").c_str(), 0600), 0); }},
        {"a symlink at the file itself", [&] { std::filesystem::create_symlink(outside, dir / "consent.txt"); }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::ofstream(outside) << "kept";
        make();
        auto consent = Make();
        std::promise<void> decided;
        // Opening a pipe for writing blocks until a reader comes. The decision is made on its own
        // thread, so that such a wait shows as a failure after five seconds and does not hang the
        // test.
        std::thread user([&] {
            Decide(*consent, Choice::Consent);
            decided.set_value();
        });
        const bool chosen = decided.get_future().wait_for(std::chrono::seconds(5)) == std::future_status::ready;
        EXPECT_TRUE(chosen) << "the choice waits for the file";
        // Opening the pipe for reading lets the blocked open return; without it the join below
        // would not end.
        if (!chosen) std::ifstream(dir / "consent.txt.tmp");  // lets a writer that waits on the pipe go
        user.join();
        // For the link at consent.txt this shows that the link was replaced: had it been followed,
        // the text outside would no longer be "kept".
        EXPECT_EQ(Make()->Decision(), Choice::Consent);
        std::ifstream kept(outside);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept") << "nothing written through a link";
        std::filesystem::remove(outside);
    }
}

TEST_F(LocalConsent, UnsavableDecisionHoldsForTheSessionAndFailsTheForm) {
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "blocker") << "a file where a folder should be";
    // The data folder's path names a regular file, so nothing can be created beneath it. Unlike a
    // folder without write permission, this also stops a test run as root.
    auto consent = std::make_unique<LocalConsentSdk>(
        LocalConsentOptions{.required = LocalConsentOptions::Required::Yes, .region = "", .data_dir = dir / "blocker"},
        log);

    auto error = Decide(*consent, Choice::Consent);

    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, LocalConsentSdk::kNotSavedCode);
    // The decision still counts in memory, although the form reported that it was not saved.
    EXPECT_TRUE(consent->MayRequestAds());
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_THAT(log.Errors()[0], HasSubstr("could not be saved"));
}

TEST_F(LocalConsent, FormBeforeRefreshOrWhileShownIsAnError) {
    auto consent = Make();
    std::vector<int> codes;
    // Records 0 for a form that closed without an error, so that the order of all outcomes can be
    // compared in one list.
    auto record = [&](std::optional<SdkError> error) { codes.push_back(error ? error->code : 0); };
    consent->ShowFormIfRequired(record);
    consent->WaitUntilIdle();
    consent->RefreshConsent([](std::optional<SdkError>) {});
    consent->WaitUntilIdle();
    consent->ShowFormIfRequired(record);
    consent->ShowFormIfRequired(record);
    consent->WaitUntilIdle();
    consent->Choose(Choice::Decline);
    consent->WaitUntilIdle();

    // The second request while the form is shown fails at once, but the first is answered when the
    // user chooses. So the later call's error comes before the earlier call's 0.
    EXPECT_THAT(codes, ElementsAre(LocalConsentSdk::kNotRefreshedCode, LocalConsentSdk::kFormShownCode, 0));
}

TEST_F(LocalConsent, CallsBackOnItsOwnThreadAndTellsTheFormsComings) {
    auto consent = Make();
    std::thread::id caller = std::this_thread::get_id();
    std::thread::id refreshed_on;
    // Atomic, because the change callback may run on a thread other than the test's.
    std::atomic<int> changes = 0;
    consent->SetOnChange([&] { ++changes; });
    consent->RefreshConsent([&](std::optional<SdkError>) {
        refreshed_on = std::this_thread::get_id();
        consent->ShowFormIfRequired([](std::optional<SdkError>) {});
    });
    consent->WaitUntilIdle();
    EXPECT_NE(refreshed_on, caller);
    EXPECT_TRUE(consent->FormPending());
    consent->Choose(Choice::Consent);
    consent->Choose(Choice::Decline);
    consent->WaitUntilIdle();

    // One change when the form appears and one when the first choice closes it. The second Choose
    // finds no form, so it neither counts as a change nor replaces the decision.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(consent->Decision(), Choice::Consent);
}

// Lower case is accepted, as "fr" shows. "EL" and "UK" are not the ISO codes of Greece and the
// United Kingdom, which are "GR" and "GB", so they do not match.
TEST(ConsentRegions, WhereConsentIsRequired) {
    const struct {
        const char* region;
        bool required;
    } cases[] = {
        {"DE", true}, {"fr", true},  {"GR", true},  {"IS", true},  {"LI", true},  {"NO", true},  {"GB", true},
        {"CH", true}, {"US", false}, {"JP", false}, {"EL", false}, {"UK", false}, {"TR", false}, {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(standins::RegionRequiresConsent(c.region), c.required) << c.region;
}

// The region follows "_" or "-", ends before "." or "@", and comes back in upper case: "en-gb"
// gives "GB" and "ca_ES@valencia" gives "ES". A name without such a part gives an empty region.
TEST(ConsentRegions, RegionOfLocaleName) {
    const struct {
        const char* locale;
        const char* region;
    } cases[] = {
        {"de_DE.UTF-8", "DE"}, {"en-gb", "GB"}, {"ca_ES@valencia", "ES"}, {"C", ""}, {"POSIX", ""}, {"en", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(standins::RegionOfLocaleName(c.locale), c.region) << c.locale;
}

TEST(ConsentRegions, RequiredByRegionFollowsTheTable) {
    memory::RecordingLog log;
    auto dir = std::filesystem::temp_directory_path() / ("seki-regions-" + std::to_string(::getpid()));
    // Each call builds an instance for one region and keeps just its answer; the instance is gone
    // when the lambda returns.
    auto make = [&](const char* region) {
        return LocalConsentSdk({.required = LocalConsentOptions::Required::ByRegion, .region = region, .data_dir = dir},
                               log)
            .ConsentApplies();
    };
    EXPECT_TRUE(make("CH"));
    EXPECT_FALSE(make("BR"));
}

}  // namespace
}  // namespace seki::testing

#include "platform/standins/local_consent_sdk.h"

#include <fcntl.h>
#include <unistd.h>

#include <utility>

#include "platform/small_file.h"
#include "platform/standins/consent_regions.h"

namespace seki::standins {
namespace {

constexpr const char* kConsentWord = "consent";
constexpr const char* kDeclineWord = "decline";

// A value outside the three enumerators falls through to the last return and counts as consent
// required, the stricter answer.
bool Required(const LocalConsentOptions& options) {
    switch (options.required) {
        case LocalConsentOptions::Required::Yes:
            return true;
        case LocalConsentOptions::Required::No:
            return false;
        case LocalConsentOptions::Required::ByRegion:
            return RegionRequiresConsent(options.region);
    }
    return true;
}

// Writes the whole file or nothing: a crash leaves the old decision in place.
// The temporary file has a name of its own, made new (never a symlink, a
// pipe or another file that lies there), and the rename replaces whatever
// is at the path rather than writing through it.
bool WriteAtomically(const std::filesystem::path& path, const std::string& content) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    std::string temporary = path.string() + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return false;
    bool written =
        ::write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size()) && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (written && ::rename(temporary.c_str(), path.c_str()) == 0) return true;
    ::unlink(temporary.c_str());
    return false;
}

}  // namespace

// Only data_dir is moved out of the options, so Required() can still read the region afterwards.
// The decision is read in the body, once the path and the log it needs are set.
LocalConsentSdk::LocalConsentSdk(LocalConsentOptions options, Log& log)
    : data_dir_(std::move(options.data_dir)), log_(log), required_(Required(options)) {
    decision_ = ReadDecision();
}

LocalConsentSdk::~LocalConsentSdk() {
    // A decision the worker has not written yet (the app ends at once) is written now.
    std::optional<Choice> unsaved;
    {
        std::lock_guard lock(mutex_);
        unsaved = std::exchange(unsaved_, std::nullopt);
    }
    if (unsaved) SaveDecision(*unsaved);
}

// The flag is set on the worker, so a form requested straight after this call may still get
// kNotRefreshedCode; wait for on_refreshed first. The callback runs after the lock is released and
// may therefore call back into this object.
void LocalConsentSdk::RefreshConsent(Completion on_refreshed) {
    worker_.Post([this, on_refreshed = std::move(on_refreshed)] {
        {
            std::lock_guard lock(mutex_);
            refreshed_ = true;
        }
        on_refreshed(std::nullopt);
    });
}

void LocalConsentSdk::ShowFormIfRequired(Completion on_closed) { OpenForm(std::move(on_closed), true); }

void LocalConsentSdk::ShowFormAgain(Completion on_closed) { OpenForm(std::move(on_closed), false); }

void LocalConsentSdk::OpenForm(Completion on_closed, bool only_if_required) {
    std::optional<SdkError> error;
    bool form_shown = false;
    {
        std::lock_guard lock(mutex_);
        if (!refreshed_) {
            error = SdkError{kNotRefreshedCode, "Consent information has not been refreshed."};
        } else if (pending_form_) {
            // This check precedes the decision check, so a second request cannot overwrite the
            // completion that is still parked.
            error = SdkError{kFormShownCode, "A consent form is already shown."};
        } else if (!only_if_required || (required_ && !decision_)) {
            // The parked completion doubles as the "form is open" flag, so on_closed must not be
            // empty. With consent required and a decision already made, ShowFormIfRequired() skips
            // this branch and completes without error, while ShowFormAgain() still gets here.
            pending_form_ = std::move(on_closed);
            form_shown = true;
        }
    }
    // on_closed has been moved away in this case, hence the return before the post below. A
    // listener may call FormPending(), which locks the mutex, so the notice goes out unlocked.
    if (form_shown) {
        on_change_.Notify();
        return;
    }
    // on_closed was moved only where the form is shown, which returned above.
    // NOLINTNEXTLINE(bugprone-use-after-move)
    worker_.Post([error, on_closed = std::move(on_closed)] { on_closed(error); });
}

bool LocalConsentSdk::MayRequestAds() const {
    std::lock_guard lock(mutex_);
    return !required_ || decision_.has_value();
}

std::optional<LocalConsentSdk::Choice> LocalConsentSdk::Decision() const {
    std::lock_guard lock(mutex_);
    return decision_;
}

bool LocalConsentSdk::FormPending() const {
    std::lock_guard lock(mutex_);
    return static_cast<bool>(pending_form_);
}

void LocalConsentSdk::Choose(Choice choice) { CloseForm(choice); }

void LocalConsentSdk::Dismiss() { CloseForm(std::nullopt); }

void LocalConsentSdk::CloseForm(std::optional<Choice> choice) {
    Completion on_dismissed;
    {
        std::lock_guard lock(mutex_);
        if (!pending_form_) return;
        on_dismissed = std::exchange(pending_form_, nullptr);
        if (choice) decision_ = choice;
    }
    on_change_.Notify();
    if (choice) {
        std::lock_guard lock(mutex_);
        unsaved_ = choice;
    }
    // Written on the worker: the caller (the window's thread) never waits for the disk.
    worker_.Post([this, on_dismissed = std::move(on_dismissed)] {
        std::optional<Choice> unsaved;
        {
            std::lock_guard lock(mutex_);
            unsaved = std::exchange(unsaved_, std::nullopt);
        }
        std::optional<SdkError> error;
        if (unsaved && !SaveDecision(*unsaved))
            error = SdkError{kNotSavedCode, "The consent decision could not be saved."};
        on_dismissed(error);
    });
}

bool LocalConsentSdk::SaveDecision(Choice choice) const {
    if (WriteDecision(choice)) return true;
    log_.Error("Consent decision could not be saved to " + DecisionFile().string() +
               "; it holds for this session only.");
    return false;
}

std::filesystem::path LocalConsentSdk::DecisionFile() const { return data_dir_ / "consent.txt"; }

std::optional<LocalConsentSdk::Choice> LocalConsentSdk::ReadDecision() const {
    // One word and a line end; anything much longer is no decision of ours.
    constexpr std::size_t kMaxBytes = 256;
    const auto path = DecisionFile();
    const SmallFile file = ReadSmallFile(path, kMaxBytes);
    if (file.absent) return std::nullopt;
    std::string problem = file.problem;
    if (file.text) {
        // Without a line end, find() returns npos and substr() takes the whole text. "consent\r\n"
        // becomes "consent\r" here and "consent" after the next line.
        std::string word = file.text->substr(0, file.text->find('\n'));
        if (word.ends_with('\r')) word.pop_back();  // written on another system
        if (word == kConsentWord) return Choice::Consent;
        if (word == kDeclineWord) return Choice::Decline;
        problem = "no decision in it";
    }
    log_.Error("Consent decision file " + path.string() + " is unreadable; the user will be asked again. (" + problem +
               ")");
    return std::nullopt;
}

bool LocalConsentSdk::WriteDecision(Choice choice) const {
    return WriteAtomically(DecisionFile(), std::string(choice == Choice::Consent ? kConsentWord : kDeclineWord) + "\n");
}

}  // namespace seki::standins

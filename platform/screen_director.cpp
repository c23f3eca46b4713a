#include "platform/screen_director.h"

namespace seki {

void ScreenDirector::Open(const std::string& name) {
    pending_.reset();
    Replace(name);
}

void ScreenDirector::Frame() {
    // An app that has quit runs no behaviour and loads no screen any more,
    // not even one requested earlier in the frame that quit.
    if (quit_requested_) return;
    for (Behaviour* behaviour : running_) {
        behaviour->Update();
        if (quit_requested_) return;
    }
    if (pending_) {
        const std::string name = *pending_;
        pending_.reset();
        Replace(name);
    }
}

void ScreenDirector::LoadScene(const std::string& name) { pending_ = std::make_unique<std::string>(name); }

void ScreenDirector::Quit() { quit_requested_ = true; }

void ScreenDirector::Replace(const std::string& name) {
    if (!builder_.HasScreen(name)) {
        log_.Error("No screen is named \"" + name + "\"; staying on \"" + current_name_ + "\"");
        return;
    }
    running_.clear();
    current_.reset();  // the old screen and its behaviours end before the new one is built
    current_ = builder_.Build(name);
    current_name_ = name;
    for (const auto& attached : current_->Behaviours()) {
        const auto unbound = attached.behaviour->UnboundFields();
        for (const auto& field : unbound)
            log_.Error("Screen \"" + name + "\": " + attached.class_name + "." + field + " is not bound");
        // A behaviour missing a field would act on nothing; it stays off rather than crash.
        if (unbound.empty())
            running_.push_back(attached.behaviour);
        else
            log_.Error("Screen \"" + name + "\": " + attached.class_name + " does not run");
    }
    for (Behaviour* behaviour : running_) behaviour->Start();
}

}  // namespace seki

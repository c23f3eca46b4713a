/*
 * Runs a screen holding two equal probes, one with its object bound and one without, through
 * ScreenDirector. After Open and two Frame calls the counters show which probe ran, and the log
 * shows what was reported.
 */
#include <gtest/gtest.h>

#include "platform/memory/in_memory_engine.h"
#include "platform/screen_director.h"

namespace seki {
namespace {

// Counts its steps and touches its field in each, as a real behaviour would.
class Probe : public Behaviour {
public:
    Probe() {
        // The name ties mark_ to a later Bind; until then it is null, and Start or Update would
        // dereference it.
        DeclareObject("Mark", mark_);
        DeclareOperation("Touch", [this] { mark_->Show(); });
    }
    void Start() override {
        ++starts;
        mark_->Hide();
    }
    void Update() override {
        ++updates;
        mark_->Show();
    }
    int starts = 0;
    int updates = 0;

private:
    ScreenObject* mark_ = nullptr;
};

// One screen with a bound and an unbound probe.
class HalfBoundScreens : public ScreenBuilder {
public:
    bool HasScreen(const std::string& name) const override { return name == "Half"; }
    std::unique_ptr<Screen> Build(const std::string&) override {
        auto screen = std::make_unique<Built>();
        screen->bound.Bind("Mark", static_cast<ScreenObject&>(screen->mark));
        // These pointers reach into the screen given away below, so they hold only as long as that
        // screen lives.
        bound = &screen->bound;
        unbound = &screen->unbound;
        return screen;
    }
    Probe* bound = nullptr;
    Probe* unbound = nullptr;

private:
    struct Built : Screen {
        std::vector<Attached> Behaviours() override { return {{"Bound", &bound}, {"Unbound", &unbound}}; }
        // Declared before mark, which takes it in its constructor.
        memory::EventRecord record;
        memory::Object mark{"Mark", record};
        Probe bound;
        Probe unbound;
    };
};

TEST(ScreenDirector, ABehaviourWithAnUnboundFieldIsReportedAndNeverRun) {
    HalfBoundScreens screens;
    memory::RecordingLog log;
    ScreenDirector director(screens, log);
    director.Open("Half");
    director.Frame();
    director.Frame();

    EXPECT_EQ(screens.bound->starts, 1);
    EXPECT_EQ(screens.bound->updates, 2);
    EXPECT_EQ(screens.unbound->starts, 0);
    EXPECT_EQ(screens.unbound->updates, 0);
    // Two frames still give one pair of messages, so the fault is not logged again per frame.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Screen \"Half\": Unbound.Mark is not bound",
                                                      "Screen \"Half\": Unbound does not run"}));
}

}  // namespace
}  // namespace seki

/*
 * Runs the app's screens in a Qt Quick window. Start loads the window, connects the builder,
 * director, navigator and services, opens the first screen and then starts the clock, whose ticks
 * call Frame. Frame lets the director do its work and reports the outcome by signal. Behaviours
 * ask for screens through PromptNavigator, which may queue one extra Frame between ticks.
 */
#include "platform/qt/engine.h"

#include <QQmlComponent>
#include <QQmlContext>

#include "platform/qt/behaviour_item.h"
#include "platform/problem_screens/qt/problem_screen_model.h"
#include "Assets/Script/registry.h"

namespace seki::qt {
namespace {

void RegisterTypes() {
    // A function-local static is initialised once per process, so a second Engine does not
    // register the types again.
    static const bool registered = [] {
        qmlRegisterType<BehaviourItem>("Seki", 1, 0, "Behaviour");
        qmlRegisterType<ProblemScreenModel>("Seki", 1, 0, "ProblemModel");
        qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/layouts/Theme.qml")), "Seki", 1, 0, "Theme");
        return true;
    }();
    (void)registered;
}

}  // namespace

// A screen asked for between frames (by a touch) is built in a frame run at
// once, not up to a frame interval later; one asked for during a frame still
// waits for the end of that frame.
class Engine::PromptNavigator : public Navigator {
public:
    explicit PromptNavigator(Engine& engine) : engine_(engine) {}
    void LoadScene(const std::string& name) override {
        engine_.director_->LoadScene(name);
        // Several requests before the queued frame runs share that one frame.
        if (engine_.in_frame_ || engine_.frame_soon_) return;
        engine_.frame_soon_ = true;
        // Queued, so the touch handler asking for the screen returns before its own screen can be
        // replaced. If a clock tick comes first, Frame clears frame_soon_ and the queued call does
        // nothing.
        QMetaObject::invokeMethod(
            &engine_, [this] { if (engine_.frame_soon_) engine_.Frame(); }, Qt::QueuedConnection);
    }
    void Quit() override { engine_.director_->Quit(); }

private:
    Engine& engine_;
};

Engine::Engine(EngineParts parts) : parts_(parts), store_(parts.preferences), platform_(parts.android) {
    RegisterTypes();
    qml_.rootContext()->setContextProperty(QStringLiteral("sdk"), &parts_.sdk_screens);
}

Engine::~Engine() {
    // The clock goes first, so that no tick reaches Frame once the director is gone.
    clock_.reset();
    director_.reset();  // the screen and its behaviours end before the window
    builder_.reset();
    // The window was created without a parent, so it is deleted here; the QPointer is null if it
    // has already gone.
    delete window_.data();
}

bool Engine::Start(const std::string& screen) {
    QQmlComponent component(&qml_, QUrl(QStringLiteral("qrc:/layouts/AppWindow.qml")));
    window_ = qobject_cast<QQuickWindow*>(component.create());
    auto* host = window_ ? window_->findChild<QQuickItem*>(QStringLiteral("screenArea")) : nullptr;
    if (!host) {
        parts_.log.Error("The window does not load: " + component.errorString().toStdString());
        return false;
    }
    window_->installEventFilter(&platform_);

    // The lambda reads services_ when it is called, not here, so services_ may be made further
    // down but must exist before Open builds the first screen.
    builder_ = std::make_unique<QmlScreenBuilder>(
        qml_, *host, layouts_, [this](const std::string& name) { return CreateBehaviour(name, *services_); },
        parts_.log);
    director_ = std::make_unique<ScreenDirector>(*builder_, parts_.log);
    navigator_ = std::make_unique<PromptNavigator>(*this);
    services_ = std::make_unique<Services>(Services{store_, parts_.log, parts_.numbers, *navigator_, platform_,
                                                    parts_.urls, parts_.ads, parts_.consent, parts_.settings});
    director_->Open(screen);

    clock_ = std::make_unique<FrameClock>(*window_);
    connect(clock_.get(), &FrameClock::tick, this, &Engine::Frame);
    window_->show();
    return true;
}

// The cast holds because the director gets its screens from the QmlScreenBuilder passed to it.
QmlScreen* Engine::current() { return director_ ? static_cast<QmlScreen*>(director_->Current()) : nullptr; }

void Engine::Frame() {
    if (director_->QuitRequested()) return;  // a frame asked for at once may come after the end
    frame_soon_ = false;
    in_frame_ = true;
    director_->Frame();
    in_frame_ = false;
    // Told only after the director's frame, when the behaviours have had their chance to read the
    // key state.
    platform_.FrameSeen();
    // On quitting, the clock stops before the signal goes out, and this last frame emits no
    // frameDone.
    if (director_->QuitRequested()) {
        clock_->Stop();
        emit quitRequested();
        return;
    }
    emit frameDone();
}

}  // namespace seki::qt

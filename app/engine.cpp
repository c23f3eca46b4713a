#include "app/engine.h"

#include <QQmlComponent>
#include <algorithm>

#include "Assets/Script/learning/learning.h"
#include "Assets/Script/registry.h"

namespace seki::qt {
namespace {

const QString kWindowLayout = QStringLiteral("AppWindow.qml");

}  // namespace

// A screen asked for between frames (by a touch) is built in a frame run at
// once, not up to a frame interval later; one asked for during a frame still
// waits for the end of that frame.
class Engine::PromptNavigator : public Navigator {
public:
    explicit PromptNavigator(Engine& engine) : engine_(engine) {}
    void LoadScene(const std::string& name) override {
        engine_.director_->LoadScene(name);
        if (engine_.in_frame_ || engine_.frame_soon_) return;
        engine_.frame_soon_ = true;
        QMetaObject::invokeMethod(
            &engine_,
            [this] {
                if (engine_.frame_soon_) engine_.Frame();
            },
            Qt::QueuedConnection);
    }
    void Quit() override { engine_.director_->Quit(); }

private:
    Engine& engine_;
};

Engine::Engine(SdkScreens& sdk_screens, bool android)
    : platform_(android), qml_(sdk_screens), navigator_(std::make_unique<PromptNavigator>(*this)) {}

Engine::~Engine() {
    clock_.reset();
    director_.reset();  // the screen and its behaviours end before the window
    builder_.reset();
    delete window_.data();
}

Navigator& Engine::navigator() { return *navigator_; }

void Engine::Preload(const std::string& screen) {
    QStringList files = {kWindowLayout};
    if (const LayoutEntry* entry = layouts_.Find(screen)) files << entry->file;
    for (const QString& file : files)
        preloads_.push_back(std::make_unique<QQmlComponent>(&qml_, ModuleUrl(file), QQmlComponent::Asynchronous));
}

bool Engine::Preloaded() const {
    return std::ranges::none_of(preloads_, [](const auto& component) { return component->isLoading(); });
}

bool Engine::Start(const std::string& screen, const Services& services,
                   const std::function<void(QQuickWindow&)>& before_show) {
    services_.emplace(services);
    qml_.appearance().Attach(services.user_settings);  // before the window takes its colours
    qml_.userSettings().Use(&services.user_settings);
    qml_.progressFacts().Use(services, &qml_.library());
    qml_.SetLearning(services.learning);
    if (services.learning) services.learning->shelf = &qml_.library();  // a review run opens its problems too
    QQmlComponent component(&qml_, ModuleUrl(kWindowLayout));
    window_ = qobject_cast<QQuickWindow*>(component.create());
    auto* host = window_ ? window_->findChild<QQuickItem*>(QStringLiteral("screenArea")) : nullptr;
    if (!host) {
        services.log.Error("The window does not load: " + component.errorString().toStdString());
        return false;
    }
    window_->installEventFilter(&platform_);
    window_->setProperty("android", platform_.IsAndroid());

    builder_ = std::make_unique<QmlScreenBuilder>(
        qml_, *host, layouts_, [this](const std::string& name) { return CreateBehaviour(name, *services_); },
        services.log);
    director_ = std::make_unique<ScreenDirector>(*builder_, services.log);
    director_->Open(screen);

    clock_ = std::make_unique<FrameClock>(*window_);
    connect(clock_.get(), &FrameClock::tick, this, &Engine::Frame);
    if (before_show) before_show(*window_);
    window_->show();
    preloads_.clear();
    return true;
}

QmlScreen* Engine::current() { return director_ ? static_cast<QmlScreen*>(director_->Current()) : nullptr; }

void Engine::Frame() {
    if (director_->QuitRequested()) return;  // a frame asked for at once may come after the end
    frame_soon_ = false;
    in_frame_ = true;
    director_->Frame();
    in_frame_ = false;
    platform_.FrameSeen();
    if (director_->QuitRequested()) {
        clock_->Stop();
        emit quitRequested();
        return;
    }
    emit frameDone();
}

}  // namespace seki::qt

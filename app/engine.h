#pragma once
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickWindow>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Assets/Script/services.h"
#include "app/frame_clock.h"
#include "app/key_platform.h"
#include "app/layout_table.h"
#include "app/qml_engine.h"
#include "app/qml_screen.h"
#include "app/qml_screen_builder.h"
#include "app/sdk_screens.h"
#include "platform/screen_director.h"

namespace seki::qt {

// The app on Qt Quick: the window (layouts/AppWindow.qml) with its screen area,
// the screen lifecycle driven once per display frame, and the behaviours from
// the registry with the services they are lent.
class Engine : public QObject {
    Q_OBJECT
public:
    // `sdk_screens` is what the window draws for the SDKs; `android` makes
    // the platform query answer as on Android.
    Engine(SdkScreens& sdk_screens, bool android);
    ~Engine() override;

    // The engine's own share of the services: the screen loads and the back key.
    Navigator& navigator();
    const PlatformInfo& platform() const { return platform_; }

    // Starts loading the window's layout and that of the named screen on the
    // QML loader thread, so that Start finds them loaded, or nearly; the
    // caller does other work meanwhile. Start works without it too.
    void Preload(const std::string& screen);
    // Whether what Preload started has loaded (or failed), so that Start would not wait for it.
    bool Preloaded() const;
    // Builds the window, opens the named screen and shows the window; false
    // when the window's own layout does not load. The behaviours are lent
    // `services` (with the engine's navigator and platform); what they refer
    // to must outlive the engine. `before_show` may place the window before it
    // is first shown.
    bool Start(const std::string& screen, const Services& services,
               const std::function<void(QQuickWindow&)>& before_show = {});
    // What Main tells the user once about how the progress store opened.
    void TellAboutStore(const StoreOpening& opening) { qml_.storeReport().Set(opening); }

    QQuickWindow* window() const { return window_; }
    ScreenDirector& director() { return *director_; }
    QmlScreen* current();
    const LayoutTable& layouts() const { return layouts_; }
    QQmlEngine& qml() { return qml_; }
    LibraryShelf& library() { return qml_.library(); }

signals:
    // After every frame's behaviours and the load it requested.
    void frameDone();
    // A behaviour asked to end the app; the frames have stopped.
    void quitRequested();

private:
    class PromptNavigator;
    void Frame();

    KeyPlatform platform_;
    LayoutTable layouts_;
    QmlEngine qml_;
    QPointer<QQuickWindow> window_;
    std::unique_ptr<QmlScreenBuilder> builder_;
    std::unique_ptr<ScreenDirector> director_;
    std::unique_ptr<PromptNavigator> navigator_;
    std::optional<Services> services_;
    std::unique_ptr<FrameClock> clock_;
    std::vector<std::unique_ptr<QQmlComponent>> preloads_;  // until Start has built from them
    bool in_frame_ = false;
    bool frame_soon_ = false;
};

}  // namespace seki::qt

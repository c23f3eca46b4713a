#pragma once
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>
#include <memory>
#include <string>

#include "platform/qt/frame_clock.h"
#include "platform/qt/key_platform.h"
#include "platform/qt/layout_table.h"
#include "platform/log.h"
#include "platform/number_parser.h"
#include "platform/preference_store.h"
#include "Assets/Script/progress_store.h"
#include "platform/qt/qml_screen.h"
#include "platform/qt/qml_screen_builder.h"
#include "platform/qt/sdk_screens.h"
#include "platform/screen_director.h"
#include "Assets/Script/services.h"
#include "Assets/Script/settings.h"

namespace seki::qt {

// What the engine runs on; everything here outlives the engine.
struct EngineParts {
    PreferenceStore& preferences;
    Log& log;
    const NumberParser& numbers;
    UrlOpener& urls;
    AdsSdk* ads;
    ConsentSdk* consent;
    const AppSettings& settings;
    SdkScreens& sdk_screens;  // what the SDKs present, drawn by the window
    bool android;
};

// The app on Qt Quick: the window (layouts/AppWindow.qml) with its screen area,
// the screen lifecycle driven once per display frame, and the behaviours from
// the registry with the services they are lent.
class Engine : public QObject {
    Q_OBJECT
public:
    explicit Engine(EngineParts parts);
    ~Engine() override;

    // Builds the window, opens the named screen and shows the window; false
    // when the window's own layout does not load.
    bool Start(const std::string& screen);

    QQuickWindow* window() const { return window_; }
    ScreenDirector& director() { return *director_; }
    QmlScreen* current();
    const LayoutTable& layouts() const { return layouts_; }

signals:
    // After every frame's behaviours and the load it requested.
    void frameDone();
    // A behaviour asked to end the app; the frames have stopped.
    void quitRequested();

private:
    class PromptNavigator;
    void Frame();

    EngineParts parts_;
    ProgressStore store_;
    KeyPlatform platform_;
    LayoutTable layouts_;
    QQmlEngine qml_;
    QPointer<QQuickWindow> window_;
    std::unique_ptr<QmlScreenBuilder> builder_;
    std::unique_ptr<ScreenDirector> director_;
    std::unique_ptr<PromptNavigator> navigator_;
    std::unique_ptr<Services> services_;
    std::unique_ptr<FrameClock> clock_;
    bool in_frame_ = false;
    bool frame_soon_ = false;
};

}  // namespace seki::qt

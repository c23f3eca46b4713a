import QtQuick
import Seki

// The app's one window, phone-shaped where the screen has room (the app
// places it, app/window_place.h): the screen area, the space the banner
// reserves at the bottom of a screen that carries one, and the SDK screens
// over everything. F11 turns full screen on and off.
Window {
    id: window
    width: 405
    height: 720
    minimumWidth: 320
    minimumHeight: 480
    visible: false
    color: Theme.paper
    title: "Seki"
    // Whether the last press was a key's rather than a touch's or a click's
    // (set by the engine): a screen opened by keyboard focuses its main control.
    property bool keyboardUsed: false
    // Whether the app runs on Android or behaves as there (set by the engine):
    // elsewhere, what leads to a phone's app store says it is for Android.
    property bool android: false
    // The screen shown now: the last one made in the screen area.
    readonly property Page screen: screenArea.children.length > 0
                                   ? screenArea.children[screenArea.children.length - 1] as Page : null
    property int visibilityBeforeFullScreen: Window.Windowed

    Shortcut {
        sequence: "F11"
        onActivated: {
            if (window.visibility === Window.FullScreen) {
                window.visibility = window.visibilityBeforeFullScreen
            } else {
                window.visibilityBeforeFullScreen = window.visibility
                window.visibility = Window.FullScreen
            }
        }
    }

    Binding { target: Theme; property: "windowWidth"; value: window.width }
    Binding { target: Theme; property: "windowHeight"; value: window.height }

    Item {
        id: screenArea
        objectName: "screenArea"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: bannerSpace.top }
        clip: true
    }

    // Reserved on a screen that carries a banner wherever the app shows ads,
    // so that the banner covers no control and nothing moves when one arrives.
    Rectangle {
        id: bannerSpace
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: window.screen?.carriesBanner ? SdkScreens.bannerSpace : 0
        color: Theme.paperDeep
        Loader {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            active: SdkScreens.bannerShown
            visible: !SdkScreens.consentShown && bannerSpace.height > 0
            source: "BannerView.qml"
        }
    }

    Loader {
        anchors.fill: parent
        active: SdkScreens.interstitialShown
        source: "InterstitialView.qml"
        z: 20
    }
    Loader {
        anchors.fill: parent
        active: SdkScreens.consentShown
        source: "ConsentForm.qml"
        z: 30
    }

    FocusRing {}
    HoverTip {}
}

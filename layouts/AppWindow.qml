import QtQuick
import Seki

// The app's one window, phone-shaped: the screen area, the space the banner
// reserves at the bottom, and the SDK screens over everything.
Window {
    id: window
    width: 405
    height: 720
    minimumWidth: 320
    minimumHeight: 480
    visible: false
    color: Theme.paper
    title: "Seki"

    Binding { target: Theme; property: "windowWidth"; value: window.width }
    Binding { target: Theme; property: "windowHeight"; value: window.height }

    Item {
        id: screenArea
        objectName: "screenArea"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: bannerSpace.top }
        clip: true
    }

    // Reserved wherever the app shows ads, so that the banner covers no
    // control and nothing moves when one arrives.
    Rectangle {
        id: bannerSpace
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: SdkScreens.bannerSpace
        color: Theme.paperDeep
        Loader {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            active: SdkScreens.bannerShown
            visible: !SdkScreens.consentShown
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
}

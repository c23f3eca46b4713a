import QtQuick
import Seki
import "keys.js" as KeyPress

// The ads SDK's banner: its standard size in density-independent pixels,
// centred at the bottom edge. Until an ad fills it, nothing is drawn: the
// strip under it stays plain background.
Rectangle {
    id: banner
    objectName: "Banner"
    visible: SdkScreens.bannerTitle !== ""
    width: SdkScreens.bannerWidth
    height: SdkScreens.bannerHeight
    color: "#ffffff"
    border.color: Theme.line
    border.width: 1
    // The house ads lead to a phone's app store: off Android they say so.
    readonly property bool onDesktop: !((Window.window as AppWindow)?.android ?? true)

    activeFocusOnTab: SdkScreens.bannerTitle !== ""
    onActiveFocusChanged: KeyboardFocus.mark(banner, activeFocus)
    Accessible.role: Accessible.Link
    Accessible.name: SdkScreens.bannerTitle === "" ? qsTr("Ad")
                     : (onDesktop ? qsTr("Ad: %1, get it on the store for Android")
                                  : qsTr("Ad: %1, get it on the store")).arg(SdkScreens.bannerTitle)
    Accessible.focusable: SdkScreens.bannerTitle !== ""
    Accessible.onPressAction: SdkScreens.openBannerAd()
    Keys.onPressed: (event) => { if (KeyPress.activates(event)) SdkScreens.openBannerAd() }

    Text {
        anchors.fill: parent
        anchors.margins: 6
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: (banner.onDesktop ? qsTr("%1  ·  Get it for Android") : qsTr("%1  ·  Get it on the store"))
              .arg(SdkScreens.bannerTitle)
        font.family: Theme.sans
        font.pixelSize: 14
        color: "#2a3b4c"
        elide: Text.ElideRight
    }
    Text {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 2
        text: qsTr("Ad")
        font.family: Theme.sans
        font.pixelSize: 9
        font.bold: true
        color: "#8a6d00"
    }
    MouseArea {
        anchors.fill: parent
        onClicked: SdkScreens.openBannerAd()
    }
}

import QtQuick
import Seki
import "keys.js" as KeyPress

// The ads SDK's banner: its standard size in density-independent pixels,
// centred at the bottom edge. Until an ad fills it, it stays an empty frame.
Rectangle {
    id: banner
    objectName: "Banner"
    width: sdk.bannerWidth
    height: sdk.bannerHeight
    color: "#ffffff"
    border.color: Theme.line
    border.width: 1

    activeFocusOnTab: sdk.bannerTitle !== ""
    Accessible.role: Accessible.Link
    Accessible.name: sdk.bannerTitle !== "" ? "Ad: " + sdk.bannerTitle + ", get it on the store" : "Ad"
    Accessible.focusable: sdk.bannerTitle !== ""
    Accessible.onPressAction: sdk.openBannerAd()
    Keys.onPressed: (event) => { if (KeyPress.activates(event)) sdk.openBannerAd() }

    Text {
        visible: sdk.bannerTitle !== ""
        anchors.fill: parent
        anchors.margins: 6
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: sdk.bannerTitle + "  ·  Get it on the store"
        font.family: Theme.sans
        font.pixelSize: 14
        color: "#2a3b4c"
        elide: Text.ElideRight
    }
    Text {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 2
        text: "Ad"
        font.family: Theme.sans
        font.pixelSize: 9
        font.bold: true
        color: "#8a6d00"
    }
    MouseArea {
        anchors.fill: parent
        onClicked: sdk.openBannerAd()
    }
    FocusRing { cornerRadius: 0 }
}

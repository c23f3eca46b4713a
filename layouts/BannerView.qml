import QtQuick
import Seki

// The ads SDK's banner: its standard size in density-independent pixels,
// centred at the bottom edge. Until an ad fills it, it stays an empty frame.
Rectangle {
    id: banner
    objectName: "Banner"
    width: SdkScreens.bannerWidth
    height: SdkScreens.bannerHeight
    color: "#ffffff"
    border.color: Theme.line
    border.width: 1

    Text {
        visible: SdkScreens.bannerTitle !== ""
        anchors.fill: parent
        anchors.margins: 6
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: qsTr("%1  ·  Get it on the store").arg(SdkScreens.bannerTitle)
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

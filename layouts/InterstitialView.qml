import QtQuick
import Seki

// The ads SDK's interstitial, over the whole window until its close button.
Rectangle {
    objectName: "Interstitial"
    color: "#1d2733"

    MouseArea { anchors.fill: parent }  // nothing below it can be touched

    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        spacing: Theme.margin
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Ad")
            font.family: Theme.sans
            font.pixelSize: Theme.small
            font.bold: true
            color: "#f0c24b"
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: SdkScreens.interstitialTitle
            font.family: Theme.serif
            font.pixelSize: Theme.title
            font.bold: true
            color: "white"
            wrapMode: Text.WordWrap
        }
        Rectangle {
            objectName: "Interstitial ad"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, 260 * Theme.u)
            height: Theme.touch
            radius: Theme.radius
            color: "#f0c24b"
            Text {
                anchors.centerIn: parent
                text: qsTr("Get it on the store")
                font.family: Theme.sans
                font.pixelSize: Theme.body
                font.bold: true
                color: "#1d2733"
            }
            MouseArea { anchors.fill: parent; onClicked: SdkScreens.openInterstitialAd() }
        }
    }

    Rectangle {
        objectName: "Interstitial close"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: Theme.gap
        width: Theme.touch
        height: Theme.touch
        radius: width / 2
        color: "#33ffffff"
        Text {
            anchors.centerIn: parent
            text: "✕"
            font.pixelSize: Theme.heading
            color: "white"
        }
        MouseArea { anchors.fill: parent; onClicked: SdkScreens.closeInterstitial() }
    }
}

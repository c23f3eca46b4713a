import QtQuick
import Seki
import "keys.js" as KeyPress

// The ads SDK's interstitial, over the whole window until its close button
// or the back key closes it. The close button has the keyboard focus while
// it shows (Tab goes to the ad and back); the focus goes back where it was
// when it closes.
Rectangle {
    id: view
    objectName: "Interstitial"
    color: "#1d2733"
    readonly property bool coversScreen: true
    property Item returnFocus: null
    function close() { SdkScreens.closeInterstitial() }
    // The house ads lead to a phone's app store: off Android they say so.
    readonly property string storeText: (Window.window as AppWindow)?.android ?? true
                                        ? qsTr("Get it on the store") : qsTr("Get it on the store for Android")

    Accessible.role: Accessible.Dialog
    Accessible.name: qsTr("Ad: %1").arg(SdkScreens.interstitialTitle)
    Component.onCompleted: {
        returnFocus = Window.activeFocusItem
        closeButton.forceActiveFocus()
    }
    Component.onDestruction: if (returnFocus) returnFocus.forceActiveFocus()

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
            id: ad
            objectName: "Interstitial ad"
            activeFocusOnTab: true
            onActiveFocusChanged: KeyboardFocus.mark(ad, activeFocus)
            KeyNavigation.tab: closeButton
            KeyNavigation.backtab: closeButton
            Accessible.role: Accessible.Link
            Accessible.name: view.storeText
            Accessible.focusable: true
            Accessible.onPressAction: SdkScreens.openInterstitialAd()
            Keys.onPressed: (event) => { if (KeyPress.activates(event)) SdkScreens.openInterstitialAd() }
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, 260 * Theme.u)
            height: Theme.touch
            radius: Theme.radius
            color: "#f0c24b"
            Text {
                anchors.centerIn: parent
                text: view.storeText
                font.family: Theme.sans
                font.pixelSize: Theme.body
                font.bold: true
                color: "#1d2733"
            }
            MouseArea { anchors.fill: parent; onClicked: SdkScreens.openInterstitialAd() }
        }
    }

    Rectangle {
        id: closeButton
        objectName: "Interstitial close"
        activeFocusOnTab: true
        onActiveFocusChanged: KeyboardFocus.mark(closeButton, activeFocus)
        KeyNavigation.tab: ad
        KeyNavigation.backtab: ad
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Close the ad")
        Accessible.focusable: true
        Accessible.onPressAction: view.close()
        Keys.onPressed: (event) => { if (KeyPress.activates(event)) view.close() }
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
        MouseArea { anchors.fill: parent; onClicked: view.close() }
    }
}

import QtQuick
import Tidewarden

// Asks a guest to log in with the social network to see the friends top: the text, the login
// button with the network's sign, and Cancel. Enter logs in, Escape closes.
PopUpView {
    id: root
    readonly property GPopUpLoginToFBBase popUp: controller as GPopUpLoginToFBBase

    implicitWidth: 420
    implicitHeight: 250

    Keys.onReturnPressed: root.popUp.login()
    Keys.onEnterPressed: root.popUp.login()
    Keys.onEscapePressed: root.popUp.cancel()

    PopUpBackdrop {
        anchors.fill: parent
        title: root.popUp ? root.popUp.labelCaption : ""
    }
    PopUpCloseButton {
        id: buttonClose
        objectName: "buttonClose"
        x: parent.width - width - 15
        y: 11
        onClicked: root.popUp.cancel()
    }
    Item {
        id: group
        objectName: "group"
        x: 28
        y: 74
        width: root.width - 56
        height: groupBottom.y - y

        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 16
            ArtClip {
                anchors.verticalCenter: parent.verticalCenter
                width: 48
                height: 48
                className: "MCFacebookIcon"
            }
            Text {
                id: labelText
                objectName: "labelText"
                anchors.verticalCenter: parent.verticalCenter
                width: group.width - 64
                text: root.popUp ? root.popUp.labelText : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: root.popUp && root.popUp.textAlign === "left" ? Text.AlignLeft : Text.AlignHCenter
                color: "#" + (root.popUp ? root.popUp.color : 0xFFFFFF).toString(16).padStart(6, "0")
                style: Text.Raised
                styleColor: "#0B3F63"
                font.pixelSize: root.popUp ? root.popUp.fontSize : 18
                font.bold: true
            }
        }
    }
    Row {
        id: groupBottom
        objectName: "groupBottom"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - height - 26
        spacing: 24

        LoginFacebookButtonSkin {
            id: buttonLogin
            objectName: "buttonLogin"
            anchors.verticalCenter: parent.verticalCenter
            width: 170
            height: 52
            text: root.popUp ? root.popUp.labelLogin : ""
            onClicked: root.popUp.login()
        }
        PopUpButton {
            id: buttonCancel
            objectName: "buttonCancel"
            anchors.verticalCenter: parent.verticalCenter
            cancelling: true
            label: root.popUp ? root.popUp.labelCancel : ""
            onClicked: root.popUp.cancel()
        }
    }
}

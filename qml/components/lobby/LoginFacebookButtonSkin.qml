import QtQuick
import QtQuick.Templates as T
import Tidewarden

// The social login button: a blue plate with the network's icon and the label. It looks the same
// at rest, under the pointer and pressed; disabled it is at half opacity, its label at 0.8.
T.Button {
    id: control

    implicitWidth: Math.max(21, row.implicitWidth + 20)
    implicitHeight: Math.max(21, row.implicitHeight + 8)
    state: SkinRules.buttonState(enabled, down, hovered)

    background: Rectangle {
        radius: 8
        color: "#3B66C4"
        border.color: "#123A56"
        border.width: 2
    }
    contentItem: contentLabel
    Item {
        id: contentLabel
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8
            ArtClip {
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                className: "MCFacebookIcon"
            }
            Text {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                text: control.text
                color: "#FFFFFF"
                font.pixelSize: 15
                font.bold: true
                textFormat: Text.PlainText
            }
        }
    }

    states: [
        State { name: "up" },
        State { name: "over" },
        State { name: "down" },
        State {
            name: "disabled"
            PropertyChanges { target: control; opacity: 0.5 }
            PropertyChanges { target: label; opacity: 0.8 }
        }
    ]
}

import QtQuick
import QtQuick.Templates as T
import Tidewarden

// The button of the player's own profile: the avatar, the ELO star with its rating, the VIP badge
// and the name, in front of a stretchable backdrop: the first one at rest and pressed, the second
// under the pointer, the third when disabled, never dimmed.
T.Button {
    id: control
    property UserInfoGorm userInfo
    readonly property alias labelDisplay2: labelDisplay2

    implicitWidth: Math.max(120, row.implicitWidth + 16)
    implicitHeight: Math.max(40, row.implicitHeight + 8)
    state: SkinRules.buttonState(enabled, down, hovered)

    background: backgroundItem
    Item {
        id: backgroundItem
        SkinPicture {
            id: mcUp
            anchors.fill: parent
            resizable: true
            className: "MCButtonGreenUp"
        }
        SkinPicture {
            id: mcOver
            anchors.fill: parent
            resizable: true
            className: "MCButtonGreenOver"
        }
        SkinPicture {
            id: mcDisabled
            anchors.fill: parent
            resizable: true
            className: "MCButtonGreenDisabled"
        }
    }
    contentItem: contentLabel
    Item {
        id: contentLabel
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 6
            GroupAvatar {
                width: 34
                height: 34
                anchors.verticalCenter: parent.verticalCenter
                userInfo: control.userInfo
                source: control.userInfo ? control.userInfo.photo : ""
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                Text {
                    id: labelDisplay2
                    width: Math.min(implicitWidth, 110)
                    elide: Text.ElideRight
                    text: control.userInfo ? control.userInfo.name : ""
                    color: "#FFFFFF"
                    font.pixelSize: 14
                    font.bold: true
                    textFormat: Text.PlainText
                    style: Text.Outline
                    styleColor: "#1C5E21"
                }
                Row {
                    spacing: 4
                    ArtClip {
                        width: 16
                        height: 16
                        className: "MCStarELO"
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: control.userInfo ? control.userInfo.ELO : 0
                        color: "#FFE89A"
                        font.pixelSize: 12
                        font.bold: true
                        textFormat: Text.PlainText
                    }
                    ArtClip {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 28
                        height: 15
                        className: "MCVIP"
                        visible: control.userInfo ? control.userInfo.vip : false
                    }
                }
            }
        }
    }

    states: [
        State {
            name: "up"
            PropertyChanges { target: mcUp; shown: true }
        },
        State {
            name: "over"
            PropertyChanges { target: mcOver; shown: true }
        },
        State {
            name: "down"
            PropertyChanges { target: mcUp; shown: true }
        },
        State {
            name: "disabled"
            PropertyChanges { target: mcDisabled; shown: true }
        }
    ]
}

import QtQuick
import Tidewarden

// A leader of the tournament's top in the result and leader pop-ups: the medal of the place over
// the player's avatar and name; an empty place shows the medal over an empty frame.
Column {
    id: leader
    property int place
    property var userInfo
    signal clicked()

    width: 110
    spacing: 2

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 76
        height: 84
        GroupAvatar {
            y: 10
            width: 72
            height: 72
            anchors.horizontalCenter: parent.horizontalCenter
            userInfo: leader.userInfo ? leader.userInfo : null
            source: leader.userInfo ? leader.userInfo.photo : ""
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: leader.clicked()
            }
        }
        ArtClip {
            x: -10
            y: -4
            width: 34
            height: 38
            className: leader.place >= 1 && leader.place <= 3 ? "MCTournamentPlace" + leader.place : ""
        }
    }
    Text {
        width: parent.width
        text: leader.userInfo ? leader.userInfo.name : "\u2014"
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        color: "#FFFFFF"
        style: Text.Outline
        styleColor: "#0B2A40"
        font.pixelSize: 15
        font.bold: true
    }
}

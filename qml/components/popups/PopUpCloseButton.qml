import QtQuick
import Tidewarden

// The round close button in a pop-up's corner: a red coin with a white cross.
Item {
    id: button
    signal clicked()

    implicitWidth: 44
    implicitHeight: 44

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 3
        radius: width / 2
        color: "#66062238"
    }
    Rectangle {
        width: parent.width
        height: parent.height
        y: area.pressed ? 2 : 0
        radius: width / 2
        border.color: "#123A56"
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0; color: area.containsMouse ? "#FF8A80" : "#F26B5E" }
            GradientStop { position: 1; color: "#A61D1D" }
        }
        Repeater {
            model: [45, -45]
            Rectangle {
                required property int modelData
                anchors.centerIn: parent
                width: 22
                height: 6
                radius: 3
                color: "white"
                border.color: "#7A1414"
                border.width: 1
                rotation: modelData
            }
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }
}

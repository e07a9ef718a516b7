import QtQuick
import Tidewarden

// Players on line: two sailors' heads and shoulders, one behind the other, white with dark outlines.
MovieClip {
    implicitWidth: 24
    implicitHeight: 18

    component Figure: Item {
        property color fill
        width: 15
        height: 18
        Rectangle { x: 0; y: 10; width: 15; height: 10; radius: 5; color: parent.fill; border.color: "#0B2A40"; border.width: 1.5 }
        Rectangle { x: 3; y: 1; width: 9; height: 9; radius: 4.5; color: parent.fill; border.color: "#0B2A40"; border.width: 1.5 }
    }

    Item {
        anchors.fill: parent
        clip: true
        Figure { x: 9; fill: "#B3E5FC" }
        Figure { x: 1; fill: "#FFFFFF" }
    }
}

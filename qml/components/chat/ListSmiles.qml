pragma ComponentBehavior: Bound
import QtQuick
import Tidewarden

// The sixteen smileys in a tile of four by four, on a bordered field.
Rectangle {
    id: list
    property GroupSmilesBase controller

    width: 4 * 30 + 8
    height: 4 * 30 + 8
    radius: 6
    color: "#F2FAFD"
    border.color: "#123A56"
    border.width: 2

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onEntered: list.controller.pointerOverList()
        onExited: list.controller.pointerOut()
    }
    Grid {
        x: 5
        y: 5
        columns: 4
        spacing: 2
        Repeater {
            model: list.controller ? list.controller.smiles : []
            ItemRendererListSmiles {
                onEntered: list.controller.pointerOverList()
                onExited: list.controller.pointerOut()
                onPicked: (index) => list.controller.select(index)
            }
        }
    }
}

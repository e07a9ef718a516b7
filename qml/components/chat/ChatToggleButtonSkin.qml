import QtQuick
import QtQuick.Templates as T
import Tidewarden

// A toggle of the chat in the look of the tops panel's tabs: the tab picture of its state behind
// its caption. Selected, it wears the chosen tab's gold.
T.Button {
    id: control

    checkable: true
    implicitWidth: Math.max(21, group.implicitWidth + 16)
    implicitHeight: Math.max(21, group.implicitHeight + 6)
    state: SkinRules.toggleState(enabled, down, hovered, checked)

    SkinPicture { id: upPicture; anchors.fill: parent; resizable: true; className: "MCTabButtonUp" }
    SkinPicture { id: overPicture; anchors.fill: parent; resizable: true; className: "MCTabButtonOver" }
    SkinPicture { id: selectedPicture; anchors.fill: parent; resizable: true; className: "MCTabButtonSelectedOver" }
    Row {
        id: group
        anchors.centerIn: parent
        Text {
            text: control.text
            textFormat: Text.PlainText
            color: control.checked ? "#7A3A00" : "#FFFFFF"
            font.pixelSize: 12
            font.bold: true
        }
    }

    states: [
        State {
            name: "up"
            PropertyChanges { target: upPicture; shown: true }
        },
        State {
            name: "over"
            PropertyChanges { target: overPicture; shown: true }
        },
        State {
            name: "down"
        },
        State {
            name: "disabled"
            PropertyChanges { target: control; opacity: 0.5 }
        },
        State {
            name: "upAndSelected"
            PropertyChanges { target: selectedPicture; shown: true }
        },
        State {
            name: "overAndSelected"
            PropertyChanges { target: overPicture; shown: true }
            PropertyChanges { target: selectedPicture; shown: true }
        },
        State {
            name: "downAndSelected"
            PropertyChanges { target: selectedPicture; shown: true }
        },
        State {
            name: "disabledAndSelected"
            PropertyChanges { target: selectedPicture; shown: true }
            PropertyChanges { target: control; opacity: 0.5 }
        }
    ]
}

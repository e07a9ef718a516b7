import QtQuick
import Tidewarden

// The shop until its tabs arrive: the title and the name of the tab it was opened on.
PopUpView {
    id: root

    implicitWidth: 460
    implicitHeight: 300

    Keys.onEscapePressed: controller.close()

    PopUpBackdrop {
        anchors.fill: parent
        title: SLocals.texts.popUpShopTitle
    }
    PopUpCloseButton {
        objectName: "buttonClose"
        x: parent.width - width - 15
        y: 11
        onClicked: root.controller.close()
    }
    Rectangle {
        x: 40
        y: 96
        width: parent.width - 80
        height: 150
        radius: 18
        color: "#1976B0"
        border.color: "#B3E5FC"
        border.width: 2
        Text {
            anchors.centerIn: parent
            text: root.controller ? root.controller.tabName : ""
            textFormat: Text.PlainText
            color: "#FFE89A"
            style: Text.Outline
            styleColor: "#0B2A40"
            font.pixelSize: 40
            font.bold: true
        }
    }
}

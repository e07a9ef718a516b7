import QtQuick
import Tidewarden

// A quest row: the plate with the progress bar over it, the quest's picture, its name and
// progress, the prizes (chips, VIP time, tickets) and the start button while it is not started.
ItemRendererQuestBase {
    id: row

    implicitHeight: 84

    ArtClip {
        id: bg
        objectName: "bg"
        width: row.width
        height: row.height
        className: "MCQuestItemBg"
    }
    ArtClip {
        id: mcProgressBar
        objectName: "mcProgressBar"
        width: bg.width * row.progress
        height: row.height
        visible: width > 0
        opacity: 0.55
        className: "MCQuestItemBg"
        Rectangle {
            anchors.fill: parent
            anchors.margins: 3
            radius: 12
            gradient: Gradient {
                GradientStop { position: 0; color: "#8EE07E" }
                GradientStop { position: 1; color: "#43B047" }
            }
        }
    }
    Rectangle {
        x: 8
        y: 7
        width: 70
        height: 70
        radius: 12
        color: "#1E88C7"
        border.color: "#123A56"
        border.width: 2
        Image {
            id: image
            objectName: "image"
            anchors.fill: parent
            anchors.margins: 3
            source: row.quest ? row.quest.iconUri : ""
            fillMode: Image.PreserveAspectFit
            smooth: true
        }
    }
    Text {
        id: labelName
        objectName: "labelName"
        x: 88
        y: 10
        width: row.width - 88 - prizes.width - 16
        text: row.labelName
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: "#0B3F63"
        font.pixelSize: 16
        font.bold: true
    }
    Text {
        id: labelProgress
        objectName: "labelProgress"
        x: 88
        y: 38
        width: labelName.width
        text: row.labelProgress
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: "#1670A8"
        font.pixelSize: 14
        font.bold: true
    }
    Row {
        id: prizes
        anchors.right: parent.right
        anchors.rightMargin: row.startVisible ? buttonStart.width + 16 : 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Text {
            id: labelPrize
            objectName: "labelPrize"
            anchors.verticalCenter: parent.verticalCenter
            text: row.labelPrize
            textFormat: Text.PlainText
            color: "#0B3F63"
            font.pixelSize: 14
            font.bold: true
        }
        ArtClip {
            id: mcPrizeStar
            objectName: "mcPrizeStar"
            anchors.verticalCenter: parent.verticalCenter
            width: 26
            height: 26
            className: "MCQuestPrizeStar"
        }
        ArtClip {
            id: mcChips
            objectName: "mcChips"
            anchors.verticalCenter: parent.verticalCenter
            visible: row.labelChips !== ""
            width: 32
            height: 32
            className: "MCQuestChip"
        }
        Text {
            id: labelChips
            objectName: "labelChips"
            anchors.verticalCenter: parent.verticalCenter
            visible: text !== ""
            text: row.labelChips
            textFormat: Text.PlainText
            color: "#FFFFFF"
            style: Text.Outline
            styleColor: "#123A56"
            font.pixelSize: 20
            font.bold: true
        }
        ArtClip {
            id: mcVIP
            objectName: "mcVIP"
            anchors.verticalCenter: parent.verticalCenter
            visible: row.labelVIP !== ""
            width: 40
            height: 35
            className: "MCVipBig2"
        }
        Text {
            id: labelVIP
            objectName: "labelVIP"
            anchors.verticalCenter: parent.verticalCenter
            visible: text !== ""
            text: row.labelVIP
            textFormat: Text.PlainText
            color: "#FFE89A"
            style: Text.Outline
            styleColor: "#123A56"
            font.pixelSize: 14
            font.bold: true
        }
        ArtClip {
            id: mcPrizeDice
            objectName: "mcPrizeDice"
            anchors.verticalCenter: parent.verticalCenter
            visible: false
            width: 26
            height: 26
            className: "MCQuestPrizeDice"
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: row.clickRow()
    }
    PopUpButton {
        id: buttonStart
        objectName: "buttonStart"
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        visible: row.startVisible
        label: row.labelStart
        onClicked: row.clickStart()
    }
}

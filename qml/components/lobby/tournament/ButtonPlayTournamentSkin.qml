import QtQuick
import Tidewarden

// The lobby's tournament button: its caption on an orange plate, the status text, and under it
// the count-down to the begin (before it) or the jackpot's digits (while it runs).
ButtonPlayTournamentSkinBase {
    id: control
    property alias text: caption.text
    readonly property string status: STournament.status
    readonly property string viewState: SkinRules.buttonState(enabled, area.pressed, area.containsMouse)
    signal clicked()

    implicitWidth: 196
    // Without a tournament the button holds its caption alone.
    implicitHeight: status === "" ? 56 : 104

    ArtClip {
        objectName: "mcUp"
        anchors.fill: parent
        className: "MCButtonOrangeBigUp"
        visible: control.viewState === "up" || control.viewState === "down" || control.viewState === "disabled"
    }
    ArtClip {
        objectName: "mcOver"
        anchors.fill: parent
        className: "MCButtonOrangeBigOver"
        visible: control.viewState === "over" || control.viewState === "disabled"
    }
    Text {
        id: caption
        objectName: "label"
        x: 8
        y: control.status === "" ? (parent.height - height) / 2 : 5
        width: parent.width - 16
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
        textFormat: Text.PlainText
        color: area.containsMouse ? Filters.mainMenuLabelOver : Filters.mainMenuLabelUp
        style: Text.Outline
        styleColor: "#7A3A08"
        font.pixelSize: 22
        font.bold: true
        scale: area.pressed ? 0.95 : 1
    }
    Text {
        objectName: "labelText"
        visible: control.status !== ""
        x: 8
        y: 32
        width: parent.width - 16
        text: control.labelText
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
        textFormat: Text.PlainText
        color: "#FFFFFF"
        style: Text.Outline
        styleColor: "#7A3A08"
        font.pixelSize: 15
        font.bold: true
    }
    Row {
        id: listJackpot
        objectName: "listJackpot"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 56
        spacing: 2
        visible: control.status === "RUN"
        Repeater {
            model: STournament.acJackpot
            delegate: Rectangle {
                required property string modelData
                readonly property bool comma: modelData === ","
                width: comma ? 8 : 17
                height: 30
                radius: 4
                color: comma ? "transparent" : "#0B3F63"
                border.color: comma ? "transparent" : "#FFC530"
                border.width: 1
                Text {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: parent.comma ? 8 : 0
                    text: parent.modelData
                    textFormat: Text.PlainText
                    color: "#FFE36B"
                    font.pixelSize: 20
                    font.bold: true
                }
            }
        }
    }
    Row {
        id: groupTimer
        objectName: "groupTimer"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 52
        width: 240
        scale: (control.width - 8) / width
        visible: control.status === "BEGIN"
        GroupLabelTournamentTimeOrange {
            objectName: "timeDays"
            textTime: control.textTimeDays
            textName: control.textDays
        }
        GroupLabelTournamentTimeOrange {
            objectName: "timeHours"
            textTime: control.textTimeHours
            textName: control.textHours
        }
        GroupLabelTournamentTimeOrange {
            objectName: "timeMinutes"
            textTime: control.textTimeMinutes
            textName: control.textMinutes
        }
        GroupLabelTournamentTimeOrange {
            objectName: "timeSeconds"
            textTime: control.textTimeSeconds
            textName: control.textSeconds
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: control.clicked()
    }
}

import QtQuick
import Tidewarden

// One day of the visit bonus on its plate: the day, the chips of that day with a chip, and the
// lottery tickets when there are any; the last day wears the big VIP crown on top.
Item {
    id: plate
    property var row
    property string dayText
    property string picture
    property bool last: false
    property bool reached: false

    implicitWidth: clip.implicitWidth
    implicitHeight: 128

    ArtClip {
        id: clip
        className: plate.picture
    }
    Text {
        objectName: "labelDay"
        x: 4
        y: 9
        width: plate.width - 10
        text: plate.dayText
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        color: plate.reached ? "#7A3A08" : "#0B3F63"
        font.pixelSize: 13
        font.bold: true
    }
    ArtClip {
        visible: !plate.last
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: -1
        y: 36
        width: 40
        height: 40
        className: "MCChipIcon"
    }
    ArtClip {
        visible: plate.last
        anchors.horizontalCenter: parent.horizontalCenter
        y: 32
        width: 56
        height: 49
        className: "MCVipBigger"
    }
    Text {
        objectName: "labelChips"
        x: 4
        y: 84
        width: plate.width - 10
        text: plate.row ? plate.row.chips : ""
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        color: "#FFFFFF"
        style: Text.Outline
        styleColor: "#123A56"
        font.pixelSize: 20
        font.bold: true
    }
    Text {
        objectName: "labelLottery"
        x: 4
        y: 106
        width: plate.width - 10
        visible: plate.row ? plate.row.lottery > 0 : false
        text: plate.row ? "+" + plate.row.lottery : ""
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        color: "#FFE89A"
        style: Text.Outline
        styleColor: "#123A56"
        font.pixelSize: 13
        font.bold: true
    }
    ArtClip {
        visible: plate.reached
        x: plate.width - 18
        y: -13
        width: 28
        height: 28
        className: "check"
    }
}

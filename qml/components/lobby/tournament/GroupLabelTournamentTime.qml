import QtQuick
import Tidewarden

// A cell of a tournament clock, 60 wide: a number over its unit word, in the window's white on blue.
Item {
    id: cell
    property string textTime
    property string textName
    property int numberSize: 22

    width: 60
    implicitHeight: number.implicitHeight + word.implicitHeight

    Text {
        id: number
        objectName: "labelTime"
        width: parent.width
        text: cell.textTime
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        color: "#FFFFFF"
        style: Text.Outline
        styleColor: "#0B3F63"
        font.pixelSize: cell.numberSize
        font.bold: true
    }
    Text {
        id: word
        objectName: "labelName"
        y: number.implicitHeight - 4
        width: parent.width
        text: cell.textName
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        color: "#B3E5FC"
        style: Text.Outline
        styleColor: "#0B3F63"
        font.pixelSize: Math.round(cell.numberSize * 0.5)
        font.bold: true
    }
}

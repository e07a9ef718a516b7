import QtQuick
import Tidewarden

// A gift of the gifts list: its plate, its picture, its name and price; the tick while chosen.
Item {
    id: cell
    property Product gift
    property bool selected: false
    signal clicked()

    width: 124
    height: 134

    ArtClip { anchors.fill: parent; anchors.margins: 2; className: "MCItemGiftSelected"; opacity: cell.selected ? 1 : 0.7 }
    Image {
        x: (parent.width - 72) / 2
        y: 8
        width: 72
        height: 72
        source: cell.gift ? cell.gift.iconURI.split("?")[0] : ""
        fillMode: Image.PreserveAspectFit
        asynchronous: true
    }
    Column {
        x: 6
        y: 80
        width: parent.width - 12
        // A long name takes a second line rather than an ellipsis.
        ShopText {
            width: parent.width
            height: 30
            horizontalAlignment: Text.AlignHCenter
            text: cell.gift ? SLocals.getFromJSON(cell.gift.description) : ""
            font.pixelSize: 14
            wrapMode: Text.WordWrap
            fontSizeMode: Text.Fit
            minimumPixelSize: 10
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 3
            ArtClip { width: 18; height: 18; className: "MCChipIcon"; anchors.verticalCenter: parent.verticalCenter }
            ShopText { text: cell.gift ? String(cell.gift.price) : ""; color: "#FFE89A"; font.pixelSize: 15 }
        }
    }
    ArtClip { x: parent.width - 34; y: 4; width: 30; height: 30; className: "check"; visible: cell.selected }
    MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: cell.clicked() }
}

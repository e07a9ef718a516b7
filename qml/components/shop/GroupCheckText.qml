import QtQuick
import Tidewarden

// One benefit line of the VIP tab: a green tick and its text.
Row {
    property string text
    spacing: 6
    ArtClip { anchors.verticalCenter: parent.verticalCenter; width: 22; height: 22; className: "MCCheckGreen" }
    ShopText { anchors.verticalCenter: parent.verticalCenter; text: parent.text; font.pixelSize: 14 }
}

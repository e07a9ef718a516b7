import QtQuick
import Tidewarden

// One benefit line of the VIP tab: a green tick and its text.
Row {
    property string text
    spacing: 8
    ArtClip { anchors.verticalCenter: parent.verticalCenter; width: 26; height: 26; className: "MCCheckGreen" }
    ShopText { anchors.verticalCenter: parent.verticalCenter; text: parent.text; font.pixelSize: 16 }
}

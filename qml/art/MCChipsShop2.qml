import QtQuick
import Tidewarden

// Chip pack 2 of the shop: a pile that grows with the pack.
MovieClip {
    implicitWidth: 76
    implicitHeight: 56

    Repeater {
        model: 3
        ArtClip {
            className: "MCChipIcon"
            width: 34
            height: 34
            x: 4 + (index % 3) * 18
            y: 20 - Math.floor(index / 3) * 12 - (index % 2) * 4
        }
    }
}

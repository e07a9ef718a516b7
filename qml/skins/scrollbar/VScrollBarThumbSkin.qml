import QtQuick
import Tidewarden

// The thumb of a vertical scroll bar; it stretches to the share of the content on show.
KitScrollBarPart {
    pictureClass: "MCVScrollBarThumb"
    stretches: true
}

import QtQuick
import Tidewarden

// The arrow of a scroll bar towards the end of the content.
KitScrollBarPart {
    pictureClass: "MCVScrollBarDownButton"
}

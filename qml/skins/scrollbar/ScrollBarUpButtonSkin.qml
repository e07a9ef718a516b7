import QtQuick
import Tidewarden

// The arrow of a scroll bar towards the start of the content.
KitScrollBarPart {
    pictureClass: "MCVScrollBarUpButton"
}

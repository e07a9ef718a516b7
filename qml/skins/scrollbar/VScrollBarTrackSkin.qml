import QtQuick
import Tidewarden

// The groove of a vertical scroll bar; it stretches to the bar's height.
KitScrollBarPart {
    pictureClass: "MCscroll_back"
    stretches: true
}

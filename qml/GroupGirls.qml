import QtQuick
import Tidewarden

// Three decorative crew members of the sea theme.
Item {
    width: 730
    height: 537
    ArtClip { className: "MCGirl0"; x: 20; y: 200 }
    ArtClip { className: "MCGirl1"; x: 270; y: 190 }
    ArtClip { className: "MCGirl2"; x: 520; y: 200 }
}

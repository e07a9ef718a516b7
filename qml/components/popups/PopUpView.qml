import QtQuick
import Tidewarden

// The frame of every pop-up view: it stands where its controller says, at the controller's
// scales, and takes the keyboard focus that the manager gives the controller.
FocusScope {
    id: view
    property PopUp controller

    x: controller ? controller.x : 0
    y: controller ? controller.y : 0
    visible: controller ? controller.visible : false
    transform: Scale {
        xScale: view.controller ? view.controller.scaleX : 1
        yScale: view.controller ? view.controller.scaleY : 1
    }
}

import QtQuick
import Tidewarden

// The game screen (its boards and clocks arrive with the battle).
Item {
    property QtObject controller
    width: 730
    height: 537
    visible: controller ? controller.visible : false
}

import QtQuick
import Tidewarden

Item {
    property QtObject controller
    y: controller ? controller.y : 0
    visible: false
}

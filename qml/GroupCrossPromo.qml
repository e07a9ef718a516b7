import QtQuick
import Tidewarden

Item {
    property ScreenGroup controller
    y: controller ? controller.y : 0
    visible: false
}

import QtQuick
import Tidewarden

// The cross-promotion over the screens: the promoted app's poster (a tap opens its link) and the
// close button, centred in the design area. Enter opens the link, Escape closes.
Item {
    id: promo
    property GroupCrossPromoBase controller

    width: 730
    height: 537
    y: controller ? controller.y : 0
    visible: controller ? controller.visible : false
    focus: visible

    Keys.onReturnPressed: promo.controller.keyEnter()
    Keys.onEnterPressed: promo.controller.keyEnter()
    Keys.onEscapePressed: promo.controller.keyEscape()

    Item {
        id: poster
        objectName: "crossPromoPicture"
        width: 400
        height: 250
        anchors.centerIn: parent
        ArtClip { className: "MCCrossPromo" + (promo.controller ? promo.controller.selectedIndex : 1) }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: promo.controller.clickPicture()
        }
    }
    PopUpCloseButton {
        id: buttonClose
        objectName: "buttonClose"
        x: poster.x + poster.width - width + 12
        y: poster.y - 12
        onClicked: promo.controller.clickClose()
    }
}

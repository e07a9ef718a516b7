import QtQuick
import Tidewarden

// The chat's input line: grey text on no fill, at most the controller's number of characters.
TextInput {
    id: input
    property TextInputChatBase controller

    color: "#666666"
    font.pixelSize: 12
    horizontalAlignment: TextInput.AlignLeft
    verticalAlignment: TextInput.AlignVCenter
    clip: true
    selectByMouse: true
    maximumLength: controller ? controller.maxChars : 256
    text: controller ? controller.text : ""
    onTextEdited: controller.edit(text)
    onAccepted: controller.enter()
    onActiveFocusChanged: if (activeFocus) controller.focusIn()
}

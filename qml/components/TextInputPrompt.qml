import QtQuick
import QtQuick.Templates as T

// The prompt over an empty text input: the field's placeholder in its prompt colour and font,
// cut with an ellipsis where it is longer than the field.
Text {
    id: promptText
    property T.TextField field

    text: promptText.field ? promptText.field.placeholderText : ""
    textFormat: Text.PlainText
    color: promptText.field ? promptText.field.placeholderTextColor : "transparent"
    font: promptText.field ? promptText.field.font : Qt.font({})
    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideRight
}

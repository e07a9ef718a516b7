import QtQuick
import Tidewarden

// The green label button; it shows its highlighted picture while pressed.
KitLabelButton {
    minimumSize: 16
    picture1: "MCButtonGreenUp"
    picture2: "MCButtonGreenOver"
    picture3: "MCButtonGreenDisabled"
    downPicture: 2
    labelPreset: "labelGreen"
    disabledLabelPreset: "labelGreenDisabled"
}

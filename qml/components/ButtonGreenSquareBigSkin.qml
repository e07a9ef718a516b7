import QtQuick
import Tidewarden

// The big square green button; it shows its highlighted picture while pressed. A button of this
// skin named "flash" pulses when it reaches the screen.
KitLabelButton {
    id: control
    readonly property ResizableMC mcUp: upPicture.wrapper

    AttentionPulse {
        button: control
        target: control.mcUp
    }

    picture1: "MCButtonGreenSquareBigUp"
    picture2: "MCButtonGreenSquareBigOver"
    picture3: "MCButtonGreenSquareBigDisabled"
    downPicture: 2
    padding: 22
    labelSize: 22
    labelPreset: "labelGreenBig"
    disabledLabelPreset: "labelGreenDisabled"
}

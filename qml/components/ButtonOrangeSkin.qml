import QtQuick
import Tidewarden

// The orange label button. A button of this skin named "flash" pulses when it reaches the screen.
KitLabelButton {
    id: control
    readonly property ResizableMC mcUp: upPicture.wrapper

    AttentionPulse {
        button: control
        target: control.mcUp
    }

    minimumSize: 16
    picture1: "MCButtonOrangeUp"
    picture2: "MCButtonOrangeOver"
    picture3: "MCButtonOrangeDisabled"
    downPicture: 1
    labelPreset: "labelOrange"
    disabledLabelPreset: "labelOrangeDisabled"
}

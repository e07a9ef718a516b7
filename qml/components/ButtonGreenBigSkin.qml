import QtQuick
import Tidewarden

// The big green label button.
KitLabelButton {
    picture1: "MCButtonGreenBigUp"
    picture2: "MCButtonGreenBigOver"
    picture3: "MCButtonGreenBigDisabled"
    downPicture: 1
    horizontalPadding: 28
    verticalPadding: 14
    labelSize: 22
    labelPreset: "labelGreenBig"
    disabledLabelPreset: "labelGreenDisabled"
}

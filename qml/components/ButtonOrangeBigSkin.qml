import QtQuick
import Tidewarden

// The big orange label button.
KitLabelButton {
    picture1: "MCButtonOrangeBigUp"
    picture2: "MCButtonOrangeBigOver"
    picture3: "MCButtonOrangeBigDisabled"
    downPicture: 1
    horizontalPadding: 28
    verticalPadding: 14
    labelSize: 22
    labelPreset: "labelOrangeBig"
    disabledLabelPreset: "labelOrangeDisabledBig"
}

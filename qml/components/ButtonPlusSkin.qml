import QtQuick
import Tidewarden

// The plus button of a stepper.
KitStepButton {
    pictureUp: "MCButtonPlusUp"
    pictureOver: "MCButtonPlusOver"
    pictureDown: "MCButtonPlusDown"
}

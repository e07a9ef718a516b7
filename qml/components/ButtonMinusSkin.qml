import QtQuick
import Tidewarden

// The minus button of a stepper.
KitStepButton {
    pictureUp: "MCButtonMinusUp"
    pictureOver: "MCButtonMinusOver"
    pictureDown: "MCButtonMinusDown"
}

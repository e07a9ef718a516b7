import QtQuick
import Tidewarden

// A paging button of the profile's strips: a small green button with its arrow.
ButtonGreenSkin {
    width: 40
    height: 40
    horizontalPadding: 4
    verticalPadding: 4
    labelSize: 18
}

import QtQuick
import Tidewarden

// The promoted app's poster: a sailing boat racing past an islet in the sun, the app's wheel
// emblem in the corner and a round play badge.
MovieClip {
    id: root
    implicitWidth: 400
    implicitHeight: 250

    Rectangle {
        anchors.fill: parent
        radius: 20
        border.color: "#123A56"
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0; color: "#FFE2A8" }
            GradientStop { position: 0.45; color: "#9EDCF7" }
            GradientStop { position: 0.58; color: "#3FA3DB" }
            GradientStop { position: 1; color: "#0B5F8E" }
        }
    }
    Rectangle {
        x: 280
        y: 26
        width: 62
        height: 62
        radius: 31
        color: "#FFD54F"
        border.color: "#FFB300"
        border.width: 4
    }
    ArtSvg {
        anchors.fill: undefined
        picture: "game_islet"
        x: 230
        y: 114
        width: 150
        height: 60
    }
    ArtSvg {
        anchors.fill: undefined
        picture: "waves_strip_wide"
        x: 3
        y: 148
        width: parent.width - 6
        height: 90
        opacity: 0.8
    }
    ArtSvg {
        anchors.fill: undefined
        picture: "game_far_sailboat"
        x: 70
        y: 40
        width: 150
        height: 150
    }
    ArtSvg {
        anchors.fill: undefined
        picture: "wheel"
        x: 16
        y: 14
        width: 56
        height: 56
    }
    Rectangle {
        x: parent.width - 86
        y: parent.height - 86
        width: 66
        height: 66
        radius: 33
        border.color: "#123A56"
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0; color: "#9CE35B" }
            GradientStop { position: 1; color: "#3D9A1E" }
        }
        Text {
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: 3
            text: "\u25B6"
            textFormat: Text.PlainText
            color: "#FFFFFF"
            style: Text.Outline
            styleColor: "#123A56"
            font.pixelSize: 34
        }
    }
}

import QtQuick
import Tidewarden

// The cannon below the opponent board: a bronze gun on a wooden carriage. The gun is the child
// "cannon", standing at its pivot so that it turns about it: frame 1 at rest, then the shot (flash,
// recoil, smoke) and back.
MovieClip {
    implicitWidth: 120
    implicitHeight: 110

    ArtSvg {
        anchors.fill: undefined
        picture: "battle_cannon_carriage"
        width: 120
        height: 110
    }

    MovieClip {
        id: gun
        objectName: "cannon"
        x: 60
        y: 70
        totalFrames: 9
        autoPlay: false

        readonly property var recoil: [0, 5, 8, 7, 5, 3, 2, 1, 0]
        readonly property int shotFrame: currentFrame - 1

        Item {
            y: gun.recoil[gun.currentFrame - 1]

            ArtSvg {
                anchors.fill: undefined
                picture: "battle_cannon_barrel"
                x: -20
                y: -46
                width: 40
                height: 52
            }
            ArtSvg {
                anchors.fill: undefined
                picture: "battle_burst"
                visible: gun.shotFrame >= 1 && gun.shotFrame <= 3
                width: 40 * (0.7 + gun.shotFrame * 0.25)
                height: width
                drawnWidth: 58
                drawnHeight: 58
                x: -width / 2
                y: -38 - height / 2
            }
        }
        ArtSvg {
            anchors.fill: undefined
            picture: "battle_smoke"
            visible: gun.shotFrame >= 2
            width: 34 * (0.6 + gun.shotFrame * 0.12)
            height: 26 * (0.6 + gun.shotFrame * 0.12)
            drawnWidth: 53.04
            drawnHeight: 40.56
            x: -width / 2
            y: -52 - gun.shotFrame * 3 - height / 2
            opacity: 1 - gun.shotFrame / 9
        }
    }
}

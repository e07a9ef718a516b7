import QtQuick
import Tidewarden

// The lottery's target at sea: a steamer on the waves under an open sky. Frame 1 is the calm
// scene; from frame 2 on a shot lands, on the steamer (hit) or in the water beside it.
Item {
    id: scene
    // The animation's step: 0 on the calm frame.
    property int step: 0
    // The shot strikes the steamer; otherwise it falls into the water at splashX.
    property bool hit: false
    property real splashX: 0

    readonly property real waterY: 126
    readonly property real shipX: 150
    readonly property real shipWidth: 140
    readonly property real sink: hit ? Math.min(1, Math.max(0, (step - 10) / 14)) : 0

    Rectangle {
        anchors.fill: parent
        radius: 16
        border.color: "#123A56"
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0; color: "#BDEBFF" }
            GradientStop { position: 0.6; color: "#7FD0F5" }
            GradientStop { position: 0.62; color: "#2B8ECA" }
            GradientStop { position: 1; color: "#0B5F8E" }
        }
    }
    Rectangle {
        x: 360
        y: 22
        width: 40
        height: 40
        radius: 20
        color: "#FFE89A"
        border.color: "#FFC530"
        border.width: 3
    }
    ArtSvg {
        anchors.fill: undefined
        picture: "game_islet"
        x: 14
        y: scene.waterY - 26
        width: 64
        height: 28
    }
    ArtSvg {
        id: ship
        anchors.fill: undefined
        picture: "game_far_steamer"
        x: scene.shipX
        y: scene.waterY - 96 + scene.sink * 36
        width: scene.shipWidth
        height: 110
        rotation: -14 * scene.sink
        opacity: 1 - 0.35 * scene.sink
    }
    ArtSvg {
        anchors.fill: undefined
        picture: "battle_smoke"
        visible: scene.hit && scene.step >= 6
        readonly property real t: ((scene.step - 6) % 10) / 10
        width: 50 + 20 * t
        height: 38 + 14 * t
        x: scene.shipX + 70 - width / 2
        y: scene.waterY - 96 - 30 * t
        opacity: 0.85 * (1 - t)
    }
    ArtSvg {
        anchors.fill: undefined
        picture: "battle_flame"
        visible: scene.hit && scene.step >= 3
        readonly property real grow: Math.min(1, (scene.step - 2) / 6)
        width: 46 * grow
        height: 60 * grow
        x: scene.shipX + 70 - width / 2
        y: ship.y + 66 - height
    }
    ArtSvg {
        anchors.fill: undefined
        picture: "battle_burst"
        visible: scene.hit && scene.step >= 1 && scene.step < 8
        width: 40 * (1 + scene.step * 0.45)
        height: width
        x: scene.shipX + 70 - width / 2
        y: scene.waterY - 50 - height / 2
        opacity: 1 - scene.step / 8
    }
    ArtSvg {
        anchors.fill: undefined
        picture: "battle_ripple"
        visible: !scene.hit && scene.step >= 2
        readonly property real spread: Math.min(1, (scene.step - 2) / 16)
        width: 60 + 60 * spread
        height: 22 + 16 * spread
        x: scene.splashX - width / 2
        y: scene.waterY + 8 - height / 2
        opacity: 1 - 0.55 * spread
    }
    ArtSvg {
        anchors.fill: undefined
        picture: "battle_miss"
        visible: !scene.hit && scene.step >= 8
        opacity: Math.min(1, (scene.step - 8) / 6)
        width: 52
        height: 36
        x: scene.splashX - width / 2
        y: scene.waterY + 8 - height / 2
    }
    ArtSvg {
        anchors.fill: undefined
        picture: "battle_splash"
        readonly property var column: [0, 0.4, 0.75, 0.95, 1.0, 1.0, 0.95, 0.85, 0.7, 0.55, 0.4, 0.28, 0.18, 0.1]
        readonly property real rise: !scene.hit && scene.step < column.length ? column[scene.step] : 0
        visible: rise > 0
        width: 40 * (0.7 + 0.3 * rise)
        height: 96 * rise
        x: scene.splashX - width / 2
        y: scene.waterY + 12 - height
    }
    LotteryDroplet {
        progress: scene.hit ? 0 : (scene.step - 3) / 10
        originX: scene.splashX
        originY: scene.waterY
        side: -1
        lift: 0.9
    }
    LotteryDroplet {
        progress: scene.hit ? 0 : (scene.step - 3) / 10
        originX: scene.splashX
        originY: scene.waterY
        side: 1
        lift: 1.0
    }
    LotteryDroplet {
        progress: scene.hit ? 0 : (scene.step - 3) / 10
        originX: scene.splashX
        originY: scene.waterY
        side: -0.5
        lift: 1.3
    }
    LotteryDroplet {
        progress: scene.hit ? 0 : (scene.step - 3) / 10
        originX: scene.splashX
        originY: scene.waterY
        side: 0.6
        lift: 1.2
    }
}

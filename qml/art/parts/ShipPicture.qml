pragma ComponentBehavior: Bound
import QtQuick
import Tidewarden

// The drawing of a ship picture and its one run of frames: an intact ship drops onto the water
// with a ring of foam; a sunk one goes down in a burst of spray and keeps smouldering.
Item {
    id: ship

    property MovieClip clip
    property string picture
    property bool sunk
    // The drawing in the clip's coordinates, and the top-left corner of the ship's first cell.
    property real drawingX
    property real drawingY
    property real drawingWidth
    property real drawingHeight
    property real cellX
    property real cellY
    property int decks: 1
    property bool vertical

    readonly property int frame: clip ? clip.currentFrame : 1
    readonly property real progress: clip && clip.totalFrames > 1 ? (frame - 1) / (clip.totalFrames - 1) : 1
    readonly property real slant: 5.3 / 29.5
    readonly property real lengthAlong: vertical ? decks * 29.5 : decks * 30.2
    readonly property real centreX: cellX + (vertical ? 15.1 + decks * 29.5 / 2 * slant : decks * 30.2 / 2 + 14.75 * slant)
    readonly property real centreY: cellY + (vertical ? decks * 29.5 / 2 : 14.75)

    readonly property var dropScale: [0.82, 0.9, 1.0, 1.06, 1.07, 1.04, 1.0, 0.985, 1.0, 1.0]

    Item {
        id: foam
        visible: !ship.sunk && ship.progress < 1
        x: ship.centreX
        y: ship.centreY

        Rectangle {
            readonly property real grow: 0.75 + ship.progress * 0.6
            width: (ship.vertical ? 26 : ship.lengthAlong + 10) * grow
            height: (ship.vertical ? ship.lengthAlong + 10 : 20) * grow
            x: -width / 2
            y: -height / 2
            radius: Math.min(width, height) / 2
            color: "transparent"
            border.color: "#FFFFFF"
            border.width: 2.2
            opacity: 0.9 * (1 - ship.progress)
        }
    }

    ArtSvg {
        id: drawing
        anchors.fill: undefined
        picture: ship.picture
        x: ship.drawingX
        y: ship.drawingY
        width: ship.drawingWidth
        height: ship.drawingHeight
        transform: Scale {
            origin.x: ship.centreX - ship.drawingX
            origin.y: ship.centreY - ship.drawingY
            xScale: ship.sunk ? 1 : ship.dropScale[Math.min(ship.frame, 10) - 1]
            yScale: xScale
        }
        opacity: ship.sunk ? 1 : Math.min(1, 0.35 + ship.frame * 0.22)
    }

    Repeater {
        model: ship.sunk ? Math.ceil(ship.decks / 2) : 0

        ArtSvg {
            required property int index
            readonly property real along: (index + 0.5) / Math.ceil(ship.decks / 2)
            readonly property real rise: ship.progress * 14 + (index % 2) * 6
            anchors.fill: undefined
            picture: "battle_smoke"
            width: 34 * (0.45 + ship.progress * 0.35)
            height: 26 * (0.45 + ship.progress * 0.35)
            drawnWidth: 27.2
            drawnHeight: 20.8
            x: ship.cellX + (ship.vertical ? 15.1 + along * ship.lengthAlong * ship.slant
                                                 : along * ship.lengthAlong + 14.75 * ship.slant) - width / 2
            y: ship.cellY + (ship.vertical ? along * ship.lengthAlong : 14.75) - height - 4 - rise
            opacity: 0.85 - ship.progress * 0.6
        }
    }

    Repeater {
        model: ship.sunk && ship.progress < 0.6 ? ship.decks : 0

        ArtSvg {
            required property int index
            readonly property real along: (index + 0.5) / ship.decks
            anchors.fill: undefined
            picture: "battle_flame"
            width: 14 * (1 - ship.progress)
            height: 18.5 * (1 - ship.progress)
            drawnWidth: 14
            drawnHeight: 18.5
            x: ship.cellX + (ship.vertical ? 15.1 + along * ship.lengthAlong * ship.slant
                                                 : along * ship.lengthAlong + 14.75 * ship.slant) - width / 2
            y: ship.cellY + (ship.vertical ? along * ship.lengthAlong : 14.75) - height
        }
    }

    Rectangle {
        visible: ship.sunk && ship.progress < 0.5
        readonly property real grow: 0.6 + ship.progress * 1.4
        width: (ship.vertical ? 30 : ship.lengthAlong + 8) * grow
        height: (ship.vertical ? ship.lengthAlong + 8 : 22) * grow
        x: ship.centreX - width / 2
        y: ship.centreY - height / 2
        radius: Math.min(width, height) / 2
        color: "#FFFFFF"
        opacity: 0.55 * (1 - ship.progress * 2)
        border.color: "#B3E5FC"
        border.width: 2
    }
}

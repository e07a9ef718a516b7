import QtQuick
import Tidewarden

// The filter presets on the backgrounds they are made for, the attention effects (frozen at
// their peak, and running), and the small widgets.
Item {
    id: page
    property string sourceDir

    component Panel: Rectangle {
        default property alias content: body.data
        property string title
        color: "#550B4F74"
        radius: 14
        border.color: "#B3E5FC"
        border.width: 1.5
        implicitWidth: body.implicitWidth + 24
        implicitHeight: body.implicitHeight + heading.implicitHeight + 26
        KitLabel {
            id: heading
            x: 12
            y: 6
            text: parent.title
            font.pixelSize: 18
            preset: "labelBlueBig"
        }
        Column {
            id: body
            x: 12
            y: heading.y + heading.implicitHeight + 6
            spacing: 8
        }
    }
    component Caption: KitLabel {
        font.pixelSize: 11
        preset: "labelBlue"
    }
    component Labelled: Column {
        property alias caption: captionText.text
        default property alias content: holder.data
        spacing: 3
        Item {
            id: holder
            width: childrenRect.width
            height: childrenRect.height
        }
        Caption {
            id: captionText
            width: Math.max(holder.width, implicitWidth)
        }
    }

    Column {
        spacing: 12

        Panel {
            title: "Filter presets"
            Grid {
                columns: 6
                spacing: 8
                Repeater {
                    // Each preset with the backdrop it is drawn on in the game.
                    model: [["labelGreen", "#4CAF50"], ["labelGreenBig", "#4CAF50"], ["labelGreenDisabled", "#A5B596"],
                        ["labelViolet", "#8E7CFF"], ["labelPink", "#F48FB1"], ["labelBlue", "#29A3E0"],
                        ["labelGrey", "#C8C8C8"], ["labelOrange", "#FB8C00"], ["labelOrangeBig", "#FB8C00"],
                        ["labelOrangeDisabled", "#D8BFA2"], ["labelOrangeDisabledBig", "#D8BFA2"], ["labelRed", "#EF5350"],
                        ["labelRedBig", "#EF5350"], ["labelYellowBig", "#FFB300", "#FFEB3B"], ["buttonPlay", "#FFB74D"],
                        ["buttonPlayDisabled", "#BDBDBD"], ["buttonTournamentText", "#FFC107", "#6D3A00"], ["labelWhite", "#4FC3F7"],
                        ["labelBlack", "#B3E5FC", "#000000"], ["labelYellowOnBlue", "#1565C0", "#FFEB3B"], ["labelBlueBlue", "#64B5F6", "#0B5C99"],
                        ["labelBlueWhite", "#29B6F6", "#1976D2"], ["labelTitlePopUp", "#B3E5FC"], ["labelBlueBig", "#B3E5FC"]]
                    Rectangle {
                        width: 190
                        height: 58
                        radius: 10
                        color: modelData[1]
                        border.color: "#123A56"
                        border.width: 1.5
                        KitLabel {
                            anchors.centerIn: parent
                            anchors.verticalCenterOffset: -7
                            text: "Tidewarden"
                            color: modelData[2] || "#FFFFFF"
                            font.pixelSize: modelData[0].endsWith("Big") || modelData[0] === "labelTitlePopUp" ? 24 : 18
                            preset: modelData[0]
                        }
                        Text {
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 2
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: modelData[0]
                            // Dark captions on light backdrops, light ones on dark backdrops.
                            color: Qt.color(modelData[1]).hslLightness < 0.45 ? "#FFFFFF" : "#123A56"
                            font.pixelSize: 10
                            font.bold: true
                        }
                    }
                }
            }
        }

        Row {
            spacing: 12
            Panel {
                title: "Attention effects: at their peak, and running"
                Row {
                    spacing: 18
                    Labelled {
                        caption: "at rest"
                        ButtonOrangeSkin { text: "Shop" }
                    }
                    Labelled {
                        caption: "flash (exposure 1.3)"
                        ButtonOrangeSkin {
                            objectName: "frozenFlash"
                            text: "Shop"
                        }
                    }
                    Labelled {
                        caption: "colorize, white (peak)"
                        ArtClip {
                            objectName: "frozenColorize"
                            className: "MCIconVIP"
                        }
                    }
                    Labelled {
                        caption: "flashAlpha (low)"
                        ButtonGreenSkin {
                            objectName: "frozenAlpha"
                            text: "Play"
                        }
                    }
                }
                Row {
                    spacing: 18
                    Labelled {
                        caption: "\"flash\" button: pulses when shown"
                        ButtonGreenSquareBigSkin {
                            objectName: "flash"
                            text: "Go"
                        }
                    }
                    Labelled {
                        caption: "flash, every 3 s"
                        ButtonOrangeBigSkin {
                            id: liveFlash
                            text: "Throw"
                        }
                    }
                    Labelled {
                        caption: "colorize, every 3 s"
                        ArtClip {
                            id: liveColorize
                            className: "MCChipIcon"
                        }
                    }
                    Labelled {
                        caption: "flashAlpha, every 4 s"
                        ButtonGreenSkin {
                            id: liveAlpha
                            text: "Play"
                        }
                    }
                }
                Timer {
                    interval: 3000
                    repeat: true
                    running: true
                    triggeredOnStart: true
                    onTriggered: {
                        Filters.flash(liveFlash, Filters.exposure(1.3), Filters.exposure(1), 2)
                        Filters.colorize(liveColorize, 5, "#FFFFFF", 0.5)
                    }
                }
                Timer {
                    interval: 4000
                    repeat: true
                    running: true
                    triggeredOnStart: true
                    onTriggered: Filters.flashAlpha(liveAlpha, 6, 0)
                }
            }

            Panel {
                title: "Widgets"
                Row {
                    spacing: 16
                    Labelled {
                        caption: "avatar"
                        GroupAvatar { source: "file://" + page.sourceDir + "/content/tidewarden/assets/pictures/guest_1.png" }
                    }
                    Labelled {
                        caption: "avatar, big"
                        GroupAvatar {
                            width: 96
                            height: 96
                            source: "file://" + page.sourceDir + "/content/tidewarden/assets/pictures/guest_2.png"
                        }
                    }
                    Labelled {
                        caption: "no picture"
                        GroupAvatar { source: "file:///nowhere/missing.png" }
                    }
                }
                Row {
                    spacing: 16
                    Labelled {
                        caption: "chips, counting"
                        Rectangle {
                            width: 150
                            height: 40
                            radius: 10
                            color: "#0B4F74"
                            border.color: "#123A56"
                            border.width: 2
                            LabelNumber {
                                id: chips
                                anchors.centerIn: parent
                            }
                            Timer {
                                property int step: 0
                                interval: 2600
                                repeat: true
                                running: true
                                triggeredOnStart: true
                                onTriggered: chips.text = String([12500, 18000, 9400][step++ % 3])
                            }
                        }
                    }
                    Labelled {
                        caption: "sound button"
                        GSoundsButton {}
                    }
                    Labelled {
                        caption: "stepper"
                        GroupPlusMinus {
                            dataProvider: [100, 500, 1000, 5000]
                            selectedIndex: 1
                        }
                    }
                }
                Row {
                    spacing: 16
                    Labelled {
                        caption: "stepper at its first value, no backdrop"
                        GroupPlusMinus {
                            dataProvider: [100, 500, 1000]
                            bgVisible: false
                        }
                    }
                    Labelled {
                        caption: "stepper with one value"
                        GroupPlusMinus { dataProvider: ["All in"] }
                    }
                }
            }
        }
        Row {
            spacing: 12
            Panel {
                title: "Check boxes: up, over, down, disabled, then the same selected"
                Grid {
                    columns: 4
                    columnSpacing: 12
                    rowSpacing: 12
                    Repeater {
                        model: ["up", "over", "down", "disabled",
                            "upAndSelected", "overAndSelected", "downAndSelected", "disabledAndSelected"]
                        CheckBoxSkin {
                            text: modelData
                            checked: modelData.endsWith("AndSelected")
                            enabled: !modelData.startsWith("disabled")
                            Component.onCompleted: state = modelData
                        }
                    }
                }
            }
            Panel {
                title: "Text inputs"
                Grid {
                    columns: 1
                    spacing: 10
                    Labelled {
                        caption: "normal"
                        TextInputForMobileSkin { text: "Captain Nemo" }
                    }
                    Labelled {
                        caption: "normalWithPrompt"
                        TextInputForMobileSkin { placeholderText: "Your name" }
                    }
                    Labelled {
                        caption: "disabled"
                        TextInputForMobileSkin {
                            text: "Captain Nemo"
                            enabled: false
                        }
                    }
                    Labelled {
                        caption: "disabledWithPrompt"
                        TextInputForMobileSkin {
                            placeholderText: "Your name"
                            enabled: false
                        }
                    }
                }
            }
        }
    }
}

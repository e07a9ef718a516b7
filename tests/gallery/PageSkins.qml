import QtQuick
import QtQuick.Templates as T
import Tidewarden

// Every skin of the UI kit in every view state.
Item {
    id: page
    property string sourceDir
    readonly property var buttonStates: ["up", "over", "down", "disabled"]
    readonly property var toggleStates: ["up", "over", "down", "disabled",
        "upAndSelected", "overAndSelected", "downAndSelected", "disabledAndSelected"]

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
    component StateRow: Row {
        property string name
        spacing: 10
        Caption {
            width: 150
            horizontalAlignment: Text.AlignLeft
            anchors.verticalCenter: parent.verticalCenter
            text: parent.name
        }
    }
    component Labelled: Column {
        property alias caption: captionText.text
        default property alias content: holder.data
        spacing: 2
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

        Row {
            spacing: 12
            Panel {
                title: "Label buttons: up, over, down, disabled"
                Repeater {
                    model: [["ButtonOrangeSkin", "Play"], ["ButtonOrangeBigSkin", "Play now"],
                        ["ButtonGreenSkin", "Join"], ["ButtonGreenBigSkin", "Create table"],
                        ["ButtonGreenSquareBigSkin", "Go"]]
                    StateRow {
                        id: labelRow
                        name: modelData[0]
                        property string label: modelData[1]
                        Repeater {
                            model: page.buttonStates
                            Loader {
                                source: Qt.resolvedUrl("qrc:/Tidewarden/qml/components/" + labelRow.name + ".qml")
                                onLoaded: {
                                    item.text = labelRow.label
                                    item.enabled = modelData !== "disabled"
                                    item.state = modelData
                                }
                            }
                        }
                    }
                }
            }
            Column {
                spacing: 12
                Panel {
                    title: "Icon buttons"
                    Repeater {
                        model: ["components/popups/ButtonClosePopUpSkin", "components/ButtonQuestionSkin",
                            "components/ButtonPlusSkin", "components/ButtonMinusSkin",
                            "components/ButtonMusicSkin", "components/ButtonSoundSkin", "components/ButtonMuteSkin"]
                        StateRow {
                            id: iconRow
                            name: modelData.split("/").pop()
                            property string file: modelData
                            Repeater {
                                model: page.buttonStates
                                Loader {
                                    source: "qrc:/Tidewarden/qml/" + iconRow.file + ".qml"
                                    onLoaded: {
                                        item.enabled = modelData !== "disabled"
                                        item.state = modelData
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        Panel {
            title: "Toggles and tabs: up, over, down, disabled, then the same selected"
            Repeater {
                model: [["components/ToggleButtonSoundSkin", ""], ["components/ToggleButtonFullScreenSkin", ""],
                    ["ToggleButtonGreenSkin", "Sound"], ["components/ButtonTabBar", "Chips"]]
                StateRow {
                    id: toggleRow
                    name: modelData[0].split("/").pop()
                    property string file: modelData[0]
                    property string label: modelData[1]
                    Repeater {
                        model: page.toggleStates
                        Loader {
                            source: "qrc:/Tidewarden/qml/" + toggleRow.file + ".qml"
                            onLoaded: {
                                item.text = toggleRow.label
                                item.checked = modelData.endsWith("AndSelected")
                                item.enabled = !modelData.startsWith("disabled")
                                if (item.background && item.background.hostComponent !== undefined)
                                    item.background.state = modelData
                                else
                                    item.state = modelData
                            }
                        }
                    }
                }
            }
            Row {
                spacing: 16
                Caption {
                    width: 150
                    horizontalAlignment: Text.AlignLeft
                    anchors.verticalCenter: parent.verticalCenter
                    text: "TabBarSkin"
                }
                TabBarSkin {
                    dataProvider: [{ label: "Chips" }, { label: "VIP", forVipOnly: true }, { label: "Gifts" }]
                }
                Labelled {
                    caption: "full screen on"
                    ArtClip { className: "MCButtonFullScreenSelected" }
                }
            }
        }

        Row {
            spacing: 12
            Panel {
                title: "Scroll bars"
                Row {
                    spacing: 22
                    Labelled {
                        caption: "normal"
                        VScrollBarSkins {
                            height: 150
                            size: 0.35
                            position: 0.3
                        }
                    }
                    Labelled {
                        caption: "inactive"
                        VScrollBarSkins {
                            height: 150
                            size: 1
                        }
                    }
                    Labelled {
                        caption: "disabled"
                        VScrollBarSkins {
                            height: 150
                            size: 0.5
                            position: 0.5
                            enabled: false
                        }
                    }
                    Labelled {
                        caption: "in a list"
                        Rectangle {
                            width: 170
                            height: 150
                            radius: 8
                            color: "#330B4F74"
                            ListView {
                                id: list
                                anchors.fill: parent
                                anchors.margins: 4
                                anchors.rightMargin: 22
                                clip: true
                                model: 20
                                delegate: KitLabel {
                                    text: "Table " + (index + 1)
                                    preset: "labelBlue"
                                    height: 24
                                }
                                T.ScrollBar.vertical: scroll
                            }
                            VScrollBarSkins {
                                id: scroll
                                x: parent.width - width - 3
                                y: 3
                                height: parent.height - 6
                            }
                        }
                    }
                }
            }
            Panel {
                title: "Check boxes and text inputs"
                Grid {
                    columns: 4
                    spacing: 10
                    Repeater {
                        model: page.toggleStates
                        CheckBoxSkin {
                            text: modelData
                            checked: modelData.endsWith("AndSelected")
                            enabled: !modelData.startsWith("disabled")
                            Component.onCompleted: state = modelData
                        }
                    }
                }
                Grid {
                    columns: 2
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

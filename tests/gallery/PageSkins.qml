import QtQuick
import QtQuick.Templates as T
import Tidewarden

// Every button, toggle, tab and scroll-bar skin of the UI kit in every view state.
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
        implicitWidth: Math.max(body.implicitWidth, heading.implicitWidth) + 24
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
        property real captionWidth: 186
        spacing: 10
        Caption {
            width: parent.captionWidth
            horizontalAlignment: Text.AlignLeft
            anchors.verticalCenter: parent.verticalCenter
            text: parent.name
        }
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
    // A skin from its QML file, shown in one view state.
    component SkinInState: Loader {
        property string file
        property string viewState
        property string label
        source: "qrc:/Tidewarden/qml/" + file + ".qml"
        onLoaded: {
            if (item.text !== undefined)
                item.text = label
            item.checked = viewState.endsWith("AndSelected")
            item.enabled = !viewState.startsWith("disabled")
            const skin = item.background && item.background.hostComponent !== undefined ? item.background : item
            skin.state = viewState
        }
    }

    Column {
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
                        SkinInState {
                            file: "components/" + labelRow.name
                            viewState: modelData
                            label: labelRow.label
                        }
                    }
                }
            }
        }

        Row {
            spacing: 12
            Panel {
                title: "Icon and sound buttons: up, over, down, disabled"
                Grid {
                    columns: 2
                    columnSpacing: 26
                    rowSpacing: 8
                    Repeater {
                        model: ["components/popups/ButtonClosePopUpSkin", "components/ButtonQuestionSkin",
                            "components/ButtonPlusSkin", "components/ButtonMinusSkin",
                            "components/ButtonMusicSkin", "components/ButtonSoundSkin", "components/ButtonMuteSkin"]
                        StateRow {
                            id: iconRow
                            name: modelData.split("/").pop()
                            captionWidth: 150
                            property string file: modelData
                            Repeater {
                                model: page.buttonStates
                                Item {
                                    width: 44
                                    height: 44
                                    SkinInState {
                                        anchors.centerIn: parent
                                        file: iconRow.file
                                        viewState: modelData
                                    }
                                }
                            }
                        }
                    }
                }
            }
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
                        caption: "scrolling a list"
                        Rectangle {
                            width: 170
                            height: 150
                            radius: 8
                            color: "#330B4F74"
                            ListView {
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
                        SkinInState {
                            file: toggleRow.file
                            viewState: modelData
                            label: toggleRow.label
                        }
                    }
                }
            }
            Row {
                spacing: 16
                Caption {
                    width: 186
                    horizontalAlignment: Text.AlignLeft
                    anchors.verticalCenter: parent.verticalCenter
                    text: "TabBarSkin"
                }
                TabBarSkin {
                    dataProvider: [{ label: "Chips" }, { label: "VIP", forVipOnly: true }, { label: "Gifts" }]
                }
                Labelled {
                    caption: "full-screen toggle in full screen"
                    ArtClip { className: "MCButtonFullScreenSelected" }
                }
            }
        }
    }
}

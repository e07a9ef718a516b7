pragma ComponentBehavior: Bound
import QtQuick
import Tidewarden

// The tops panel at the foot of the screen: a row of tabs (the lowered panel shows only them),
// the strip of the chosen top's rows with its paging buttons, the invite and close buttons, and
// above it all the chat of a duel.
Item {
    id: panel
    objectName: "groupTops"
    property GroupTopsBase controller

    width: 730
    height: 190
    y: controller ? controller.y : 513
    visible: controller ? controller.visible : false

    HoverHandler { onPointChanged: if (panel.controller) panel.controller.onPointerMove() }

    // Past the design area on both sides, so that wide windows show no edge.
    Rectangle {
        id: background
        x: -200
        y: 22
        width: parent.width + 400
        height: parent.height - 22
        color: "#1B6DA6"
        Rectangle { width: parent.width; height: parent.height; color: "#2F8FCB"; opacity: 0.35 }
    }
    // Clear of the client version's label in the lower left corner.
    ListView {
        id: listTops
        x: 62
        width: contentWidth
        height: 24
        orientation: ListView.Horizontal
        spacing: 2
        interactive: false
        model: STops.acTops
        delegate: ItemRendererListTops {
            id: tab
            selected: tab.modelData === STops.selectedTop
            onChosen: (index) => panel.controller.onChangeListTops(index)
        }
    }
    ChatToggleButtonSkin {
        id: buttonChat
        x: listTops.x + listTops.width + 8
        width: 84
        height: 24
        checkable: false
        visible: SGlobal.state === SGlobal.GAME && SChat.hasOpponent
        text: SLocals.texts.buttonChat
        checked: SChat.visible
        onClicked: panel.controller.onClickButtonChat()
    }
    ArtClip {
        id: tabBarLine
        x: -200
        y: 22
        width: parent.width + 400
        height: 4
        className: "MCTabBarLine"
    }
    ButtonScrollLeftSkin {
        id: buttonLeft
        x: 8
        y: 54
        onClicked: panel.controller.onClickButtonLeft()
    }
    Item {
        id: strip
        x: 38
        y: 36
        width: panel.controller ? panel.controller.cellPitch * panel.controller.cellsPerPage - 4 : 570
        height: 96
        clip: true
        layer.enabled: panel.controller !== null && panel.controller.blur > 0
        layer.effect: FilterChain { filters: panel.controller ? [panel.controller.listTopBlur] : [] }
        Row {
            id: listTopLayout
            x: panel.controller ? -panel.controller.scrollX : 0
            spacing: 4
            Repeater {
                id: listTop
                model: STops.selectedTop ? STops.selectedTop.acItems : null
                TopStripCell {
                    onCellClicked: (index) => panel.controller.onChangeListTop(index)
                }
            }
        }
    }
    ButtonScrollRightSkin {
        id: buttonRight
        x: strip.x + strip.width + 6
        y: 54
        onClicked: panel.controller.onClickButtonRight()
    }
    ButtonTopInviteSkin {
        id: buttonInvite
        x: buttonRight.x + buttonRight.width + 8
        y: 36
        skin: panel.controller ? panel.controller.buttonInviteSkin : null
        onClicked: panel.controller.onClickButtonInvite()
    }
    ButtonClosePopUpSkin {
        id: buttonClose
        x: parent.width - width - 4
        y: 0
        width: 22
        height: 22
        visible: panel.controller !== null && panel.controller.buttonCloseVisible
        onClicked: panel.controller.onClickButtonClose()
    }
    GroupChat {
        id: groupChat
        x: 362
        y: -height - 2
        visible: SChat.visible
        controller: panel.controller ? panel.controller.groupChat : null
    }
}

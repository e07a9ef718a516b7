import QtQuick
import QtQuick.Templates as T
import Tidewarden

// The tops panel's invite button: the face of an empty cell with the friend on show (another
// every 30 s) and the invitation. A disabled button looks like an idle one.
T.Button {
    id: control
    property ButtonTopInviteSkinBase skin

    implicitWidth: 78
    implicitHeight: 96
    state: SkinRules.buttonState(enabled, down, hovered)
    Component.onCompleted: if (skin) skin.onInitialize()

    SkinPicture { id: upPicture; anchors.fill: parent; className: "MCButtonTopInviteUp" }
    SkinPicture { id: overPicture; anchors.fill: parent; className: "MCButtonTopInviteOver" }
    GroupAvatar {
        id: image
        x: 19
        y: 6
        width: 40
        height: 40
        userInfo: control.skin ? control.skin.userInfo : null
        source: control.skin && control.skin.userInfo ? control.skin.userInfo.photo : ""
        visible: control.skin !== null && control.skin.userInfo !== null
    }
    ArtClip { x: 19; y: 6; width: 40; height: 40; className: "MCFacebookIcon"; visible: !image.visible; opacity: 0.85 }
    TopCellText {
        id: labelName
        y: 47
        text: control.skin && control.skin.userInfo ? control.skin.userInfo.name : ""
        font.pixelSize: 11
    }
    TopCellText {
        id: labelInviteFriend
        y: 62
        height: 30
        text: SLocals.texts.buttonInviteFriend
        color: "#FFE89A"
        font.pixelSize: 11
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        lineHeight: 0.9
        verticalAlignment: Text.AlignVCenter
    }

    states: [
        State {
            name: "up"
            PropertyChanges { target: upPicture; shown: true }
        },
        State {
            name: "over"
            PropertyChanges { target: overPicture; shown: true }
        },
        State {
            name: "down"
            PropertyChanges { target: upPicture; shown: true }
        },
        State {
            name: "disabled"
            PropertyChanges { target: upPicture; shown: true }
        }
    ]
}

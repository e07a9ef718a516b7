import QtQuick
import Tidewarden

// The sound button: the button of the current step of the sound cycle shows; under the pointer
// it previews the next step.
GSoundsButtonBase {
    id: root

    implicitWidth: 36
    implicitHeight: 36

    ButtonMusicSkin {
        id: buttonMusic
        objectName: "buttonMusic"
        visible: root.shownButton === objectName
        onClicked: root.clickMusic()
    }
    ButtonSoundSkin {
        id: buttonSound
        objectName: "buttonSound"
        visible: root.shownButton === objectName
        onClicked: root.clickSound()
    }
    ButtonMuteSkin {
        id: buttonMuted
        objectName: "buttonMuted"
        visible: root.shownButton === objectName
        onClicked: root.clickMuted()
    }
}

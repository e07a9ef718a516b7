import QtQuick
import Tidewarden

// The muted step of the sound button (everything off); it previews the music step.
KitSoundCycleSkin {
    stepPicture: "MCButtonMuted"
    nextPicture: "MCButtonMusicUp"
}

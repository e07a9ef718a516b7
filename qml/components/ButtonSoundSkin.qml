import QtQuick
import Tidewarden

// The sound step of the sound button (music off, sounds on); it previews the muted step.
KitSoundCycleSkin {
    stepPicture: "MCButtonSoundUp"
    nextPicture: "MCButtonMuted"
}

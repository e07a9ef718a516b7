import QtQuick
import Tidewarden

// The music step of the sound button (music and sounds on); it previews the sound step.
KitSoundCycleSkin {
    stepPicture: "MCButtonMusicUp"
    nextPicture: "MCButtonSoundUp"
}

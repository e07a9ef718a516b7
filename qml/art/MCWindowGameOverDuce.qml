import QtQuick
import Tidewarden

// The game-over window of a drawn game: a misty grey-blue sky with a steel ribbon and crossed anchors.
MovieClip {
    implicitWidth: 560
    implicitHeight: 430

    ArtSvg { picture: "result_window_duce" }
}

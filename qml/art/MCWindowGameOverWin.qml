import QtQuick
import Tidewarden

// The game-over window of a won game: a sunny sky with a gold ribbon and a star crest.
MovieClip {
    implicitWidth: 560
    implicitHeight: 430

    ArtSvg { picture: "result_window_win" }
}

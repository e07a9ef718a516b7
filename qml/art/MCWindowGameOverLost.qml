import QtQuick
import Tidewarden

// The game-over window of a lost game: a stormy sky with a dark red ribbon and a broken-mast crest.
MovieClip {
    implicitWidth: 560
    implicitHeight: 430

    ArtSvg { picture: "result_window_lost" }
}

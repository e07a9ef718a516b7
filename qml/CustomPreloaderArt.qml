import QtQuick
import Tidewarden

// The progress screen's art: the animation, placed and scaled as its controller says, with the
// controller's text in the animation's text field. It shows once its drawings are ready.
Item {
    id: artRoot
    property CustomPreloaderBase controller

    ArtClip {
        id: art
        className: artRoot.controller ? artRoot.controller.artClassName : ""
        visible: art.movieClip ? !art.movieClip.picturesLoading : false
        x: artRoot.controller ? artRoot.controller.artX : 0
        y: artRoot.controller ? artRoot.controller.artY : 0
        scale: artRoot.controller ? artRoot.controller.artScale : 1
        transformOrigin: Item.TopLeft
    }
    Binding {
        target: art.movieClip ? art.movieClip.getChildByName("text") : null
        property: "text"
        value: artRoot.controller ? artRoot.controller.text : ""
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Tidewarden

// The lobby's backdrop with its logo; the logo is blurred up and down while it drops in.
GroupLobbyBgBase {
    id: root

    width: 730
    height: 537

    Component {
        id: logoBlurEffect
        FilterChain { filters: [root.logoBlur] }
    }
    Binding {
        target: root.logoHolder
        property: "layer.effect"
        value: logoBlurEffect
        when: root.logoHolder !== null
    }
    Binding {
        target: root.logoHolder
        property: "layer.enabled"
        value: root.logoBlur.blurY > 0.5
        when: root.logoHolder !== null
    }
}

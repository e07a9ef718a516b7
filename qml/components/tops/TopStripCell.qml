import QtQuick
import Tidewarden

// One row of the tops strip, drawn by the cell class that its content and the selected top call
// for, chosen again whenever either changes.
Loader {
    id: cellLoader
    required property TopItem modelData
    required property int index
    signal cellClicked(int index)

    width: 78
    height: 96
    sourceComponent: {
        switch (chooser.className) {
        case "ItemRendererTopLucker": return luckerCell
        case "ItemRendererTopGiver": return giverCell
        case "ItemRendererTopELO": return eloCell
        case "ItemRendererTopPromo": return promoCell
        case "ItemRendererTop": return playerCell
        default: return inviteCell
        }
    }

    TopCellChooser { id: chooser; item: cellLoader.modelData }
    Binding { target: cellLoader.item; property: "item"; value: cellLoader.modelData; when: cellLoader.item !== null }
    Connections {
        target: cellLoader.item
        ignoreUnknownSignals: true
        function onClicked() { cellLoader.cellClicked(cellLoader.index) }
    }
    Component { id: playerCell; ItemRendererTop {} }
    Component { id: luckerCell; ItemRendererTopLucker {} }
    Component { id: giverCell; ItemRendererTopGiver {} }
    Component { id: eloCell; ItemRendererTopELO {} }
    Component { id: promoCell; ItemRendererTopPromo {} }
    Component { id: inviteCell; ItemRendererTopInvite {} }
}

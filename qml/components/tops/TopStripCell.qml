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
    Component { id: playerCell; ItemRendererTop { item: cellLoader.modelData; onClicked: cellLoader.cellClicked(cellLoader.index) } }
    Component { id: luckerCell; ItemRendererTopLucker { item: cellLoader.modelData; onClicked: cellLoader.cellClicked(cellLoader.index) } }
    Component { id: giverCell; ItemRendererTopGiver { item: cellLoader.modelData; onClicked: cellLoader.cellClicked(cellLoader.index) } }
    Component { id: eloCell; ItemRendererTopELO { item: cellLoader.modelData; onClicked: cellLoader.cellClicked(cellLoader.index) } }
    Component { id: promoCell; ItemRendererTopPromo { item: cellLoader.modelData; onClicked: cellLoader.cellClicked(cellLoader.index) } }
    Component { id: inviteCell; ItemRendererTopInvite { item: cellLoader.modelData; onClicked: cellLoader.cellClicked(cellLoader.index) } }
}

import QtQuick
import QtQuick.Templates as T
import Tidewarden

// A tab of a tab bar, drawn by ButtonTabBarSkin. It takes the hand cursor, and acts as a button
// for the pointer, only while it can be chosen: the tab already chosen and a disabled tab keep
// the plain pointer.
T.TabButton {
    id: control
    // The bar's item that this tab stands for, when the bar has a data provider.
    property var itemData
    // The tab bar skin that this tab belongs to.
    property Item outerDocument
    readonly property bool takesPointer: SkinRules.tabTakesPointer(enabled, checked)

    implicitWidth: implicitBackgroundWidth
    implicitHeight: implicitBackgroundHeight
    focusPolicy: takesPointer ? Qt.StrongFocus : Qt.NoFocus

    background: ButtonTabBarSkin { hostComponent: control; itemData: control.itemData }

    HoverHandler {
        cursorShape: control.takesPointer ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}

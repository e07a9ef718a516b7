import QtQuick

// A place without a prize: it draws nothing and takes no room.
Item {
    property var item
    property int place
    visible: false
    width: 0
    height: 0
}

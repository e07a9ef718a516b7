import QtQuick
import Tidewarden

// The lobby menu's backdrop.
GLobbyMenuBgBase {}

import QtQuick
import Tidewarden

// The visit bonus that the offer wall can earn; its button engages the offer wall.
VisitBonusView {}

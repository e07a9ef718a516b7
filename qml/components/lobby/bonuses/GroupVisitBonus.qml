import QtQuick
import Tidewarden

// The daily visit bonus that the server has granted; its button invites friends.
VisitBonusView {}

#pragma once

#include <QObject>

// The social login state; callers compare by order: below INITIALIZING the social layer has not been
// started, from LOGGED up the player is logged in.
namespace SocState {
Q_NAMESPACE
enum State {
    ERROR = -1,
    WAIT = 0,
    INITIALIZING = 1,
    INITIALIZED = 2,
    LOGGININ = 3,
    LOGGED = 4,
    UPDATING_USER_INFO = 5,
    UPDATED_USER_INFO = 6
};
Q_ENUM_NS(State)
}

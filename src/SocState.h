#pragma once

// The social login state; callers compare by order: below INITIALIZING the social layer has not been
// started, from LOGGED up the player is logged in.
namespace SocState {
constexpr int ERROR = -1;
constexpr int WAIT = 0;
constexpr int INITIALIZING = 1;
constexpr int INITIALIZED = 2;
constexpr int LOGGININ = 3;
constexpr int LOGGED = 4;
constexpr int UPDATING_USER_INFO = 5;
constexpr int UPDATED_USER_INFO = 6;
}

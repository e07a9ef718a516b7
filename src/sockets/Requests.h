#pragma once

#include <QStringList>

// One function per request that the client sends, grouped by area; each returns whether the
// request went to the transport.
namespace Requests {
// Social network: the player's friends who use the game, by their social ids.
bool updateSocialFriends(const QStringList& appFriendIds);
}

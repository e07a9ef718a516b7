#include "sockets/Requests.h"

#include "sockets/SSocketHTTP.h"
#include "sockets/ServerMethods.h"

#include <QJsonArray>

namespace Requests {

bool updateSocialFriends(const QStringList& appFriendIds)
{
    return SSocketHTTP::getInstance()->call(ServerMethods::updateSocialFriends, QJsonArray::fromStringList(appFriendIds));
}

}

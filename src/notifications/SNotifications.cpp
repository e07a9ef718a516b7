#include "notifications/SNotifications.h"

#include "sockets/SSocketHTTP.h"
#include "sockets/Requests.h"

SNotifications* SNotifications::getInstance()
{
    static SNotifications* instance = new SNotifications();
    return instance;
}

bool SNotifications::show(int id)
{
    if (_shown.contains(id)) {
        confirm(id);
        return false;
    }
    _shown.insert(id);
    return true;
}

void SNotifications::confirm(int id)
{
    if (_acknowledged.contains(id))
        return;
    // An acknowledgement that could not go out is tried again at the next show or confirm.
    if (Requests::notificationReceived(id))
        _acknowledged.insert(id);
}

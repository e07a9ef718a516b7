/*
 * Waits for the end of a challenge and withdraws it on closing, unless the server has already
 * ended it. Cancel, the keys, a server event and the player going offline all meet in
 * afterClose(), where _doNotCancelGameRequest decides.
 */
#include "components/lobby/duels/GroupDuelWaiting.h"

#include "global/Observable.h"
#include "sockets/Requests.h"
#include "sockets/SSocketHTTP.h"
#include "sockets/ServerMethods.h"
#include "sounds/SSounds.h"
#include "userinfo/UserInfoGorm.h"

GroupDuelWaiting::GroupDuelWaiting() : DuelBetPopUp("popUpDuelWaitingText")
{
}

void GroupDuelWaiting::setDoNotCancelGameRequest(bool value)
{
    setObservable(this, _doNotCancelGameRequest, value, &GroupDuelWaiting::doNotCancelGameRequestChanged);
}

void GroupDuelWaiting::addEventListeners()
{
    SSocketHTTP* socket = SSocketHTTP::getInstance();
    for (const QString& method : {ServerMethods::gameRequestRefused, ServerMethods::startGame})
        socket->addListener(method, this, [this](const SocketEvent&) { endedByServer(); });
    if (UserInfoGorm* player = userInfo())
        connect(player, &UserInfoGorm::onlineChanged, this, &GroupDuelWaiting::followOnline);
    // The player may already be offline, and then no signal would come, so the state is checked
    // once here.
    followOnline();
}

void GroupDuelWaiting::endedByServer()
{
    // The flag must be set before close(), which runs afterClose() and so reads it.
    setDoNotCancelGameRequest(true);
    close();
}

void GroupDuelWaiting::followOnline()
{
    if (!userInfo() || !userInfo()->online())
        close();
}

void GroupDuelWaiting::clickCancel()
{
    playSound(SSounds::clickCancel);
    close();
}

void GroupDuelWaiting::clickClose()
{
    clickCancel();
}

void GroupDuelWaiting::keyEnter()
{
    // Enter withdraws the challenge just as Cancel does; only the sound differs.
    playSound(SSounds::click);
    close();
}

void GroupDuelWaiting::keyEscape()
{
    clickCancel();
}

void GroupDuelWaiting::afterClose()
{
    if (userInfo())
        disconnect(userInfo(), &UserInfoGorm::onlineChanged, this, &GroupDuelWaiting::followOnline);
    if (!_doNotCancelGameRequest)
        Requests::cancelGameRequest();
}

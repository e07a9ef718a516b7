/*
 * Holds the account data the lobby shares and reacts to three server events. The constructor
 * subscribes to the socket, and the handlers then update the online count or open pop-ups. Purses
 * come in through putMoneyData, which takes them over. resetHalls drives the halls and tables
 * singletons, which keep their own state.
 */
#include "lobby/SLobby.h"

#include "components/CC.h"
#include "components/popups/SPopUps.h"
#include "connections/servers/MoneyData.h"
#include "global/JsonValues.h"
#include "global/Observable.h"
#include "lobby/SHalls.h"
#include "lobby/STables.h"
#include "locals/SLocals.h"
#include "sockets/SSocketHTTP.h"
#include "sockets/ServerMethods.h"
#include "tournament/STournament.h"
#include "userinfo/UserInfoGorm.h"

#include <QJSEngine>
#include <QQuickItem>

SLobby* SLobby::getInstance()
{
    static SLobby* instance = new SLobby();
    return instance;
}

SLobby* SLobby::create(QQmlEngine*, QJSEngine*)
{
    // QML would otherwise own the returned singleton and delete it with the engine, leaving the
    // static pointer in getInstance dangling.
    QJSEngine::setObjectOwnership(getInstance(), QJSEngine::CppOwnership);
    return getInstance();
}

SLobby::SLobby()
    : _userInfo(new UserInfoGorm(0, SLocals::getInstance()->text(QStringLiteral("guest")), {}, {}, this))
{
    SSocketHTTP* socket = SSocketHTTP::getInstance();
    socket->addListener(ServerMethods::auth, this, [this](const SocketEvent& e) { onAuth(e); });
    socket->addListener(ServerMethods::setOnlineUsers, this, [this](const SocketEvent& e) { onSetOnlineUsers(e); });
    socket->addListener(ServerMethods::notification, this, [this](const SocketEvent& e) { onNotification(e); });
}

void SLobby::putMoneyData(MoneyData* purse)
{
    // The lobby becomes the owner. A replaced purse is freed with deleteLater, so code still using
    // it in the current event can finish, and storing the same object again does not delete it.
    purse->setParent(this);
    MoneyData* old = _dMoney.value(purse->id());
    _dMoney.insert(purse->id(), purse);
    if (old && old != purse)
        old->deleteLater();
}

void SLobby::resetHalls()
{
    SHalls* halls = SHalls::getInstance();
    STables* tables = STables::getInstance();
    halls->clearHalls();
    tables->clearList();
    tables->setState(STables::NO);
    halls->setState(SHalls::NO);
    halls->setSelectedHall(nullptr);
    halls->setHallId(0);
}

void SLobby::showTournament()
{
    if (STournament::getInstance()->id() != 0 && CC::GroupTournament)
        SPopUps::getInstance()->push(CC::GroupTournament.create());
}

void SLobby::onAuth(const SocketEvent& event)
{
    if (event.hasError() || !event.result.isObject())
        return;
    const QJsonObject result = event.resultObject();
    // Both ids must be above 0: hall 3 with table 0 means in a hall but at no table, and opens
    // nothing.
    const bool atTable = JsonValues::toInt(result.value(QStringLiteral("hallId"))) > 0
                         && JsonValues::toInt(result.value(QStringLiteral("tableId"))) > 0;
    SPopUps* popUps = SPopUps::getInstance();
    if (atTable && CC::GroupRooms && !popUps->hasClass(CC::GroupRooms))
        popUps->push(CC::GroupRooms.create());
}

void SLobby::onSetOnlineUsers(const SocketEvent& event)
{
    const int count = JsonValues::toInt(event.params.toArray().at(0));
    setObservable(this, _playersOnline, count, &SLobby::playersOnlineChanged);
}

void SLobby::onNotification(const SocketEvent& event)
{
    const QString text = JsonValues::toText(event.params.toArray().at(0));
    // This text is a signal and not a notice for the player: STables listens for it too and goes
    // back to no table.
    if (text == TOURNAMENT_FINISHED)
        return;
    SPopUps* popUps = SPopUps::getInstance();
    auto* icon = qobject_cast<QQuickItem*>(CC::McIconError.create());
    popUps->dialog({.text = SLocals::getInstance()->getFromJSON(text).toString(), .imageLeft = icon, .inFront = true});
}

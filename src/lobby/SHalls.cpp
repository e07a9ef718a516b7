/*
 * Holds the halls sorted by bet and tracks which one the player is in. The hall id may be known
 * before the list: sign-in notes it, and the next list turns it into a selected hall. Entering
 * goes through a request whose answer sets the state, while leaving, duels and a sign-in without a
 * hall go through reset. A shortage of chips or VIP status swaps the rooms pop-up for an alert.
 */
#include "lobby/SHalls.h"

#include "components/CC.h"
#include "components/popups/SPopUps.h"
#include "connections/servers/HallData.h"
#include "global/JsonValues.h"
#include "global/Observable.h"
#include "global/SGlobal.h"
#include "lobby/SLobby.h"
#include "lobby/STables.h"
#include "logs/Guard.h"
#include "platform/Clock.h"
#include "sockets/SSocketHTTP.h"
#include "sockets/ServerMethods.h"
#include "sockets/Requests.h"

#include <QJSEngine>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Not-a-number would break the strict ordering that the sort needs, so such a bet counts as
// infinite: 500, not-a-number, 100 sorts as 100, 500, not-a-number.
double betOf(const QJsonValue& hall)
{
    const double bet = JsonValues::toNumber(hall.toObject().value(QStringLiteral("bet")));
    return std::isnan(bet) ? std::numeric_limits<double>::infinity() : bet;
}
}

SHalls* SHalls::getInstance()
{
    static SHalls* instance = new SHalls();
    return instance;
}

SHalls* SHalls::create(QQmlEngine*, QJSEngine*)
{
    QJSEngine::setObjectOwnership(getInstance(), QJSEngine::CppOwnership);
    return getInstance();
}

SHalls::SHalls() : _acHalls(new ObjectListModel(this)), _GroupRooms(CC::GroupRooms)
{
    SSocketHTTP* socket = SSocketHTTP::getInstance();
    socket->addListener(ServerMethods::auth, this, [this](const SocketEvent& e) { onAuth(e); });
    socket->addListener(ServerMethods::setHalls, this, [this](const SocketEvent& e) { onSetHalls(e); });
    socket->addListener(ServerMethods::enterHall, this, [this](const SocketEvent& e) { onEnterHall(e); });
    socket->addListener(ServerMethods::leaveHall, this, [this](const SocketEvent& e) { onLeft(e); });
    socket->addListener(ServerMethods::leaveTournament, this, [this](const SocketEvent& e) { onLeft(e); });
    // A duel challenge or acceptance takes the player out of any hall, refused or not.
    for (const QString& method : {ServerMethods::requestGame, ServerMethods::acceptGameRequest})
        socket->addListener(method, this, [this](const SocketEvent&) { reset(); });
    socket->addListener(ServerMethods::notification, this, [this](const SocketEvent& e) { onNotification(e); });
}

void SHalls::setState(State state)
{
    setObservable(this, _state, state, &SHalls::stateChanged);
}

void SHalls::setHallId(int hallId)
{
    setObservable(this, _hallId, hallId, &SHalls::hallIdChanged);
}

void SHalls::setSelectedHall(HallData* hall)
{
    if (_selectedHall == hall)
        return;
    _selectedHall = hall;
    emit selectedHallChanged();
}

HallData* SHalls::hallAt(int index) const
{
    return _acHalls->at<HallData>(index);
}

// Asks for the noted hall, or for the first and cheapest one if none is noted. The state stays NO
// until the answer comes. Id 0 means no hall and is not requested.
void SHalls::enterDefaltHall()
{
    if (_state != NO || _acHalls->count() == 0)
        return;
    if (_hallId <= 0)
        setHallId(hallAt(0)->id());
    if (_hallId != 0)
        Requests::enterHall(_hallId);
}

void SHalls::reset()
{
    // The table state goes first, so it is already NO when the hall's stateChanged is emitted. The
    // selected hall and id are cleared after that signal, and its listeners may still see the old
    // ones.
    STables::getInstance()->setState(STables::NO);
    setState(NO);
    setSelectedHall(nullptr);
    setHallId(0);
}

void SHalls::clearHalls()
{
    // The model forgets its items on clear, so they are copied first. Deletion is deferred because
    // the selected hall may still point at one of them until reset runs.
    const QList<QObject*> old = _acHalls->items();
    _acHalls->clear();
    for (QObject* hall : old)
        hall->deleteLater();
}

void SHalls::onAuth(const SocketEvent& event)
{
    if (event.hasError() || !event.hasResult || event.result.isNull() || event.result.isUndefined())
        return;
    const QJsonObject result = event.resultObject();
    if (event.result.isObject() && result.contains(QStringLiteral("hallId"))) {
        // The hall is noted by id only. onSetHalls later finds the matching object and selects it.
        setHallId(JsonValues::toInt(result.value(QStringLiteral("hallId"))));
        setState(ENTERED);
        return;
    }
    reset();
}

void SHalls::onSetHalls(const SocketEvent& event)
{
    // Must be read before reset, which sets the id to 0.
    const int notedHallId = _hallId;
    clearHalls();
    reset();
    // After an error the list stays empty and the player is in no hall.
    if (event.hasError())
        return;
    QJsonArray halls = event.params.toArray();
    QList<QJsonValue> sorted(halls.begin(), halls.end());
    // Halls with equal bets keep the server's order. Other code takes the first hall as the
    // cheapest.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QJsonValue& a, const QJsonValue& b) { return betOf(a) < betOf(b); });
    for (const QJsonValue& element : sorted) {
        const QJsonObject o = element.toObject();
        const QJsonValue bet = o.value(QStringLiteral("bet"));
        auto* hall = new HallData(JsonValues::toInt(o.value(QStringLiteral("id"))), JsonValues::toText(bet),
                                  JsonValues::toInt(bet), JsonValues::toBool(o.value(QStringLiteral("forVipOnly"))),
                                  JsonValues::toInt(o.value(QStringLiteral("timer"))), this);
        _acHalls->append(hall);
        // With 7 noted and halls 3 and 7 received, hall 7 is selected, the state becomes ENTERED
        // and the id ends at 0. If no hall matches, everything stays reset.
        if (notedHallId != 0 && notedHallId == hall->id()) {
            setSelectedHall(hall);
            setHallId(0);
            setState(ENTERED);
        }
    }
}

void SHalls::onEnterHall(const SocketEvent& event)
{
    if (event.hasError())
        onEnterHallError(event.errorCode());
    else if (JsonValues::toBool(event.result))
        onEnterHallSuccess(event);
}

void SHalls::onEnterHallError(int code)
{
    // Other errors are left alone, with the rooms pop-up still open.
    if (code != ERROR_NOT_ENOUGH_CHIPS && code != ERROR_VIP_ONLY)
        return;
    // The rooms pop-up that asked would otherwise ask again as soon as the alert is cancelled. It
    // leaves without its close action, which would give up the player's table and tournament.
    SPopUps* popUps = SPopUps::getInstance();
    popUps->removeByClass(_GroupRooms, false);
    const auto onCancel = [this] { reopenRooms(); };
    if (code == ERROR_NOT_ENOUGH_CHIPS)
        popUps->alertAndShop(onCancel);
    else
        popUps->alertVIPAndShop(onCancel);
}

void SHalls::reopenRooms()
{
    SPopUps* popUps = SPopUps::getInstance();
    // Nothing to do if the class slot is empty or a rooms pop-up is already open.
    if (!_GroupRooms || popUps->hasClass(_GroupRooms))
        return;
    QObject* rooms = _GroupRooms.create();
    // Set before the push, so that showing the rooms does not send the refused request again.
    rooms->setProperty(ENTER_ON_SHOW, false);
    popUps->push(rooms);
}

void SHalls::onEnterHallSuccess(const SocketEvent& event)
{
    // The hall id comes from the request's first parameter, since the result serves only as a yes
    // or no. Without the call it is 0, and the state is left as it was.
    const int id = event.call ? JsonValues::toInt(event.call->params.at(0)) : 0;
    setHallId(id);
    if (id <= 0)
        return;
    // Null if the list has no hall with this id; the state still becomes ENTERED, with no hall
    // selected.
    auto* hall = qobject_cast<HallData*>(SGlobal::getObjInArray(QVariant(id), _acHalls->items()));
    setState(ENTERED);
    setSelectedHall(hall);
    Timer::singleShot(POLL_AFTER_MS, this, [] { guarded("SHalls.pollAfterEnterHall", [] { SSocketHTTP::getInstance()->pingHTTP(); }); });
}

void SHalls::onLeft(const SocketEvent& event)
{
    // A refused leave keeps the player in the hall.
    if (!event.hasError())
        reset();
}

void SHalls::onNotification(const SocketEvent& event)
{
    // Only the state changes. The noted id is kept, and if it is above 0, enterDefaltHall asks for
    // that hall again.
    if (JsonValues::toText(event.params.toArray().at(0)) == SLobby::TOURNAMENT_FINISHED)
        setState(NO);
}

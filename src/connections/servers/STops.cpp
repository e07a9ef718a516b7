/*
 * Owns the leaderboards and sends each push to the right one. A push is an array with the top's id
 * first and its items after it: onSetTop splits it, then set or update finds or creates the top
 * and hands it the items. Whenever tops or the tournament change, updateTournamentPlaces works out
 * the five tournament places again. The selected top follows the lobby state, promos pushes and
 * removals, and falls back to the friends top.
 */
#include "connections/servers/STops.h"

#include "connections/servers/Top.h"
#include "global/JsonValues.h"
#include "global/SGlobal.h"
#include "platform/Random.h"
#include "sockets/SSocketHTTP.h"
#include "sockets/ServerMethods.h"
#include "TidewardenProfile.h"
#include "tournament/STournament.h"

#include <QJSEngine>
#include <stdexcept>

STops* STops::getInstance()
{
    static STops* instance = new STops();
    return instance;
}

STops* STops::create(QQmlEngine*, QJSEngine*)
{
    QJSEngine::setObjectOwnership(getInstance(), QJSEngine::CppOwnership);
    return getInstance();
}

STops::STops() : _acTops(new ObjectListModel(this))
{
    // Pushed before any listener exists, so it takes the first position and there is a top to
    // select from the start.
    setSelectedTop(push(FRIENDS_TOP_ID, LENGTH, true));
    connect(STournament::getInstance(), &STournament::idChanged, this, &STops::updateTournamentPlaces);
    updateTournamentPlaces();
    SSocketHTTP* socket = SSocketHTTP::getInstance();
    socket->addListener(ServerMethods::setTop, this, [this](const SocketEvent& e) { onSetTop(e, false); });
    socket->addListener(ServerMethods::updateTop, this, [this](const SocketEvent& e) { onSetTop(e, true); });
    // On mobile no promos top is created from a push, and onGlobalState does not select one there
    // either.
    if (!TidewardenProfile::getInstance()->isMobile())
        socket->addListener(ServerMethods::setPromos, this, [this](const SocketEvent&) { onSetPromos(); });
    connect(SGlobal::getInstance(), &SGlobal::stateChanged, this, &STops::onGlobalState);
    // The signal reports only later changes, so the present state is applied once by hand.
    onGlobalState();
}

Top* STops::getTop(int id) const
{
    for (QObject* item : _acTops->items()) {
        auto* top = static_cast<Top*>(item);
        if (top->id() == id)
            return top;
    }
    return nullptr;
}

Top* STops::friendsTop() const
{
    return getTop(FRIENDS_TOP_ID);
}

// An existing top is returned as it is: length and placesUnset count only when the top is created.
Top* STops::push(int id, int length, bool placesUnset)
{
    Top* top = getTop(id);
    if (!top) {
        top = new Top(id, length, placesUnset, this);
        _acTops->append(top);
    }
    updateTournamentPlaces();
    return top;
}

void STops::remove(int id)
{
    Top* top = getTop(id);
    if (top && id == FRIENDS_TOP_ID) {
        top->reset();
    } else if (top) {
        // The selection moves away before the top goes. The QPointer would turn null by itself on
        // deletion, but without emitting selectedTopChanged.
        if (_selectedTop == top)
            setSelectedTop(friendsTop());
        _acTops->removeAt(_acTops->indexOf(top));
        top->deleteLater();
    }
    // The top is out of the list by now, so if it was the current tournament's, the five places
    // become null here.
    updateTournamentPlaces();
}

bool STops::isStored(int id) const
{
    return TidewardenProfile::getInstance()->isEnabledTopId(id);
}

void STops::set(int id, const QJsonArray& items)
{
    // Checked before push, which would otherwise create a top for an id that is not kept.
    if (!isStored(id))
        return;
    push(id)->set(items);
    updateTournamentPlaces();
}

void STops::update(int id, const QJsonArray& items)
{
    if (!isStored(id))
        return;
    push(id)->update(items);
    updateTournamentPlaces();
}

void STops::setSelectedTop(Top* top)
{
    if (_selectedTop == top)
        return;
    _selectedTop = top;
    emit selectedTopChanged();
}

TopItem* STops::topItemTournament(int place) const
{
    // Places count from 1 and the array from 0; a place outside 1 to 5 gives null instead of
    // reading past the array.
    return place >= 1 && place <= TOURNAMENT_PLACES ? _topItemTournament[place - 1].data() : nullptr;
}

void STops::setTopItemTournament(int place, TopItem* item)
{
    // Each place has its own signal, listed in place order, so entry 0 belongs to place 1. The
    // order must match the properties. The place must be 1 to 5, as it is not checked here.
    static constexpr void (STops::*changed[TOURNAMENT_PLACES])() = {
        &STops::topItemTournament1Changed, &STops::topItemTournament2Changed, &STops::topItemTournament3Changed,
        &STops::topItemTournament4Changed, &STops::topItemTournament5Changed};
    if (_topItemTournament[place - 1] == item)
        return;
    _topItemTournament[place - 1] = item;
    emit(this->*changed[place - 1])();
}

void STops::updateTournamentPlaces()
{
    STournament* tournament = STournament::getInstance();
    // Id 0 is also a top of its own, the one named by labelTopAll, so without this test it would
    // be read as the tournament's.
    if (tournament->id() == 0)
        return;
    Top* top = getTop(tournament->id());
    if (top) {
        tournament->updateTop();
        // The top itself listens for a new tournament name but not for a new tournament id, so its
        // name is brought up to date here.
        top->updateName();
    }
    for (int place = 1; place <= TOURNAMENT_PLACES; ++place) {
        TopItem* item = top ? top->getItemByPlace(place) : nullptr;
        // A slot without a user or with a score of 0 or less counts as empty, so its place is
        // null.
        setTopItemTournament(place, item && item->userInfo() && item->money() > 0 ? item : nullptr);
    }
}

// A push without its top id changes nothing.
void STops::onSetTop(const SocketEvent& event, bool update)
{
    const QJsonArray params = event.params.toArray();
    if (params.isEmpty()) {
        throw std::invalid_argument(update ? "SServer1.onUpdateTop; ar.length < 1" : "SServer1.onSetTop; ar.length < 1");
    }
    // Both checks come before any change, so a malformed push leaves the tops untouched.
    if (!params.first().isDouble())
        throw std::invalid_argument(update ? "SServer1.onUpdateTop; !topId" : "SServer1.onSetTop; !topId");
    const int id = JsonValues::toInt(params.first());
    QJsonArray items = params;
    items.removeFirst();
    // An id alone removes the top: [5] drops top 5, while [5, a, b] passes a and b to it.
    if (params.size() == 1)
        remove(id);
    else if (update)
        this->update(id, items);
    else
        set(id, items);
}

void STops::onSetPromos()
{
    Top* promos = push(PROMOS_TOP_ID);
    promos->updatePromos();
    // The draw decides: 0.3 selects the promos top, 0.7 leaves the selection as it is.
    if (Random::get()->unit() < SELECT_PROMOS_BELOW)
        setSelectedTop(promos);
}

void STops::onGlobalState()
{
    if (SGlobal::getInstance()->state() != SGlobal::LOBBY)
        return;
    Top* promos = getTop(PROMOS_TOP_ID);
    const bool mobile = TidewardenProfile::getInstance()->isMobile();
    // Returning to the lobby discards the earlier choice: promos if that top exists and the device
    // is not mobile, otherwise friends.
    setSelectedTop(!mobile && promos ? promos : friendsTop());
}

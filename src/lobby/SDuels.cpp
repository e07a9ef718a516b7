/*
 * Turns duel messages into pop-ups, toasts or automatic refusals, depending on what the player is
 * doing. Incoming pushes carry the challenger in their params, while failed requests recover the
 * other player from the data kept with the call; both become a Challenge. Showing a duel pop-up, a
 * successful acceptance or a cancellation restarts one shared timer, whose end removes the refusal
 * pop-up.
 */
#include "lobby/SDuels.h"

#include "components/CC.h"
#include "components/popups/SPopUps.h"
#include "global/JsonValues.h"
#include "global/SGlobal.h"
#include "lobby/STables.h"
#include "locals/SLocals.h"
#include "logs/Guard.h"
#include "logs/SLogs.h"
#include "platform/Clock.h"
#include "popupsSmall/SPopUpsSmall2.h"
#include "sockets/Requests.h"
#include "sockets/SSocketHTTP.h"
#include "sockets/ServerMethods.h"
#include "sockets/SocketEvent.h"
#include "userinfo/UserInfoGorm.h"

#include <QJSEngine>
#include <QJsonArray>

namespace {
// The record has no parent yet; the caller must give it one or delete it.
UserInfoGorm* newRecord(double uid, const QString& name, const QString& avatarUrl)
{
    auto* record = new UserInfoGorm(uid, name, avatarUrl, QString());
    record->setOnline(true);
    return record;
}

// Takes over the record: the pop-up becomes its parent and deletes it along with itself, and if
// the slot creates nothing the record is deleted here. The properties are set before the push so
// that the pop-up has its data when it is shown.
void pushPopUp(const CCSlot& slot, UserInfoGorm* record, int bet)
{
    QObject* popUp = slot.create();
    if (!popUp) {
        delete record;
        return;
    }
    record->setParent(popUp);
    popUp->setProperty("userInfo", QVariant::fromValue(record));
    popUp->setProperty("bet", bet);
    SPopUps::getInstance()->push(popUp);
}
}

SDuels* SDuels::getInstance()
{
    static SDuels* instance = new SDuels();
    return instance;
}

SDuels* SDuels::create(QQmlEngine*, QJSEngine*)
{
    QJSEngine::setObjectOwnership(getInstance(), QJSEngine::CppOwnership);
    return getInstance();
}

SDuels::SDuels() : _sweep(new Timer(this))
{
    // Single-shot, so one start leads to one sweep.
    _sweep->setSingleShot(true);
    _sweep->setInterval(SWEEP_AFTER_MS);
    connect(_sweep, &Timer::timeout, this, [this] { guarded("SDuels.sweep", [this] { sweep(); }); });
    SSocketHTTP* socket = SSocketHTTP::getInstance();
    socket->addListener(ServerMethods::requestGame, this, [this](const SocketEvent& e) { onRequestGame(e); });
    socket->addListener(ServerMethods::gameRequested, this, [this](const SocketEvent& e) { onGameRequested(e); });
    socket->addListener(ServerMethods::acceptGameRequest, this, [this](const SocketEvent& e) { onAcceptGameRequest(e); });
    socket->addListener(ServerMethods::gameRequestRefused, this, [this](const SocketEvent& e) { onGameRequestRefused(e); });
    socket->addListener(ServerMethods::gameRequestCanceled, this, [this](const SocketEvent& e) { onGameRequestCanceled(e); });
}

bool SDuels::isSweepPending() const
{
    return _sweep->isActive();
}

bool SDuels::noticeGuard()
{
    return SGlobal::getInstance()->state() != SGlobal::GAME && STables::getInstance()->state() == STables::NO
           && !CC::GroupTournament.isInstance(SPopUps::getInstance()->selectedItem());
}

// Reads the fields by position: [42, "Ann", "a.png", 500] becomes uid 42, name "Ann", avatarUrl
// "a.png" and bet 500. A position past the end yields an undefined value, not an invalid access.
SDuels::Challenge SDuels::challengeOf(const QJsonValue& params)
{
    const QJsonArray p = params.toArray();
    return {JsonValues::toNumber(p.at(0)), JsonValues::toText(p.at(1)), JsonValues::toText(p.at(2)),
            JsonValues::toInt(p.at(3))};
}

// The other player as the request's client-side data kept it.
SDuels::Challenge SDuels::challengeOfCall(const SocketEvent& event, int bet)
{
    const QJsonObject player = event.call->customParams.toJsonObject();
    return {JsonValues::toNumber(player.value(QStringLiteral("id"))),
            JsonValues::toText(player.value(QStringLiteral("name"))),
            JsonValues::toText(player.value(QStringLiteral("avatarUrl"))), bet};
}

// Only a failed challenge matters here. The other player comes from the call's custom data and the
// bet from its second parameter, so an answer without its call is skipped.
void SDuels::onRequestGame(const SocketEvent& event)
{
    if (!event.hasError() || !event.call || !noticeGuard())
        return;
    showRefusal(challengeOfCall(event, JsonValues::toInt(event.call->params.at(1))));
}

// A push without its challenger cannot be answered; it is logged and left alone.
void SDuels::onGameRequested(const SocketEvent& event)
{
    if (!event.params.isArray() || event.params.toArray().isEmpty()) {
        SLogs::getInstance()->log(QStringLiteral("SDuels.onGameRequested; !event.params"), LogLevel::ERROR);
        return;
    }
    const Challenge challenge = challengeOf(event.params);
    // The order of the tests matters. In a game the refusal is silent; at a table or in the
    // tournament window it is sent and a toast still tells who called. With some other pop-up open
    // no refusal is sent, so the challenge waits behind its toast. Otherwise the request opens at
    // once.
    if (SGlobal::getInstance()->state() == SGlobal::GAME) {
        Requests::refuseGameRequest(challenge.uid);
    } else if (STables::getInstance()->state() != STables::NO
               || CC::GroupTournament.isInstance(SPopUps::getInstance()->selectedItem())) {
        Requests::refuseGameRequest(challenge.uid);
        showToast(challenge);
    } else if (SPopUps::getInstance()->length() > 0) {
        showToast(challenge);
    } else {
        openRequest(challenge);
    }
}

void SDuels::showToast(const Challenge& challenge)
{
    SPopUpsSmall2* toasts = SPopUpsSmall2::getInstance();
    // Clears earlier toasts first, so that a new challenge replaces the last one.
    toasts->removeAll();
    // A temporary record, built only to get the photo from the challenger's data.
    const QString photo = UserInfoGorm(challenge.uid, challenge.name, challenge.avatarUrl, QString()).photo();
    toasts->small(photo, SLocals::getInstance()->shortNumber(challenge.bet, true),
                  [this, challenge] {
                      // Runs on a later click, which is why the challenge is captured by value.
                      // Open pop-ups are removed before the request is pushed.
                      SPopUps::getInstance()->removeAll(true);
                      openRequest(challenge);
                  },
                  DUEL_CALL, 0);
}

void SDuels::openRequest(const Challenge& challenge)
{
    restartSweep();
    pushPopUp(CC::GroupDuelRequest, newRecord(challenge.uid, challenge.name, challenge.avatarUrl), challenge.bet);
}

void SDuels::showRefusal(const Challenge& challenge)
{
    restartSweep();
    pushPopUp(CC::GroupDuelRefuse, newRecord(challenge.uid, challenge.name, challenge.avatarUrl), challenge.bet);
}

void SDuels::onAcceptGameRequest(const SocketEvent& event)
{
    if (!event.hasError()) {
        restartSweep();
        return;
    }
    const int code = event.errorCode();
    // For these two codes the request pop-up gives way to a refusal naming the challenger, with
    // bet 0 because no bet is read from the call. Without the call there is nobody to name, so the
    // general alert is used, as for other errors.
    if ((code == ERROR_CHALLENGE_GONE || code == ERROR_CHALLENGER_BUSY) && event.call) {
        SPopUps::getInstance()->removeByClass(CC::GroupDuelRequest);
        showRefusal(challengeOfCall(event, 0));
    } else {
        SPopUps::getInstance()->alertAndShop();
    }
}

void SDuels::onGameRequestRefused(const SocketEvent& event)
{
    // A refusal that arrives in a game, at a table or over the tournament window is dropped
    // without a pop-up.
    if (noticeGuard())
        showRefusal(challengeOf(event.params));
}

// Closes nothing at once; it only restarts the sweep.
void SDuels::onGameRequestCanceled(const SocketEvent&)
{
    restartSweep();
}

void SDuels::restartSweep()
{
    _sweep->start();
}

// Removes refusals only. A request pop-up stays until something else closes it.
void SDuels::sweep()
{
    SPopUps::getInstance()->removeByClass(CC::GroupDuelRefuse);
}

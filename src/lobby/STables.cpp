/*
 * Keeps the player's table state and rebuilds the tables list from server events. Except in
 * clearList, a rebuild starts from actionRows, which reads the current state, and ends in setRows,
 * which hands over the rows and frees the dropped player records. A state change alone does not
 * rebuild the list, so a handler that needs fresh action rows sets the state first. Refused create
 * and join requests meet in onTableError.
 */
#include "lobby/STables.h"

#include "ISoc.h"
#include "components/CC.h"
#include "components/popups/SPopUps.h"
#include "global/JsonValues.h"
#include "global/Observable.h"
#include "global/ObjectListModel.h"
#include "global/SSocials.h"
#include "lobby/SHalls.h"
#include "lobby/SLobby.h"
#include "locals/SLocals.h"
#include "logs/Guard.h"
#include "platform/Clock.h"
#include "sockets/SSocketHTTP.h"
#include "sockets/ServerMethods.h"
#include "sounds/SSounds.h"
#include "tournament/STournament.h"
#include "userinfo/UserInfoGorm.h"

#include <QJSEngine>
#include <QQuickItem>

STables* STables::getInstance()
{
    static STables* instance = new STables();
    return instance;
}

STables* STables::create(QQmlEngine*, QJSEngine*)
{
    QJSEngine::setObjectOwnership(getInstance(), QJSEngine::CppOwnership);
    return getInstance();
}

STables::STables() : _acTables(new TableRowList(this))
{
    SSocketHTTP* socket = SSocketHTTP::getInstance();
    socket->addListener(ServerMethods::auth, this, [this](const SocketEvent& e) { onAuth(e); });
    socket->addListener(ServerMethods::enterHall, this, [this](const SocketEvent& e) { onEnterHall(e); });
    socket->addListener(ServerMethods::setTables, this, [this](const SocketEvent& e) { onSetTables(e); });
    socket->addListener(ServerMethods::createTable, this, [this](const SocketEvent& e) { onCreateTable(e); });
    socket->addListener(ServerMethods::leaveTable, this, [this](const SocketEvent& e) { onLeaveTable(e); });
    socket->addListener(ServerMethods::joinTable, this, [this](const SocketEvent& e) { onJoinTable(e); });
    socket->addListener(ServerMethods::notification, this, [this](const SocketEvent& e) { onNotification(e); });
    // The state is already NO here, so the first list includes the "create" row.
    resetList();
}

void STables::setState(State state)
{
    setObservable(this, _state, state, &STables::stateChanged);
}

void STables::resetList()
{
    setRows(actionRows());
}

void STables::clearList()
{
    setRows({});
}

QVariantList STables::actionRows() const
{
    QVariantList rows;
    if (SSocials::getInstance()->arInvitableFriendsUserInfo()->count() > 0)
        rows.append(INVITE_FRIEND);
    if (_state == NO)
        rows.append(CREATE);
    return rows;
}

// Replaces the list and frees the records that left it. When [create, A, B] becomes [create, B],
// only A is deleted; text rows give a null pointer and are passed over.
void STables::setRows(const QVariantList& rows)
{
    const QVariantList old = _acTables->allRows();
    // The list disconnects from its old records during this call, so they must stay alive until it
    // returns; the copy taken above keeps them reachable for the loop below.
    _acTables->setRows(rows);
    for (const QVariant& row : old) {
        QObject* player = row.value<QObject*>();
        if (player && !rows.contains(row))
            player->deleteLater();
    }
}

void STables::onAuth(const SocketEvent& event)
{
    // A reply with "game" set leaves the table state and id as they are. Otherwise the player is
    // put at no table, with -1 as the table id.
    if (event.hasError() || JsonValues::toBool(event.resultObject().value(QStringLiteral("game"))))
        return;
    SLobby::getInstance()->userInfo()->setTableId(-1);
    setState(NO);
}

void STables::onEnterHall(const SocketEvent& event)
{
    if (!event.hasError())
        resetList();
}

void STables::onSetTables(const SocketEvent& event)
{
    if (event.hasError())
        return;
    QVariantList rows = actionRows();
    for (const QJsonValue& element : event.params.toArray()) {
        // Without this check toObject would turn a null entry into an empty object, and so into a
        // player record without data.
        if (element.isNull() || element.isUndefined())
            continue;
        const QJsonObject o = element.toObject();
        UserInfoGorm* player = UserInfoGorm::getNew(o, this);
        player->setTableId(JsonValues::toInt(o.value(QStringLiteral("id"))));
        player->setVip(JsonValues::toBool(o.value(QStringLiteral("vip"))));
        // Stored as QObject*, the type setRows and TableRowList ask for when they read a row back.
        rows.append(QVariant::fromValue<QObject*>(player));
    }
    setRows(rows);
}

void STables::onCreateTable(const SocketEvent& event)
{
    if (event.hasError()) {
        onTableError(event.errorCode(), true);
        return;
    }
    setState(CREATED);
    SLobby::getInstance()->userInfo()->setTableId(JsonValues::toInt(event.result));
    pollSoon(this);
    SSounds::getInstance()->play(SSounds::createTable);
}

void STables::onJoinTable(const SocketEvent& event)
{
    if (event.hasError()) {
        onTableError(event.errorCode(), false);
        return;
    }
    SLobby::getInstance()->userInfo()->setTableId(JsonValues::toInt(event.result));
    setState(JOINED);
}

// ERROR_NOT_IN_HALL resets the halls and asks for the default hall again, ERROR_NOT_ENOUGH_CHIPS
// leads to the pop-ups below, and other codes are ignored. The flag is true for a refused creation
// and false for a refused join.
void STables::onTableError(int code, bool reopenRoomsOnCancel)
{
    if (code == ERROR_NOT_IN_HALL) {
        SHalls::getInstance()->reset();
        SHalls::getInstance()->enterDefaltHall();
        return;
    }
    if (code != ERROR_NOT_ENOUGH_CHIPS)
        return;
    SPopUps* popUps = SPopUps::getInstance();
    // Closing the rooms gives up a created table and leaves an entered tournament.
    popUps->removeByClass(CC::GroupRooms);
    if (STournament::getInstance()->entered()) {
        popUps->dialog({.text = SLocals::getInstance()->text(QStringLiteral("popUpNotEnoughtMoneyTournament")),
                        .title = SLocals::getInstance()->text(QStringLiteral("popUpAlertTitle")),
                        .imageLeft = qobject_cast<QQuickItem*>(CC::MCIconMoney.create())});
        return;
    }
    if (!reopenRoomsOnCancel) {
        popUps->alertAndShop();
        return;
    }
    // The rooms were removed above, so this callback brings them back, unless they have been
    // reopened in the meantime.
    popUps->alertAndShop([] {
        SPopUps* popUps = SPopUps::getInstance();
        if (CC::GroupRooms && !popUps->hasClass(CC::GroupRooms))
            popUps->push(CC::GroupRooms.create());
    });
}

void STables::onLeaveTable(const SocketEvent& event)
{
    if (event.hasError())
        return;
    // Must come before resetList, because actionRows offers "create" only while the state is NO.
    setState(NO);
    SLobby::getInstance()->userInfo()->setTableId(-1);
    resetList();
    pollSoon(this);
}

void STables::onNotification(const SocketEvent& event)
{
    if (JsonValues::toText(event.params.toArray().at(0)) == SLobby::TOURNAMENT_FINISHED)
        setState(NO);
}

// Sends a single ping after POLL_AFTER_MS, one second; it does not repeat.
void STables::pollSoon(QObject* context)
{
    Timer::singleShot(POLL_AFTER_MS, context, [] { guarded("STables.pollSoon", [] { SSocketHTTP::getInstance()->pingHTTP(); }); });
}

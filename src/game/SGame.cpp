/*
 * Holds the state of the current game and changes it on server messages, ahead of listeners with
 * lower priority, which then find it up to date. A start or a restore fills in the players and
 * flags, shots rewrite cells and move the turn, and results become pop-ups. The turn is given by
 * user id to setTurnPositionUID(), which finds the player's record; updateTurnValues() derives
 * turnPosition and selfTurn from that record. So the players must be set before the turn. Records
 * made here are children of the model and are deleted once none of its fields holds them.
 */
#include "game/SGame.h"

#include "components/popups/SPopUps.h"
#include "components/CC.h"
#include "components/popups/GroupPopUp.h"
#include "game/SSingleGame.h"
#include "lobby/SHalls.h"
#include "locals/SLocals.h"
#include "platform/art/ArtLibrary.h"
#include "game/IGameResult.h"
#include "game/SChat.h"
#include "global/JsonValues.h"
#include "global/Observable.h"
#include "global/SGlobal.h"
#include "lobby/SLobby.h"
#include "logs/SLogs.h"
#include "notifications/SNotifications.h"
#include "sockets/SSocketHTTP.h"
#include "sockets/ServerMethods.h"
#include "sounds/SSounds.h"
#include "TidewardenProfile.h"
#include "userinfo/UserInfoGorm.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJSEngine>
#include <cmath>

namespace {
// Writes a server value into a log line. QJsonDocument takes only arrays and objects, so plain
// values go through toText() instead.
QString compact(const QJsonValue& value)
{
    if (value.isArray())
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    if (value.isObject())
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    return JsonValues::toText(value);
}
}

// Reads a board as a whole or not at all: the value must be an array of exactly Cells::COUNT
// numbers. One text or null among them refuses the whole board, so a half-read field never reaches
// Cells.
std::optional<Cells::Codes> SGame::readField(const QJsonValue& field)
{
    const QJsonArray codes = field.toArray();
    if (!field.isArray() || codes.size() != Cells::COUNT)
        return std::nullopt;
    Cells::Codes result{};
    for (int index = 0; index < Cells::COUNT; ++index) {
        if (!codes.at(index).isDouble())
            return std::nullopt;
        result[size_t(index)] = JsonValues::toInt(codes.at(index));
    }
    return result;
}

SGame* SGame::getInstance()
{
    static SGame* instance = new SGame();
    return instance;
}

SGame* SGame::create(QQmlEngine*, QJSEngine*)
{
    QJSEngine::setObjectOwnership(getInstance(), QJSEngine::CppOwnership);
    return getInstance();
}

// The cell index in the first parameter, or none. It has to be a whole number from 0 to
// Cells::COUNT - 1: 12 passes, while 12.5, -1, Cells::COUNT and the text "12" are refused. An
// empty parameter list gives an undefined value and is refused as well.
std::optional<int> SGame::shotIndex(const QJsonValue& params)
{
    const QJsonValue first = params.toArray().at(0);
    const double index = first.toDouble(-1);
    if (!first.isDouble() || index != std::trunc(index) || index < 0 || index >= Cells::COUNT)
        return std::nullopt;
    return int(index);
}

SGame::SGame()
{
    registerListeners();
    // There are no players yet, so this settles turnPosition at NOBODY and derives selfTurn by the
    // same rule as later.
    updateTurnValues();
}

void SGame::registerListeners()
{
    // Right after the connection's own handlers, before every other listener of both.
    constexpr int afterConnection = SSocketHTTP::HIGHEST_PRIORITY - 1;
    constexpr int first = SSocketHTTP::HIGHEST_PRIORITY;
    SSocketHTTP* socket = SSocketHTTP::getInstance();
    socket->addListener(ServerMethods::auth, this, [this](const SocketEvent& event) {
        // Restored first, so that the log of the authentication carries the fields of the restored
        // game and not those the model held before.
        restore(event);
        writeGameFields(SLogs::getInstance()->authLog());
    }, afterConnection);
    connect(socket, &SSocketHTTP::closed, this, [this] { writeGameFields(SLogs::getInstance()->closeLog()); });
    socket->addListener(ServerMethods::startGame, this, [this](const SocketEvent& event) { onStartGame(event); }, first);
    socket->addListener(ServerMethods::deployShips, this, [this](const SocketEvent&) { onDeployShips(); }, first);
    socket->addListener(ServerMethods::opponentDeployFinished, this,
                        [this](const SocketEvent&) { onOpponentDeployFinished(); }, first);
    socket->addListener(ServerMethods::fire, this, [this](const SocketEvent& event) { onFire(event); }, first);
    socket->addListener(ServerMethods::opponentFire, this, [this](const SocketEvent& event) { onOpponentFire(event); }, first);
    socket->addListener(ServerMethods::startTournamentGame, this, [this](const SocketEvent&) { setState(0); }, first);
    socket->addListener(ServerMethods::gameResult, this, [this](const SocketEvent& event) { onGameResult(event); }, first);
    socket->addListener(ServerMethods::startSingleGame, this,
                        [this](const SocketEvent& event) { onStartSingleGame(event); }, first);
    socket->addListener(ServerMethods::letsContinueSingleGame, this,
                        [this](const SocketEvent& event) { onLetsContinueSingleGame(event); }, first);
    socket->addListener(ServerMethods::continueSingleGame, this,
                        [this](const SocketEvent& event) { onContinueSingleGame(event); }, first);
    socket->addListener(ServerMethods::singleGameResult, this,
                        [this](const SocketEvent& event) { onSingleGameResult(event); }, first);
}

void SGame::onStartGame(const SocketEvent& event)
{
    // These resets stand before the error check: even a failed start ends the placement and state
    // of the game before it.
    setDeployFinished(false);
    setOpponentDeployFinished(false);
    setState(0);
    if (event.hasError())
        return;
    const QJsonObject game = event.params.toArray().at(0).toObject();
    const QJsonArray players = game.value(QStringLiteral("players")).toArray();
    setSingle(false);
    setTraining(false);
    setId(JsonValues::toInt(game.value(QStringLiteral("id"))));
    setBet(JsonValues::toNumber(game.value(QStringLiteral("bet"))));
    // Sets the opponent's record, from which addressChatToOpponent() takes the id, so the two
    // calls cannot change places.
    setPlayers(players.at(0).toObject(), players.at(1).toObject());
    addressChatToOpponent();
    setTurns(0);
    // Nobody holds the turn while the fleets are being placed. The first player of the list is
    // only remembered here, and gets the turn in startShootingWhenBothDeployed().
    setTurnPositionUID(0);
    setFirstTurnPositionUID(JsonValues::toNumber(players.at(0).toObject().value(QStringLiteral("id"))));
    SSounds::getInstance()->play(SSounds::startGame);
}

// Whichever of the two deploy messages comes second starts the shooting.
void SGame::onDeployShips()
{
    setDeployFinished(true);
    startShootingWhenBothDeployed();
}

void SGame::onOpponentDeployFinished()
{
    setOpponentDeployFinished(true);
    startShootingWhenBothDeployed();
}

void SGame::startShootingWhenBothDeployed()
{
    if (_deployFinished && _opponentDeployFinished)
        setTurnPositionUID(_firstTurnPositionUID);
}

// An error answer counts as code 0: the cell stays untouched and the turn passes.
void SGame::onFire(const SocketEvent& event)
{
    const int code = event.hasError() || !event.hasResult ? 0 : JsonValues::toInt(event.result);
    // The answer brings a code but no cell, so the cell comes from _fireIndex, the index of the
    // shot being answered. An index outside the board marks nothing, yet the turn still moves by
    // the code.
    if (_fireIndex >= 0 && _fireIndex < Cells::COUNT) {
        const ColumnRow cell = Cells::getColumnRowByIndex(_fireIndex);
        _opponentCells.setCell(code, cell.column, cell.row);
    }
    // Without an opponent the player shoots on after water too.
    if (code >= Cells::CELL_HIT || _single)
        setTurnPositionUID(ownUid());
    else
        handTurnToOpponent();
}

// The turn moves before the cell is rewritten; a cell shot at before keeps its code.
void SGame::onOpponentFire(const SocketEvent& event)
{
    const std::optional<int> index = shotIndex(event.params);
    // A wrong index changes neither the turn nor the board.
    if (!index) {
        SLogs::getInstance()->log(QStringLiteral("SGame.opponentFire, wrong index : ") + compact(event.params), LogLevel::ERROR);
        return;
    }
    const ColumnRow cell = Cells::getColumnRowByIndex(*index);
    // Read once, before anything changes, because both the turn and the new cell code depend on
    // what the cell held before the shot.
    const int code = _cells.getCell(cell.column, cell.row);
    // Shooting at a ship cell leaves the turn with the opponent and turns CELL_SHIP into CELL_HIT.
    // Shooting at an empty cell gives the turn to this player and writes CELL_MISS. A second shot
    // at a CELL_MISS cell also gives the turn away, but writes nothing.
    const bool water = code == Cells::CELL_EMPTY || code == Cells::CELL_MISS;
    if (water)
        setTurnPositionUID(ownUid());
    else
        handTurnToOpponent();
    if (code == Cells::CELL_EMPTY)
        _cells.setCell(Cells::CELL_MISS, cell.column, cell.row);
    else if (code == Cells::CELL_SHIP)
        _cells.setCell(Cells::CELL_HIT, cell.column, cell.row);
}

// Every result is shown once, also of another game than this one; only this game's turn ends.
void SGame::onGameResult(const SocketEvent& event)
{
    const QJsonArray params = event.params.toArray();
    // Asked before anything else, so that a refused notification neither ends the turn nor opens a
    // pop-up.
    if (!SNotifications::getInstance()->show(JsonValues::toInt(params.at(0))))
        return;
    const int gameId = JsonValues::toInt(params.at(2));
    if (gameId == _id) {
        setTurnPositionUID(0);
        // Pushed ahead of the result itself, which is created and pushed further down.
        pushPopUpBeforeGameResult();
    }
    const QJsonObject first = params.at(3).toObject();
    const QJsonObject second = params.at(4).toObject();
    // The server lists the two players in its own order, while setRecords() wants the opponent
    // first. If the own id is in parameter 3, the call below passes parameter 4 as the opponent's
    // record and parameter 3 as the own one.
    const bool firstIsOwn = JsonValues::toNumber(first.value(QStringLiteral("id"))) == ownUid();
    QObject* popUp = CC::GroupGameResult.create();
    // The cast gives null both when no object was created and when its class lacks the interface.
    // The one branch below covers both, since deleting a null pointer does nothing.
    auto* result = qobject_cast<IGameResult*>(popUp);
    if (!result) {
        delete popUp;
        SLogs::getInstance()->log(QStringLiteral("SGame.gameResult, no game result pop-up registered"), LogLevel::ERROR);
        return;
    }
    // The pop-up gets all its data before it is pushed, so it is complete whenever it comes on
    // screen.
    result->setNotificationId(JsonValues::toInt(params.at(0)));
    result->setGameId(gameId);
    result->setRecords(firstIsOwn ? second : first, firstIsOwn ? first : second);
    SPopUps::getInstance()->push(popUp);
    submitScore(result->points1());
}

// A web profile gives a pop-up to show before the result, where its host page is there to show it.
void SGame::pushPopUpBeforeGameResult()
{
    if (SGlobal::getInstance()->state() != SGlobal::GAME)
        return;
    if (QObject* popUp = TidewardenProfile::getInstance()->hooks().popUpBeforeGameResult())
        SPopUps::getInstance()->push(popUp);
}

// Web profiles hand the host page's score board the player's points.
void SGame::submitScore(int points)
{
    const QObject* quillan = TidewardenProfile::getInstance()->hooks().quillan();
    // Reached by property name and method name, so no type of the host page's object is needed
    // here. If either object is absent, nothing is submitted.
    if (QObject* score = quillan ? quillan->property("score").value<QObject*>() : nullptr)
        QMetaObject::invokeMethod(score, "submit", Q_ARG(int, points));
}

// Rebuilds a running game from the answer to an authentication. An error, or an answer with no
// "game" object, leaves the model as it is.
void SGame::restore(const SocketEvent& event)
{
    if (event.hasError() || !event.result.isObject())
        return;
    const QJsonValue gameValue = event.resultObject().value(QStringLiteral("game"));
    if (!gameValue.isObject())
        return;
    const QJsonObject game = gameValue.toObject();
    setState(0);
    const QJsonValue history = game.value(QStringLiteral("history"));
    // No field says outright that the game is a single one, so it is recognised by its data: prize
    // and winPoints both above 0, or a history of exactly one entry. A game with a prize of 500,
    // winPoints 0 and two history entries is taken as a duel. This has to be settled before the
    // branch below.
    setSingle((JsonValues::toNumber(game.value(QStringLiteral("prize"))) > 0
               && JsonValues::toNumber(game.value(QStringLiteral("winPoints"))) > 0)
              || (history.isArray() && history.toArray().size() == 1));
    setId(JsonValues::toInt(game.value(QStringLiteral("id"))));
    setBet(JsonValues::toNumber(game.value(QStringLiteral("bet"))));
    const QJsonArray players = game.value(QStringLiteral("players")).toArray();
    if (_single) {
        restoreSingle(game);
    } else {
        // Nobody holds the turn unless the saved state names a player, not the last game's holder.
        setTurnPositionUID(0);
        if (players.at(0).isObject())
            setPlayers(players.at(0).toObject(),
                       players.size() > 1 ? std::optional<QJsonObject>(players.at(1).toObject()) : std::nullopt);
        addressChatToOpponent();
        // SChat opens its panel by itself only on startGame, so a restored duel opens it here.
        SChat::getInstance()->setVisible(true);
    }
    // As at a start: the first player of the list shoots first once both fleets are placed.
    if (players.at(0).isObject())
        setFirstTurnPositionUID(JsonValues::toNumber(players.at(0).toObject().value(QStringLiteral("id"))));
    setTurns(0);
    // A game without a saved state has no boards to bring back, and the own fleet counts as not
    // yet placed.
    const QJsonValue saved = game.value(QStringLiteral("state"));
    if (saved.isObject())
        restoreSides(saved.toObject());
    else
        setDeployFinished(false);
}

void SGame::addressChatToOpponent()
{
    // An id of 0 makes SChat::hasOpponent() false.
    SChat::getInstance()->setOpponentUid(_userInfoOpponent ? _userInfoOpponent->uid() : 0);
}

// Between two targets (no saved state) the server waits for the player's choice.
void SGame::restoreSingle(const QJsonObject& game)
{
    setThisUserInfoPosition(0);
    const int winPoints = JsonValues::toInt(game.value(QStringLiteral("winPoints")));
    SSingleGame::getInstance()->setPointsToWin(winPoints);
    // The own record must be in place before the turn is set, because setTurnPositionUID() looks
    // for ownUid() among the two player records.
    setUserInfo0(SLobby::getInstance()->userInfo());
    setUserInfo1(nullptr);
    setUserInfoOpponent(nullptr);
    // Giving the turn to the record that already holds it would return early in setTurnUserInfo().
    // Passing through nobody makes the second call a real change.
    setTurnPositionUID(0);
    setTurnPositionUID(ownUid());
    if (!game.value(QStringLiteral("state")).isObject())
        SSingleGame::showContinueDialog(JsonValues::toInt(game.value(QStringLiteral("bet"))), winPoints,
                                        JsonValues::toNumber(game.value(QStringLiteral("prize"))));
}

void SGame::onStartSingleGame(const SocketEvent& event)
{
    // Done before the error check, as in onStartGame().
    setState(0);
    if (event.hasError())
        return;
    SSingleGame* singleGame = SSingleGame::getInstance();
    setSingle(true);
    setTraining(false);
    singleGame->setPoints(0);
    // A target of 0 counts as none and leaves the points to win as they were.
    if (const int target = singleGame->firstPointsToWin())
        singleGame->setPointsToWin(target);
    // The answer is the bare game id. The bet is not part of it and is taken from the first
    // parameter of the call being answered, or is 0 when the event carries no call.
    setId(JsonValues::toInt(event.result));
    setBet(event.call ? JsonValues::toNumber(event.call->params.at(0)) : 0);
    setThisUserInfoPosition(0);
    setUserInfo1(nullptr);
    setUserInfoOpponent(nullptr);
    // Must come before startSingleGameTurns(), which hands the turn to this record by its id.
    setUserInfo0(SLobby::getInstance()->userInfo());
    startSingleGameTurns();
    SSounds::getInstance()->play(SSounds::startGame);
    singleGame->setPoints(0);
}

void SGame::onLetsContinueSingleGame(const SocketEvent& event)
{
    // Without the values for the dialog there is nothing to offer the player, so an error leads
    // back to the lobby.
    if (event.hasError()) {
        SGlobal::getInstance()->setState(SGlobal::LOBBY);
        return;
    }
    const QJsonArray params = event.params.toArray();
    // The same three values that restoreSingle() reads by name, in the same order: bet, points to
    // win, prize.
    SSingleGame::showContinueDialog(JsonValues::toInt(params.at(0)), JsonValues::toInt(params.at(1)),
                                    JsonValues::toNumber(params.at(2)));
}

void SGame::onContinueSingleGame(const SocketEvent& event)
{
    // An error leaves points and turn untouched.
    if (event.hasError())
        return;
    SSingleGame* singleGame = SSingleGame::getInstance();
    singleGame->setPoints(0);
    startSingleGameTurns();
    singleGame->setPoints(0);
}

// Through nobody, so that the turn values recompute.
void SGame::startSingleGameTurns()
{
    setTurns(0);
    setTurnPositionUID(0);
    setTurnPositionUID(ownUid());
}

void SGame::onSingleGameResult(const SocketEvent& event)
{
    const QJsonArray params = event.params.toArray();
    const int notificationId = JsonValues::toInt(params.at(0));
    if (!SNotifications::getInstance()->show(notificationId))
        return;
    // The parameters by position: 0 is the notification, 1 the game, 3 the status and 4 the chips.
    showSingleGameResult(notificationId, JsonValues::toInt(params.at(1)), JsonValues::toInt(params.at(3)),
                         JsonValues::toNumber(params.at(4)));
}

// A web profile's own pop-up stands for the dialog in the game it belongs to.
void SGame::showSingleGameResult(int notificationId, int gameId, int status, double chips)
{
    const bool won = status == SSingleGame::STATUS_WON;
    const bool current = gameId == _id;
    const QString title = SSingleGame::resultTitle(status);
    const QString text = SSingleGame::resultText(status, chips);
    const QString sound = won ? SSounds::win : SSounds::loose;
    // Both conditions are needed: a result of another game, or one that arrives when the player is
    // no longer in the game, goes to the general dialog below.
    const bool inThisGame = current && SGlobal::getInstance()->state() == SGlobal::GAME;
    // The profile is asked for its pop-up only inside this game. If it gives none, the dialog
    // below is used there too.
    if (QObject* popUp = inThisGame ? TidewardenProfile::getInstance()->hooks().popUpSingleGameResult() : nullptr) {
        // Filled through property names, since only a QObject is known of the profile's pop-up.
        popUp->setProperty("title", title);
        popUp->setProperty("text", text);
        popUp->setProperty("gameId", gameId);
        popUp->setProperty("notificationId", notificationId);
        SPopUps::getInstance()->push(popUp);
        return;
    }
    // Serves both buttons, so the finished game is left whichever one is pressed. The flag is
    // captured by value because the player answers later, when _id may belong to another game. For
    // a result of another game the buttons move the player nowhere.
    const auto backToLobby = [current] {
        if (!current)
            return;
        SGlobal::getInstance()->setState(SGlobal::LOBBY);
        SHalls::getInstance()->reset();
        SHalls::getInstance()->enterDefaltHall();
    };
    GroupPopUp* dialog = SPopUps::getInstance()->dialog(
        {.text = text,
         .title = title,
         .labelOk = SLocals::getInstance()->text(current ? QStringLiteral("buttonPlayAgain") : QStringLiteral("buttonOk")),
         .onOk = backToLobby,
         .onCancel = backToLobby,
         .imageLeft = ArtLibrary::getInstance()->create(won ? QStringLiteral("MCIconMoney") : QStringLiteral("McIconLoose")),
         .notificationId = notificationId});
    // The sound belongs to the moment the dialog appears, not to its creation. With the dialog as
    // the context object, the connection ends together with it.
    connect(dialog, &PopUp::onScreenChanged, dialog, [dialog, sound] {
        if (dialog->onScreen())
            SSounds::getInstance()->play(sound);
    });
}

void SGame::restoreSides(const QJsonObject& saved)
{
    // Emptied before anything is read, so that a side missing from the saved state, or refused as
    // malformed, does not keep the ships of an earlier game.
    _cells.clearShips();
    _opponentCells.clearShips();
    const double currentPlayer = JsonValues::toNumber(saved.value(QStringLiteral("currentPlayer")));
    // Neither 0 nor a non-number names a player. The turn then stays as restore() has left it:
    // with nobody in a duel, with the player in a single game.
    if (currentPlayer != 0 && !std::isnan(currentPlayer))
        setTurnPositionUID(currentPlayer);
    // Without an own side the fleet is still to be placed.
    setDeployFinished(restoreSide(saved, QStringLiteral("mySide"), _cells));
    if (restoreSide(saved, QStringLiteral("opponentSide"), _opponentCells))
        setOpponentDeployFinished(true);
}

// Puts one saved side on its board and tells whether that worked, which the caller takes as "this
// fleet is placed". An absent side is a normal case and returns false without a log line; a
// malformed field is logged and also returns false, with the board untouched.
bool SGame::restoreSide(const QJsonObject& saved, const QString& key, Cells& board)
{
    const QJsonValue side = saved.value(key);
    if (side.isUndefined() || side.isNull())
        return false;
    const QJsonValue field = side.toObject().value(QStringLiteral("field"));
    const std::optional<Cells::Codes> codes = readField(field);
    if (!codes) {
        SLogs::getInstance()->log(QStringLiteral("SGame.restore, wrong %1 field : %2").arg(key, compact(field)), LogLevel::ERROR);
        return false;
    }
    board.setArShips(*codes);
    return true;
}

// Keeps the server's order of the players: userInfo0 is the first of the list, whether that is the
// player or the opponent. A list of one player is taken as the own side, with position 0 for it
// and 1 for the opponent.
void SGame::setPlayers(const QJsonObject& first, const std::optional<QJsonObject>& second)
{
    setUserInfo0(newPlayer(first));
    if (!second) {
        setUserInfoOpponent(nullptr);
        setThisUserInfoPosition(0);
        setOpponentPosition(1);
        return;
    }
    setUserInfo1(newPlayer(*second));
    // If the own id is 7 and the list holds the ids 5 and 7, the opponent is userInfo0, the own
    // position is 1 and the opponent's is 0.
    const bool firstIsSelf = JsonValues::toNumber(first.value(QStringLiteral("id"))) == ownUid();
    setUserInfoOpponent(firstIsSelf ? _userInfo1 : _userInfo0);
    setThisUserInfoPosition(firstIsSelf ? 0 : 1);
    setOpponentPosition(firstIsSelf ? 1 : 0);
}

UserInfoGorm* SGame::newPlayer(const QJsonObject& player)
{
    // Made with the model as its parent, by which releaseUnused() later tells such records from
    // the lobby's own one.
    UserInfoGorm* record = UserInfoGorm::getNew(player, this);
    record->setVip(JsonValues::toBool(player.value(QStringLiteral("vip"))));
    return record;
}

void SGame::handTurnToOpponent()
{
    // With no opponent record the turn stays where it is.
    if (_userInfoOpponent)
        setTurnPositionUID(_userInfoOpponent->uid());
}

double SGame::ownUid() const
{
    return SLobby::getInstance()->userInfo()->uid();
}

void SGame::setState(int state)
{
    setObservable(this, _state, state, &SGame::stateChanged);
}

void SGame::setUserInfoOpponent(UserInfoGorm* player)
{
    // The old record is remembered before the field changes and released after it, because
    // releaseUnused() compares it with what the fields hold now. In a duel the opponent's record
    // sits in two fields at once, so it goes only when the last of them lets go.
    UserInfoGorm* old = _userInfoOpponent;
    if (setObservable(this, _userInfoOpponent, QPointer<UserInfoGorm>(player), &SGame::userInfoOpponentChanged))
        releaseUnused(old);
}

void SGame::setUserInfo0(UserInfoGorm* player)
{
    UserInfoGorm* old = _userInfo0;
    if (!setObservable(this, _userInfo0, QPointer<UserInfoGorm>(player), &SGame::userInfo0Changed))
        return;
    // The turn is compared by record, so a new record for the same player takes the turn from the
    // old one until the turn is set again.
    updateTurnValues();
    releaseUnused(old);
}

void SGame::setUserInfo1(UserInfoGorm* player)
{
    UserInfoGorm* old = _userInfo1;
    if (!setObservable(this, _userInfo1, QPointer<UserInfoGorm>(player), &SGame::userInfo1Changed))
        return;
    updateTurnValues();
    releaseUnused(old);
}

void SGame::setTurnUserInfo(UserInfoGorm* player)
{
    UserInfoGorm* old = _turnUserInfo;
    // A player who keeps the turn after a hit returns here, so the count in _turns is not set back
    // to 0 by that shot.
    if (!setObservable(this, _turnUserInfo, QPointer<UserInfoGorm>(player), &SGame::turnUserInfoChanged))
        return;
    updateTurnValues();
    releaseUnused(old);
}

// A player record that the model made and that none of its fields holds any more.
void SGame::releaseUnused(UserInfoGorm* record)
{
    // The lobby's user record can also stand in these fields, but it has another parent and must
    // survive the game, so only children of the model are deleted. Deletion waits for the event
    // loop, as a listener further up the call may still be using the record.
    if (record && record->parent() == this && record != _userInfo0 && record != _userInfo1
        && record != _userInfoOpponent && record != _turnUserInfo)
        record->deleteLater();
}

void SGame::setFirstTurnPositionUID(double uid)
{
    setObservable(this, _firstTurnPositionUID, uid, &SGame::firstTurnPositionUIDChanged);
}

void SGame::setTurns(int turns)
{
    setObservable(this, _turns, turns, &SGame::turnsChanged);
}

void SGame::setId(int id)
{
    setObservable(this, _id, id, &SGame::idChanged);
}

void SGame::setBet(double bet)
{
    setObservable(this, _bet, bet, &SGame::betChanged);
}

void SGame::setSingle(bool single)
{
    setObservable(this, _single, single, &SGame::singleChanged);
}

void SGame::setTraining(bool training)
{
    setObservable(this, _training, training, &SGame::trainingChanged);
}

void SGame::setThisUserInfoPosition(int position)
{
    // selfTurn is not derived again here; it follows with the next run of updateTurnValues().
    setObservable(this, _thisUserInfoPosition, position, &SGame::thisUserInfoPositionChanged);
}

void SGame::setOpponentPosition(int position)
{
    setObservable(this, _opponentPosition, position, &SGame::opponentPositionChanged);
}

void SGame::setDeployFinished(bool finished)
{
    setObservable(this, _deployFinished, finished, &SGame::deployFinishedChanged);
}

void SGame::setOpponentDeployFinished(bool finished)
{
    setObservable(this, _opponentDeployFinished, finished, &SGame::opponentDeployFinishedChanged);
}

void SGame::setTurnPositionUID(double uid)
{
    // 0 and a non-number both mean that nobody holds the turn. An id that matches neither player
    // is different: it changes nothing, and the present holder keeps the turn.
    if (std::isnan(uid) || uid == 0) {
        setTurnUserInfo(nullptr);
        return;
    }
    if (_userInfo0 && _userInfo0->uid() == uid)
        setTurnUserInfo(_userInfo0);
    else if (_userInfo1 && _userInfo1->uid() == uid)
        setTurnUserInfo(_userInfo1);
}

// By record, not by id: a turn held by a record that is no longer one of the players is nobody's.
void SGame::updateTurnValues()
{
    int position = NOBODY;
    if (_userInfo0 && _turnUserInfo == _userInfo0)
        position = 0;
    else if (_userInfo1 && _turnUserInfo == _userInfo1)
        position = 1;
    setObservable(this, _turnPosition, position, &SGame::turnPositionChanged);
    // Reads the position stored just before, so the two lines cannot change places. With the own
    // position 1 and the turn held by userInfo1, turnPosition is 1 and selfTurn is true.
    setObservable(this, _selfTurn, _turnPosition == _thisUserInfoPosition, &SGame::selfTurnChanged);
    setObservable(this, _turns, 0, &SGame::turnsChanged);
}

// Adds the game's fields to a log record, for the authentication and for the closing of the
// connection. Outside a game the record gets "globalState" and nothing more.
void SGame::writeGameFields(QVariantMap& record) const
{
    const bool inGame = SGlobal::getInstance()->state() == SGlobal::GAME;
    record.insert(QStringLiteral("globalState"), inGame ? QStringLiteral("GAME") : QStringLiteral("LOBBY"));
    if (!inGame)
        return;
    // The single flag is tested first, so it decides the name when both flags are set.
    record.insert(QStringLiteral("gameState"), _single     ? QStringLiteral("Single")
                                               : _training ? QStringLiteral("Training")
                                                           : QStringLiteral("Standart"));
    if (!_training)
        record.insert(QStringLiteral("gameId"), _id);
    // The turn's fields are left out while nobody holds the turn, as during the placing of the
    // fleets in a duel.
    if (_turnUserInfo) {
        record.insert(QStringLiteral("selfTurn"), _selfTurn);
        record.insert(QStringLiteral("turnUserId"), _turnUserInfo->uid());
        record.insert(QStringLiteral("turnUserName"), _turnUserInfo->name());
    }
    record.insert(QStringLiteral("turns"), _turns);
}

/*
 * Tracks which hall each signed-in session is in and turns its requests into moves between halls,
 * tables and games. A request is checked first, and is then either refused with a code or carried
 * out and answered. The map from session to hall is the shared state: a player's open table is
 * found through it, so it must change together with the hall's own list of players. A table
 * becomes a game in two steps, openGame and then startGame, whether a player or a bot joins it.
 */
#include "LobbyService.h"

#include "Account.h"
#include "Bots.h"
#include "Connection.h"
#include "Dispatcher.h"
#include "GameRegistry.h"
#include "Messages.h"
#include "Session.h"
#include "SessionRegistry.h"
#include "SignedInHandler.h"

#include <QDebug>
#include <QTimer>

LobbyService::LobbyService(GameRegistry& games, Bots& bots, Dispatcher& dispatcher, SessionRegistry& sessions,
                           int turnTimeoutMs, QObject* parent)
    : QObject(parent)
    , _games(games)
    , _bots(bots)
{
    // The halls are created only here and held by pointer, so the raw Hall pointers in _hallOf and
    // in waiting bot timers stay valid for the life of the service.
    _halls.push_back(std::make_unique<Hall>(1, 100, false, turnTimeoutMs));
    _halls.push_back(std::make_unique<Hall>(2, 500, false, turnTimeoutMs));
    _halls.push_back(std::make_unique<Hall>(3, 2000, false, turnTimeoutMs));
    _halls.push_back(std::make_unique<Hall>(4, 10000, true, turnTimeoutMs));
    handle(dispatcher, "enterHall", &LobbyService::enterHall);
    handle(dispatcher, "leaveHall", &LobbyService::leaveHall);
    handle(dispatcher, "createTable", &LobbyService::createTable);
    handle(dispatcher, "joinTable", &LobbyService::joinTable);
    handle(dispatcher, "leaveTable", &LobbyService::leaveTable);
    handle(dispatcher, "notificationReceived", &LobbyService::notificationReceived);
    connect(&sessions, &SessionRegistry::playerWentOffline, this, &LobbyService::wentOffline);
    // The end is signalled by the game and not by the registry, so each game is connected as it
    // starts.
    connect(&games, &GameRegistry::started, this, [this](Game* game) {
        connect(game, &Game::ended, this, [this](Game* over) { rememberBackFromGame(*over); });
    });
}

// A session in no hall gives a null pointer from the map, and its key is then left out of the
// result.
void LobbyService::describePlace(const Session& player, QJsonObject& result) const
{
    if (const Hall* hall = _hallOf.value(&player))
        result.insert("hallId", hall->id());
    if (const Table* table = ownTable(player))
        result.insert("tableId", table->id());
    if (const Game* game = _games.gameOf(player.account()))
        result.insert("game", game->restoreFor(player.account()));
}

// The halls go first, so that the client knows the hall whose tables may follow.
void LobbyService::signedIn(Session& player)
{
    QJsonArray halls;
    for (const std::unique_ptr<Hall>& hall : _halls)
        halls.append(hall->toJson());
    player.send(Messages::push("setHalls", halls));
    if (const Hall* hall = _hallOf.value(&player))
        hall->tellTables(player);
}

void LobbyService::handle(Dispatcher& dispatcher, const QString& method, Handler handler)
{
    handleSignedIn(dispatcher, method, this, handler, NOT_ALLOWED);
}

// Params: [hall id]. Entering the hall the player is in tells it the tables again.
void LobbyService::enterHall(Session& player, const QJsonValue& id, const QJsonArray& params)
{
    // A missing parameter reads as id 0, which no hall has, so it ends in NOT_FOUND.
    Hall* hall = hallById(params.at(0));
    if (!hall)
        return refuse(player, id, {NOT_FOUND, "No such hall"});
    if (const std::optional<Refusal> refusal = refusalToPlay(player.account(), *hall))
        return refuse(player, id, *refusal);
    // ownTable looks only in the current hall. If a player could change halls with a table open,
    // that table would stay listed in the old hall and its owner could no longer close it.
    // Entering the same hall again keeps the table.
    if (_hallOf.value(&player) != hall && ownTable(player))
        return refuse(player, id, {NOT_ALLOWED, "Leave your table first"});
    moveTo(player, *hall);
    answer(player, id, true);
    hall->tellTables(player);
}

void LobbyService::leaveHall(Session& player, const QJsonValue& id, const QJsonArray&)
{
    // leave() does nothing for a player in no hall, so the refusal has to be decided here.
    if (!_hallOf.contains(&player))
        return refuse(player, id, {NOT_IN_HALL, "Not in a hall"});
    leave(player);
    answer(player, id, true);
}

// The answer is the table's id; a player whose table is open already gets that one's.
void LobbyService::createTable(Session& player, const QJsonValue& id, const QJsonArray&)
{
    Hall* hall = _hallOf.value(&player);
    if (!hall)
        return refuse(player, id, {NOT_IN_HALL, "Not in a hall"});
    // This comes before the check of the balance: a repeated request gets the same id even if the
    // player's chips have since dropped below the bet, and no second bot is called.
    if (const Table* open = ownTable(player))
        return answer(player, id, open->id());
    if (const std::optional<Refusal> refusal = refusalToPlay(player.account(), *hall))
        return refuse(player, id, *refusal);
    const Table& table = hall->open(player.account());
    answer(player, id, table.id());
    hall->tellTablesToAll();
    callBot(*hall, table);
}

// Params: [the creator's user id]. The answer is the table's id, and the game starts for both.
void LobbyService::joinTable(Session& player, const QJsonValue& id, const QJsonArray& params)
{
    Hall* hall = _hallOf.value(&player);
    if (!hall)
        return refuse(player, id, {NOT_IN_HALL, "Not in a hall"});
    if (const std::optional<Refusal> refusal = refusalToPlay(player.account(), *hall))
        return refuse(player, id, *refusal);
    // This also keeps a player from joining its own table, since that would need one to be open.
    if (ownTable(player))
        return refuse(player, id, {NOT_ALLOWED, "Leave your table first"});
    Table* table = hall->tableOf(params.at(0).toInteger());
    if (!table)
        return refuse(player, id, {NOT_FOUND, "No such table"});
    // openGame closes the table, so the id is copied while the table is still open.
    const qint64 tableId = table->id();
    Game& game = openGame(*hall, *table, player.account());
    // The joiner gets its answer before the game begins.
    answer(player, id, tableId);
    startGame(*hall, game);
}

// Leaving when no table is open succeeds: the player is at no table, as it asked.
void LobbyService::leaveTable(Session& player, const QJsonValue& id, const QJsonArray&)
{
    if (_games.gameOf(player.account()))
        return refuse(player, id, {NOT_ALLOWED, "In a game"});
    // The table is looked up before the answer and closed after it. When there is one, the hall is
    // known too, because ownTable found the table through it.
    const Table* table = ownTable(player);
    answer(player, id, true);
    if (table)
        closeTable(*_hallOf.value(&player), *table);
}

// The players' clients left their tables when the game began; once the player has seen the
// result, the hall's tables are told again, as the client keeps its list until the next push.
void LobbyService::rememberBackFromGame(const Game& game)
{
    for (const Account* player : game.players())
        _backFromGame.insert(player->userId());
}

// Params: [notification id]. Not answered.
void LobbyService::notificationReceived(Session& player, const QJsonValue&, const QJsonArray&)
{
    // The removal runs first, so the mark is spent even when the player is already in another
    // game; the end of that game sets it again. The notification's id is not compared: the first
    // acknowledgement after a game counts.
    if (!_backFromGame.remove(player.account().userId()) || _games.gameOf(player.account()))
        return;
    if (const Hall* hall = _hallOf.value(&player))
        hall->tellTables(player);
}

// Only the hall and the open table are given up.
void LobbyService::wentOffline(Session* player)
{
    leave(*player);
}

// Entering, creating and joining all ask this, because the balance can change after the player
// entered. The first reason that applies is the one told. A balance equal to the bet is enough: in
// the hall with bet 500, 500 chips pass and 499 do not.
std::optional<LobbyService::Refusal> LobbyService::refusalToPlay(const Account& player, const Hall& hall) const
{
    if (_games.gameOf(player))
        return Refusal{NOT_ALLOWED, "In a game"};
    if (hall.forVipOnly() && !player.vip())
        return Refusal{VIP_ONLY, "For VIP players only"};
    if (player.money() < hall.bet())
        return Refusal{NOT_ENOUGH_MONEY, "Not enough money"};
    return std::nullopt;
}

// The table may be gone, or be another one of the same player, by the time the bot comes.
void LobbyService::callBot(Hall& hall, const Table& table)
{
    // The id and serial are copied instead of keeping the table, which may be closed before the
    // timer fires. If a creator closes table serial 7 and opens serial 8, the first timer finds 8
    // and does nothing, and the second timer brings the bot.
    const auto comeIfWaiting = [this, hall = &hall, creatorId = table.id(), serial = table.serial()] {
        Table* waiting = hall->tableOf(creatorId);
        if (waiting && waiting->serial() == serial)
            seatBot(*hall, *waiting);
    };
    QTimer::singleShot(_bots.delayMs(), Qt::PreciseTimer, this, comeIfWaiting);
}

void LobbyService::seatBot(Hall& hall, Table& table)
{
    // The bot is seated between making the game and beginning it, so it is already tied to the
    // game when play starts.
    Account& bot = _bots.enlist(hall.bet());
    Game& game = openGame(hall, table, bot);
    _bots.seat(bot, game);
    startGame(hall, game);
}

// The table closes and its game is made, not begun yet.
Game& LobbyService::openGame(Hall& hall, Table& table, Account& joiner)
{
    // The creator is taken from the table before the table is closed.
    Account& creator = table.creator();
    hall.close(table);
    return _games.start(hall.bet(), hall.turnTimeoutMs(), creator, joiner);
}

void LobbyService::startGame(Hall& hall, Game& game)
{
    // The table was closed in openGame, so the list told here no longer has it.
    game.begin();
    hall.tellTablesToAll();
    qInfo().noquote() << "game" << game.id() << "in hall" << hall.id() << ":" << game.players()[0]->userId()
                      << "against" << game.players()[1]->userId();
}

// Leaves the old hall without closing a table, unlike leave(); enterHall has already ruled out an
// open table in another hall.
void LobbyService::moveTo(Session& player, Hall& hall)
{
    if (Hall* current = _hallOf.value(&player))
        current->leave(player);
    hall.enter(player);
    _hallOf.insert(&player, &hall);
}

void LobbyService::leave(Session& player)
{
    // Taking the entry out makes a second call harmless. From here on ownTable would find nothing,
    // so the table is looked up in the hall directly. The player is out before the hall is told
    // about the closed table.
    Hall* hall = _hallOf.take(&player);
    if (!hall)
        return;
    hall->leave(player);
    if (const Table* table = hall->tableOf(player.account().userId()))
        closeTable(*hall, *table);
}

void LobbyService::closeTable(Hall& hall, const Table& table)
{
    hall.close(table);
    hall.tellTablesToAll();
}

Hall* LobbyService::hallById(const QJsonValue& id) const
{
    // Anything that is not a number becomes 0 and matches no hall, as the ids run from 1 to 4.
    const int wanted = id.toInt();
    for (const std::unique_ptr<Hall>& hall : _halls)
        if (hall->id() == wanted)
            return hall.get();
    return nullptr;
}

Table* LobbyService::ownTable(const Session& player) const
{
    const Hall* hall = _hallOf.value(&player);
    return hall ? hall->tableOf(player.account().userId()) : nullptr;
}

void LobbyService::answer(Session& player, const QJsonValue& id, const QJsonValue& result)
{
    player.send(Messages::result(id, result));
}

void LobbyService::refuse(Session& player, const QJsonValue& id, const Refusal& refusal)
{
    player.send(Messages::error(id, refusal.code, refusal.message));
}

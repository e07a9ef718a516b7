/*
 * Keeps the running single game of each player in _byPlayer and steers requests to it.
 * describePlace starts a game during sign-in, start wires its messages to the player's session,
 * and end removes it, settles the chips and tells the result. Handlers registered with onFirst
 * return whether a game took the request.
 */
#include "SingleGameService.h"

#include "Account.h"
#include "Connection.h"
#include "Dispatcher.h"
#include "GameRegistry.h"
#include "Messages.h"
#include "Session.h"
#include "SessionRegistry.h"

#include <QDebug>

namespace {
// The two lists of a ladder must be equally long, as one target index reads both. The list is
// static, so the reference stays valid.
const QList<SingleGame::Ladder>& ladders()
{
    static const QList<SingleGame::Ladder> list{{100, {2, 4, 6}, {1.5, 2.5, 4}},
                                                {500, {2, 4, 6}, {1.5, 2.5, 4}},
                                                {2000, {3, 6}, {2, 5}}};
    return list;
}
}

// One generator serves all games, so with a fixed seed the fleets still depend on the order in
// which games start.
SingleGameService::SingleGameService(SessionRegistry& sessions, GameRegistry& games, Dispatcher& dispatcher,
                                     std::optional<quint32> seed, QObject* parent)
    : QObject(parent), _sessions(sessions), _games(games), _random(seed.value_or(std::random_device{}()))
{
    // These two handlers take params and share one signature, which the loop needs; surrender
    // takes just the id and goes through handleFirst.
    for (const auto& [method, handler] : {std::pair{"fire", &SingleGame::fire},
                                          std::pair{"deployShips", &SingleGame::deployShips}}) {
        dispatcher.onFirst(method, [this, handler](Connection& from, const QJsonObject& request) {
            SingleGame* game = gameOf(from);
            if (game)
                (game->*handler)(request.value("id"), request.value("params").toArray());
            return game != nullptr;
        });
    }
    handleFirst(dispatcher, "surrender", &SingleGame::surrender);
    for (const auto& [method, handler] : {std::pair{"continueSingleGame", &SingleGame::continueGame},
                                          std::pair{"finishSingleGame", &SingleGame::finishGame}}) {
        dispatcher.on(method, [this, handler](Connection& from, const QJsonObject& request) {
            const QJsonValue id = request.value("id");
            if (SingleGame* game = gameOf(from))
                (game->*handler)(id);
            else
                from.reply(Messages::error(id, SingleGame::NOT_ALLOWED, "Not in a single game"));
        });
    }
}

QJsonArray SingleGameService::table()
{
    QJsonArray list;
    for (const SingleGame::Ladder& ladder : ladders()) {
        QJsonArray winPoints;
        QJsonArray multipliers;
        for (qsizetype i = 0; i < ladder.winPoints.size(); ++i) {
            winPoints.append(ladder.winPoints.at(i));
            multipliers.append(ladder.multipliers.at(i));
        }
        list.append(QJsonObject{{"bet", ladder.bet}, {"winPoints", winPoints}, {"multipliers", multipliers}});
    }
    return list;
}

void SingleGameService::handleFirst(Dispatcher& dispatcher, const QString& method, Handler handler)
{
    dispatcher.onFirst(method, [this, handler](Connection& from, const QJsonObject& request) {
        SingleGame* game = gameOf(from);
        if (game)
            (game->*handler)(request.value("id"));
        return game != nullptr;
    });
}

// Null stands both for a connection not signed in and for a player without a single game.
SingleGame* SingleGameService::gameOf(const Connection& from) const
{
    const Session* player = from.session();
    return player ? _byPlayer.value(player->account().userId()) : nullptr;
}

void SingleGameService::describePlace(Session& player, QJsonObject& result)
{
    const qint64 uid = player.account().userId();
    // The player is marked only when a game really starts. One who is in a game between players at
    // the first sign-in gets the single game at a later one; one whose single game is over gets no
    // second.
    if (!_offered.contains(uid) && !_games.gameOf(player.account())) {
        _offered.insert(uid);
        start(player);
    }
    if (const SingleGame* game = _byPlayer.value(uid))
        result.insert("game", game->restore());
}

void SingleGameService::signedIn(Session& player)
{
    player.send(Messages::push("setSingleGame", table()));
}

void SingleGameService::start(Session& player)
{
    Account& account = player.account();
    // _lastId starts one below FIRST_ID, so the first game gets 1000000.
    auto* game = new SingleGame(++_lastId, ladders().first(), account, _random, this);
    _byPlayer.insert(account.userId(), game);
    // The session is looked up for each message rather than held. The account is captured by
    // reference and must outlive the game.
    connect(game, &SingleGame::told, this, [this, &account](const QJsonObject& message) {
        _sessions.sessionOf(account).send(message);
    });
    connect(game, &SingleGame::ended, this, &SingleGameService::end);
    qInfo().noquote() << "single game" << game->id() << "for" << account.userId();
}

void SingleGameService::end(SingleGame* game, int status, qint64 chips)
{
    const qint64 uid = _byPlayer.key(game);
    _byPlayer.remove(uid);
    // This slot runs inside the game's own signal, so deletion waits for the event loop; the
    // game's id can still be read below.
    game->deleteLater();
    Session* session = _sessions.sessionById(uid);
    if (!session)
        return;
    Account& account = session->account();
    // Matches start, which uses the first ladder for every game.
    const qint64 bet = ladders().first().bet;
    // Nothing is taken when a game starts, so the bet is settled here. Winning 250 on a bet of 100
    // adds 150; a loss takes 100.
    account.settleGame(status == SingleGame::STATUS_WON ? chips - bet : -bet);
    session->send(Messages::push("singleGameResult",
                                 QJsonArray{_games.notifications().next(), game->id(), 0, status, chips}));
    session->send(Messages::push("updateMoney", QJsonArray{account.mainPurse()}));
    qInfo().noquote() << "single game" << game->id() << "over:" << uid << status << chips;
}

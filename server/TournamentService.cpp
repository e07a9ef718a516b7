/*
 * Runs one tournament between two clock times fixed at construction, with one timer for the end.
 * Requests come in through handle(), which finds the player's session; join() moves chips from the
 * main purse, fills the tournament purse and changes the jackpot and the participant list. A paid
 * join or the end of a tournament game leads to updateRanks(), which compares fresh ranks with
 * those recorded in _toldRanks. When the timer fires, finish() closes the tournament, pays by rank
 * and empties the halls. Participants, ranks and the jackpot live in this object's memory.
 */
#include "TournamentService.h"

#include "Account.h"
#include "Connection.h"
#include "Dispatcher.h"
#include "Game.h"
#include "GameRegistry.h"
#include "LobbyService.h"
#include "Messages.h"
#include "MissedResults.h"
#include "NotificationIds.h"
#include "ServerOptions.h"
#include "Session.h"
#include "SessionRegistry.h"

#include <QDateTime>
#include <QDebug>
#include <algorithm>
#include <cmath>

namespace {
const QString NAME = QStringLiteral(R"({"en_US":"Harbour Cup","ru_RU":"Кубок гавани"})");

qint64 now()
{
    return QDateTime::currentMSecsSinceEpoch();
}
}

TournamentService::TournamentService(const ServerOptions& options, SessionRegistry& sessions, LobbyService& lobby,
                                     GameRegistry& games, MissedResults& missed, Dispatcher& dispatcher, QObject* parent)
    : QObject(parent)
    , _sessions(sessions)
    , _lobby(lobby)
    , _missed(missed)
    , _notificationIds(games.notificationIds())
    , _held(options.tournamentMs > 0)
    , _beginMs(now() + options.tournamentBeginMs)
    , _endMs(_beginMs + options.tournamentMs)
    , _startMoney(options.tournamentFee)
    , _chips(options.tournamentChips)
    , _prizes{{1000, 5}, {500, 3}, {250, 2}}
{
    // Registered before the _held test, so that without a tournament join and enter still answer,
    // with NOT_FOUND.
    handle(dispatcher, "joinTournament", &TournamentService::join);
    handle(dispatcher, "enterTournament", &TournamentService::enter);
    handle(dispatcher, "leaveTournament", &TournamentService::leave);
    if (!_held)
        return;
    lobby.openTournamentHalls(ID, HALL_BET);
    connect(&games, &GameRegistry::started, this, &TournamentService::follow);
    _end.setSingleShot(true);
    _end.setTimerType(Qt::PreciseTimer);
    connect(&_end, &QTimer::timeout, this, &TournamentService::finish);
    // The clamp covers an end already past, as a begin offset far enough below zero gives: the
    // timer then fires on the next turn of the event loop.
    _end.start(int(std::max<qint64>(0, _endMs - now())));
}

void TournamentService::signedIn(Session& player)
{
    if (!_held)
        return;
    player.send(Messages::push("setTournaments", QJsonArray{record()}));
    player.send(Messages::push("updateJackpot", QJsonArray{_jackpot}));
    Account& account = player.account();
    if (_participants.contains(&account)) {
        player.send(Messages::push("updateMoney", QJsonArray{account.purse(ID)}));
        // updateRanks() records ranks for offline participants too, so this includes a change made
        // while the player was away.
        const Rank rank = _toldRanks.value(account.userId());
        player.send(Messages::push("setMyRanks", QJsonArray{QJsonObject{{"id", ID}, {"money", rank.money}, {"place", rank.place}}}));
    }
    player.send(topMessage());
}

void TournamentService::handle(Dispatcher& dispatcher, const QString& method, Handler handler)
{
    dispatcher.on(method, [this, handler](Connection& from, const QJsonObject& request) {
        const QJsonValue id = request.value("id");
        if (Session* player = from.session())
            (this->*handler)(*player, id, request.value("params").toArray());
        else
            from.reply(Messages::error(id, NOT_ALLOWED, "Not signed in"));
    });
}

// Params: [tournament id]. Joining with chips still in the purse succeeds at no cost.
void TournamentService::join(Session& player, const QJsonValue& id, const QJsonArray& params)
{
    // An empty params array gives an undefined value, which toInteger() turns into 0, so it is
    // refused like a wrong id.
    if (!_held || params.at(0).toInteger() != ID)
        return player.send(Messages::error(id, NOT_FOUND, "No such tournament"));
    // Tests over() and not running(): joining is open before the begin time, entering is not.
    if (over())
        return player.send(Messages::error(id, NOT_ALLOWED, "The tournament is over"));
    Account& account = player.account();
    if (account.money(ID) > 0)
        return player.send(Messages::result(id, true));
    const qint64 toPay = fee(account);
    if (account.money() < toPay)
        return player.send(Messages::error(id, NOT_ENOUGH_MONEY, "Not enough money"));
    account.addMoney(-toPay);
    account.enter(ID, _chips);
    // A player who joins again keeps its first position, on which ties in ranked() depend.
    if (!_participants.contains(&account))
        _participants.append(&account);
    // Whole chips, rounded down: a fee of 75 adds 37.
    _jackpot += toPay * JACKPOT_PERCENT / 100;
    player.send(Messages::result(id, true));
    player.send(Messages::push("updateMoney", QJsonArray{account.mainPurse(), account.purse(ID)}));
    broadcast(Messages::push("updateJackpot", QJsonArray{_jackpot}));
    updateRanks();
    qInfo().noquote() << "tournament" << ID << ": " << account.userId() << "joined for" << toPay;
}

// Params: [tournament id]. The player is told the tournament's halls.
void TournamentService::enter(Session& player, const QJsonValue& id, const QJsonArray& params)
{
    if (!_held || params.at(0).toInteger() != ID)
        return player.send(Messages::error(id, NOT_FOUND, "No such tournament"));
    if (!running())
        return player.send(Messages::error(id, NOT_ALLOWED, "The tournament is not running"));
    if (player.account().money(ID) <= 0)
        return player.send(Messages::error(id, NOT_ALLOWED, "Join the tournament first"));
    player.send(Messages::result(id, true));
    _lobby.enterTournament(player);
}

void TournamentService::leave(Session& player, const QJsonValue& id, const QJsonArray&)
{
    player.send(Messages::result(id, true));
    if (_lobby.inTournament(player))
        _lobby.leaveTournament(player);
}

void TournamentService::follow(Game* game)
{
    if (game->purseId() == ID)
        connect(game, &Game::ended, this, &TournamentService::updateRanks);
}

// The prizes are paid to the players' own chips; whoever is in the tournament's halls is taken
// back to the usual ones.
void TournamentService::finish()
{
    // Set first, so that join and enter are refused from here on even if the clock still stands at
    // or before _endMs.
    _finished = true;
    const QList<Account*> places = ranked();
    for (int index = 0; index < places.size(); ++index)
        tellResult(*places[index], index + 1);
    const QJsonObject notice = Messages::push("notification", QJsonArray{FINISHED_NOTICE});
    for (Session* player : _sessions.online()) {
        player->send(notice);
        if (_lobby.inTournament(*player))
            _lobby.leaveTournament(*player);
    }
    qInfo().noquote() << "tournament" << ID << "finished with" << places.size() << "participants";
}

void TournamentService::tellResult(Account& participant, int place)
{
    const int count = int(_participants.size());
    const QString name = NAME;
    // Places count from 1 and _prizes has three entries, so places 1 to 3 are paid and place 4 is
    // the first without a prize.
    if (place > _prizes.size()) {
        deliver(participant, Messages::push("tournamentFinished",
                                            QJsonArray{_notificationIds.next(), 0, name, place, count}));
        return;
    }
    const Prize& prize = _prizes[place - 1];
    const qint64 jackpotShare = share(prize);
    // Credited at once, on line or not; deliver() keeps just the messages for later. The
    // updateMoney below must follow it to show the new sum.
    participant.addMoney(prize.money + jackpotShare);
    deliver(participant, Messages::push("tournamentWin", QJsonArray{_notificationIds.next(), 0, name, 0, prize.money,
                                                                    jackpotShare, place, count}));
    deliver(participant, Messages::push("updateMoney", QJsonArray{participant.mainPurse()}));
}

void TournamentService::updateRanks()
{
    const QList<Account*> places = ranked();
    for (int index = 0; index < places.size(); ++index) {
        Account& participant = *places[index];
        const Rank rank{participant.money(ID), index + 1};
        // A participant with no recorded rank yields place 0, which no real rank has, so its first
        // rank is told even with no chips.
        if (_toldRanks.value(participant.userId()) == rank)
            continue;
        // Recorded before the online test, since signedIn() reads it for a player who returns.
        _toldRanks.insert(participant.userId(), rank);
        Session& session = _sessions.sessionOf(participant);
        if (session.online())
            session.send(Messages::push("updateMyRanks",
                                        QJsonArray{QJsonObject{{"id", ID}, {"money", rank.money}, {"place", rank.place}}}));
    }
    broadcast(topMessage());
}

// By the chips in the tournament purse, the earlier participant first among equals.
QList<Account*> TournamentService::ranked() const
{
    // Sorts a copy: _participants must keep its order of joining.
    QList<Account*> places = _participants;
    std::stable_sort(places.begin(), places.end(), [](const Account* a, const Account* b) { return a->money(ID) > b->money(ID); });
    return places;
}

qint64 TournamentService::fee(const Account& player) const
{
    // VIPs pay the base fee each time; for others every counted entry adds half of it, with halves
    // rounded up. At a base of 25, one entry gives 12.5, floor(13.0) is 13, and the fee is 38.
    if (player.vip())
        return _startMoney;
    const double rise = double(_startMoney) * REJOIN_FEE_RISE * player.entries(ID);
    return _startMoney + qint64(std::floor(rise + 0.5));
}

// The prize's share of the jackpot by its weight, in whole hundreds.
qint64 TournamentService::share(const Prize& prize) const
{
    // With weights 5, 3 and 2 the sum is 10. A jackpot of 1250 gives the first prize 625, cut to
    // 600, the second 375, cut to 300, and the third 250, cut to 200; the other 150 is paid to
    // nobody.
    double weights = 0;
    for (const Prize& each : _prizes)
        weights += std::max(0.0, each.jackpotWeight);
    // trunc() would make such a sum 0, and it is the divisor below.
    if (weights < 1)
        return 0;
    return qint64(std::floor(double(_jackpot) * prize.jackpotWeight / std::trunc(weights) / 100)) * 100;
}

bool TournamentService::running() const
{
    // Both ends are included: at exactly _endMs play is still allowed and over() is still false,
    // unless finish() has run.
    return !_finished && now() >= _beginMs && now() <= _endMs;
}

bool TournamentService::over() const
{
    return _finished || now() > _endMs;
}

QJsonObject TournamentService::record() const
{
    QJsonArray prizes;
    for (const Prize& prize : _prizes)
        prizes.append(QJsonObject{{"money", prize.money}, {"jackpotWeight", prize.jackpotWeight}, {"note", ""}});
    return {{"id", ID},
            {"name", NAME},
            {"fee", _startMoney},
            {"startMoney", _startMoney},
            {"rejoinFeeRise", REJOIN_FEE_RISE},
            {"beginTime", deviceTime(_beginMs)},
            {"endTime", deviceTime(_endMs)},
            {"prizes", prizes},
            {"isActive", !_finished}};
}

QJsonObject TournamentService::topMessage() const
{
    QJsonArray params{ID};
    const QList<Account*> places = ranked();
    for (int index = 0; index < std::min<qsizetype>(places.size(), TOP_LENGTH); ++index) {
        QJsonObject item = places[index]->record();
        // Replaces the record's own money, if it has any, with the tournament chips that the
        // places are based on.
        item.insert("money", places[index]->money(ID));
        item.insert("place", index + 1);
        item.insert("online", _sessions.sessionOf(*places[index]).online());
        params.append(item);
    }
    return Messages::push("setTop", params);
}

void TournamentService::broadcast(const QJsonObject& message) const
{
    for (Session* player : _sessions.online())
        player->send(message);
}

void TournamentService::deliver(Account& player, const QJsonObject& message)
{
    Session& session = _sessions.sessionOf(player);
    if (session.online())
        session.send(message);
    else
        _missed.keep(player, message);
}

// The client moves a tournament's times later by its own distance east of UTC; this server runs
// on the client's machine, so it sends them that much earlier.
qint64 TournamentService::deviceTime(qint64 utcMs)
{
    // The offset is in seconds and is taken at the given moment, so begin and end may differ
    // across a clock change. At three hours east, 10800 s become 10800000 ms to subtract.
    return utcMs - qint64(QDateTime::fromMSecsSinceEpoch(utcMs).offsetFromUtc()) * 1000;
}

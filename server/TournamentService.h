#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QTimer>
#include <optional>

class Account;
class Dispatcher;
class Game;
class GameRegistry;
class LobbyService;
class MissedResults;
class NotificationIds;
class Session;
class SessionRegistry;
struct ServerOptions;

// The one tournament of the run. Every player who signs in is told it ("setTournaments"), its
// jackpot, and its top. A player joins by paying the entry fee from its own chips
// ("joinTournament"), which fills its tournament purse and feeds the jackpot; a player who has
// lost the purse may join again for a higher fee. While the tournament runs, a player with
// chips in the purse enters it ("enterTournament") to play in its halls for those chips, and
// leaves it ("leaveTournament"). The players are ranked by their tournament chips after each
// entry and each tournament game ("updateMyRanks", "setTop"). At the end every participant is
// told the result ("tournamentWin" with the prize paid to its own chips, or
// "tournamentFinished"), and every player on line the notice "tournament finished". Without a
// length in the options there is no tournament: nobody is told one, and its requests are refused.
class TournamentService : public QObject
{
    Q_OBJECT
public:
    static constexpr int ID = 1;
    static constexpr int NOT_ENOUGH_MONEY = 201;
    static constexpr int NOT_ALLOWED = 403;
    static constexpr int NOT_FOUND = 404;
    static constexpr double REJOIN_FEE_RISE = 0.5;
    // The share of every fee that goes to the jackpot, in per cent.
    static constexpr int JACKPOT_PERCENT = 50;
    static constexpr qint64 HALL_BET = 100;
    static constexpr int TOP_LENGTH = 30;
    static constexpr auto FINISHED_NOTICE = "tournament finished";

    TournamentService(const ServerOptions& options, SessionRegistry& sessions, LobbyService& lobby, GameRegistry& games,
                      MissedResults& missed, Dispatcher& dispatcher, QObject* parent = nullptr);

    // Tells a player who has just signed in the tournament, the jackpot, its purse and the top.
    void signedIn(Session& player);

private:
    struct Prize
    {
        qint64 money;
        double jackpotWeight;
    };
    struct Rank
    {
        qint64 money;
        int place;
        bool operator==(const Rank&) const = default;
    };
    using Handler = void (TournamentService::*)(Session& player, const QJsonValue& id, const QJsonArray& params);

    void handle(Dispatcher& dispatcher, const QString& method, Handler handler);
    void join(Session& player, const QJsonValue& id, const QJsonArray& params);
    void enter(Session& player, const QJsonValue& id, const QJsonArray& params);
    void leave(Session& player, const QJsonValue& id, const QJsonArray& params);
    void follow(Game* game);
    void finish();
    void tellResult(Account& participant, int place);
    // Ranks the participants and tells each one whose rank changed, and everybody the top.
    void updateRanks();
    QList<Account*> ranked() const;
    qint64 fee(const Account& player) const;
    qint64 share(const Prize& prize) const;
    bool running() const;
    bool over() const;
    QJsonObject record() const;
    QJsonObject topMessage() const;
    void broadcast(const QJsonObject& message) const;
    void deliver(Account& player, const QJsonObject& message);
    static qint64 deviceTime(qint64 utcMs);

    SessionRegistry& _sessions;
    LobbyService& _lobby;
    MissedResults& _missed;
    NotificationIds& _notificationIds;
    const bool _held;
    const qint64 _beginMs;
    const qint64 _endMs;
    const qint64 _startMoney;
    const qint64 _chips;
    const QList<Prize> _prizes;
    qint64 _jackpot = 0;
    bool _finished = false;
    QList<Account*> _participants;
    QHash<qint64, Rank> _toldRanks;
    QTimer _end;
};

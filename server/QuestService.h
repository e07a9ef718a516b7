#pragma once

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class Account;
class Connection;
class Dispatcher;
class Game;
class GameRegistry;
class Session;
class SessionRegistry;

// A few quests that progress with games, and the achievement of the first win. A signed-in
// player is told its quests ("setQuests"); a quest counts only once started ("startQuest"); each
// game that ends counts for the started quests it serves ("progressedQuests"); a quest that
// reaches its target waits for its prize ("collectQuestPrize", answered with the quest). A quest
// with a time limit runs from its start, and one that runs out is told ended ("endedQuests")
// and offered again. The first game a player wins brings "newAchievement".
class QuestService : public QObject
{
    Q_OBJECT
public:
    // The statuses of a quest as the client knows them.
    enum Status { NOT_STARTED = 0, STARTED = 1, PRIZE_NOT_COLLECTED = 2, COMPLETED = 3 };
    static constexpr int NO_SUCH_QUEST = 404;
    static constexpr int NOT_ALLOWED = 403;

    // Where the server's pictures are: the scheme, host and port of its HTTP content.
    using ContentBase = std::function<QString()>;

    QuestService(GameRegistry& games, SessionRegistry& sessions, Dispatcher& dispatcher, ContentBase contentBase,
                 QObject* parent = nullptr);

    void signedIn(Session& player);

private:
    struct Definition
    {
        int id;
        QString picture;
        QString description;
        int winCount;
        int moneyPrize;
        bool winsOnly;
        qint64 timeLimitMs; // 0: none
    };
    struct Progress
    {
        int status = NOT_STARTED;
        int count = 0;
        QDateTime deadline;
    };
    struct Player
    {
        QHash<int, Progress> quests;
        bool hasWon = false;
    };
    using Handler = void (QuestService::*)(Session& player, const QJsonValue& id, const QJsonArray& params);

    static const QList<Definition>& definitions();
    static const Definition* definition(int id);
    void handle(Dispatcher& dispatcher, const QString& method, Handler handler);
    void startQuest(Session& player, const QJsonValue& id, const QJsonArray& params);
    void collectQuestPrize(Session& player, const QJsonValue& id, const QJsonArray& params);
    void follow(Game* game);
    void settled(Account* player, int status);
    void endOverdue(Account& account, Player& state);
    void achieveFirstWin(Account& account, Player& state);
    QJsonObject record(const Definition& quest, const Progress& progress) const;
    QJsonArray records(const Player& state) const;
    void tell(Account& account, const QJsonObject& message);

    GameRegistry& _games;
    SessionRegistry& _sessions;
    ContentBase _contentBase;
    QHash<qint64, Player> _players;
};

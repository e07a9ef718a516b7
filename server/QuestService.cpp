/*
 * Keeps each player's progress in a fixed set of quests and pays their prizes. A quest goes from
 * not started to started on the client's request, waits for its prize once enough settled games
 * have counted, and is completed when the prize is collected. Progress is held in memory by user
 * id, so games count for players who are off line as well. No timer watches the deadlines: they
 * are checked at sign-in and before a settled game is counted.
 */
#include "QuestService.h"

#include "Account.h"
#include "Connection.h"
#include "Dispatcher.h"
#include "Game.h"
#include "GameRegistry.h"
#include "Messages.h"
#include "NotificationIds.h"
#include "Session.h"
#include "SessionRegistry.h"

#include <QDebug>
#include <QJsonDocument>

namespace {

constexpr qint64 HOUR_MS = 3600000;
constexpr auto PICTURES = "/tidewarden/quests/";

// A text in each of the client's locales, as the client reads it: name?post?confirmation.
QString perLocale(const QString& english, const QString& russian)
{
    // Question marks separate the three parts, so none of the texts may contain one of its own.
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{"en_US", english}, {"ru_RU", russian}}).toJson(QJsonDocument::Compact));
}

const QString FIRST_WIN = perLocale(
    "First victory?I won my first sea battle in _gameName!?Tell your friends about your victory",
    QString::fromUtf8("Первая победа?Я выиграл свой первый морской бой в _gameName!?Расскажите друзьям о победе"));

}

const QList<QuestService::Definition>& QuestService::definitions()
{
    // The values after the text are the battles needed, the chips paid, whether only wins count,
    // and the time limit, 0 for none. The last quest thus needs 1 win within an hour and pays
    // 1000. The list is static, so pointers to its entries stay valid.
    static const QList<Definition> quests{
        {1, "quest_play.png",
         perLocale("Fight 3 battles?I fought 3 sea battles in _gameName!?Tell your friends about your battles",
                   QString::fromUtf8("Проведите 3 боя?Я провёл 3 морских боя в _gameName!?Расскажите друзьям о своих боях")),
         3, 300, false, 0},
        {2, "quest_win.png",
         perLocale("Win 2 battles?I won 2 sea battles in _gameName!?Tell your friends about your victories",
                   QString::fromUtf8("Победите в 2 боях?Я победил в 2 морских боях в _gameName!?Расскажите друзьям о победах")),
         2, 500, true, 0},
        {3, "quest_hour.png",
         perLocale("Win a battle within an hour?I won a battle against the clock in _gameName!?Tell your friends",
                   QString::fromUtf8("Победите в бою за час?Я победил в бою наперегонки со временем в _gameName!?Расскажите друзьям")),
         1, 1000, true, HOUR_MS},
    };
    return quests;
}

// Null for an unknown id; a missing parameter arrives as 0, which no quest uses.
const QuestService::Definition* QuestService::definition(int id)
{
    for (const Definition& quest : definitions()) {
        if (quest.id == id)
            return &quest;
    }
    return nullptr;
}

QuestService::QuestService(GameRegistry& games, SessionRegistry& sessions, Dispatcher& dispatcher,
                           ContentBase contentBase, QObject* parent)
    : QObject(parent)
    , _games(games)
    , _sessions(sessions)
    , _contentBase(std::move(contentBase))
{
    handle(dispatcher, "startQuest", &QuestService::startQuest);
    handle(dispatcher, "collectQuestPrize", &QuestService::collectQuestPrize);
    connect(&games, &GameRegistry::started, this, &QuestService::follow);
}

void QuestService::handle(Dispatcher& dispatcher, const QString& method, Handler handler)
{
    // The handlers take a Session reference, so a connection without a session is refused before
    // they are reached.
    dispatcher.on(method, [this, handler](Connection& from, const QJsonObject& request) {
        const QJsonValue id = request.value("id");
        if (Session* player = from.session())
            (this->*handler)(*player, id, request.value("params").toArray());
        else
            from.reply(Messages::error(id, NOT_ALLOWED, "Not signed in"));
    });
}

void QuestService::signedIn(Session& player)
{
    Player& state = _players[player.account().userId()];
    // Overdue quests are reset first, so that the list sent next shows them as they now stand.
    endOverdue(player.account(), state);
    player.send(Messages::push("setQuests", records(state)));
}

// Not answered: the client has already marked the quest started; a time limit runs from now.
void QuestService::startQuest(Session& player, const QJsonValue&, const QJsonArray& params)
{
    const Definition* quest = definition(params.at(0).toInt());
    if (!quest)
        return;
    Progress& progress = _players[player.account().userId()].quests[quest->id];
    // A repeated start is ignored, so it cannot push the deadline back or clear the count.
    if (progress.status != NOT_STARTED)
        return;
    progress.status = STARTED;
    // Only a timed quest is told back, because the client needs the time left; the others have no
    // deadline set.
    if (quest->timeLimitMs > 0) {
        progress.deadline = QDateTime::currentDateTimeUtc().addMSecs(quest->timeLimitMs);
        player.send(Messages::push("startedQuests", QJsonArray{record(*quest, progress)}));
    }
}

void QuestService::collectQuestPrize(Session& player, const QJsonValue& id, const QJsonArray& params)
{
    Account& account = player.account();
    const Definition* quest = definition(params.at(0).toInt());
    // An unknown quest leaves the pointer null, and it gets the same refusal as a quest without a
    // waiting prize.
    Progress* progress = quest ? &_players[account.userId()].quests[quest->id] : nullptr;
    if (!progress || progress->status != PRIZE_NOT_COLLECTED)
        return player.send(Messages::error(id, NO_SUCH_QUEST, "No prize to collect"));
    // Set before the chips are paid. A second request then finds no waiting prize, and nothing
    // here takes a quest out of this status, so the prize is paid once.
    progress->status = COMPLETED;
    account.addMoney(quest->moneyPrize);
    player.send(Messages::result(id, record(*quest, *progress)));
    player.send(Messages::push("updateMoney", QJsonArray{account.mainPurse()}));
    qInfo().noquote() << "quest" << quest->id << "prize of" << quest->moneyPrize << "chips to" << account.userId();
}

// Each game reports its own results, so every new one is connected here.
void QuestService::follow(Game* game)
{
    connect(game, &Game::settled, this, &QuestService::settled);
}

// The records without a status, so that the client itself turns a quest that reaches its target
// into one that waits for its prize.
void QuestService::settled(Account* account, int status)
{
    if (account->isBot())
        return;
    Player& state = _players[account->userId()];
    // Must come before the counting: with a quest of one hour started at 12:00, a win settled at
    // 13:01 finds it reset and does not count.
    endOverdue(*account, state);
    const bool won = status == Game::STATUS_WON;
    QJsonArray progressed;
    for (const Definition& quest : definitions()) {
        Progress& progress = state.quests[quest.id];
        // Quests not started, already won or completed are passed over, and a loss does not touch
        // those that count wins only.
        if (progress.status != STARTED || (quest.winsOnly && !won))
            continue;
        ++progress.count;
        // For the quest of 3 battles, the third game raises the count from 2 to 3 and the prize is
        // ready; later games then skip the quest.
        if (progress.count >= quest.winCount)
            progress.status = PRIZE_NOT_COLLECTED;
        QJsonObject changed = record(quest, progress);
        changed.remove("status");
        progressed.append(changed);
    }
    if (!progressed.isEmpty())
        tell(*account, Messages::push("progressedQuests", progressed));
    if (won)
        achieveFirstWin(*account, state);
}

void QuestService::endOverdue(Account& account, Player& state)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QJsonArray ended;
    for (const Definition& quest : definitions()) {
        Progress& progress = state.quests[quest.id];
        // An invalid deadline means that the quest has no time limit.
        if (progress.status == STARTED && progress.deadline.isValid() && progress.deadline <= now) {
            ended.append(quest.id);
            // Clears the count and the deadline together with the status, so the quest begins
            // afresh.
            progress = Progress();
        }
    }
    if (!ended.isEmpty())
        tell(account, Messages::push("endedQuests", ended));
}

void QuestService::achieveFirstWin(Account& account, Player& state)
{
    if (state.hasWon)
        return;
    // Marked first, so the achievement is given once, whatever number of wins follows.
    state.hasWon = true;
    const QString icon = _contentBase() + PICTURES + "achievement_first_win.png";
    // Drawn from the same counter as the games' notifications, so that the ids do not clash.
    const int notificationId = _games.notifications().next();
    account.addAchievement({{"id", notificationId}, {"description", FIRST_WIN}, {"iconURI", icon}, {"count", 1}});
    tell(account, Messages::push("newAchievement", QJsonArray{notificationId, 0, FIRST_WIN, icon}));
}

QJsonObject QuestService::record(const Definition& quest, const Progress& progress) const
{
    // The time left in milliseconds, not a point in time: 20 minutes into the hour it is 2400000.
    // It is 0 both without a limit and after the deadline.
    const qint64 left = progress.deadline.isValid()
                            ? std::max<qint64>(0, QDateTime::currentDateTimeUtc().msecsTo(progress.deadline))
                            : 0;
    return {{"id", quest.id},
            {"iconUri", _contentBase() + PICTURES + quest.picture},
            {"description", quest.description},
            {"status", progress.status},
            {"winCount", quest.winCount},
            {"count", progress.count},
            {"endTime", double(left)},
            {"moneyPrize", quest.moneyPrize}};
}

QJsonArray QuestService::records(const Player& state) const
{
    QJsonArray list;
    // A quest the player never touched has no entry, and value() gives a default Progress for it
    // without adding one.
    for (const Definition& quest : definitions())
        list.append(record(quest, state.quests.value(quest.id)));
    return list;
}

void QuestService::tell(Account& account, const QJsonObject& message)
{
    Session& session = _sessions.sessionOf(account);
    // A player off line is not sent the message; its quest progress is already stored and goes out
    // with "setQuests" at the next sign-in.
    if (session.online())
        session.send(message);
}

// ctest-separate: aQuestProgressesThroughGamesAndPaysItsPrize visitBonusAtTheFirstSignInOfADay
#include "LocalServerProcess.h"
#include "PlayingClient.h"
#include "TcpRelay.h"

#include "components/CC.h"
#include "components/GroupConnection.h"
#include "game/GroupMain.h"
#include "tidewarden.h"
#include "components/lobby/rooms/GroupRooms.h"
#include "components/lobby/bonuses/GroupVisitBonus.h"
#include "components/popups/SPopUps.h"
#include "components/quests/GroupQuests.h"
#include "components/quests/ItemRendererQuest.h"
#include "game/GroupGameResult.h"
#include "global/ObjectListModel.h"
#include "global/SGlobal.h"
#include "lobby/SHalls.h"
#include "lobby/STables.h"
#include "popupsSmall/GroupPopUpSmall.h"
#include "popupsSmall/SPopUpsSmall.h"
#include "quests/Quest.h"
#include "quests/SQuests.h"
#include "sockets/SSocketHTTP.h"
#include "userinfo/UserInfoGorm.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace {
constexpr double START_MONEY = 10000;
constexpr double CHEAPEST_BET = 100;
constexpr double FIRST_DAY_CHIPS = 100;
constexpr double SECOND_DAY_CHIPS = 200;
constexpr int PLAY_QUEST = 1;
constexpr int PLAY_QUEST_GAMES = 3;
constexpr double PLAY_QUEST_PRIZE = 300;
const QStringList QUICK_BOT{"--bot-delay-ms", "100", "--bot-think-ms", "1", "--seed", "7", "--ping-ms", "500"};

GroupVisitBonus* shownVisitBonus()
{
    return qobject_cast<GroupVisitBonus*>(SPopUps::getInstance()->selectedItem());
}

GroupQuests* shownQuests()
{
    return qobject_cast<GroupQuests*>(SPopUps::getInstance()->selectedItem());
}

Quest* quest(int id)
{
    return SQuests::getInstance()->getQuest(id);
}

// The first item under the root that matches, from the root down.
QQuickItem* findItem(QQuickItem* root, const std::function<bool(QQuickItem*)>& matches)
{
    if (!root)
        return nullptr;
    if (matches(root))
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findItem(child, matches))
            return found;
    }
    return nullptr;
}

QQuickItem* named(QQuickItem* root, const QString& name)
{
    return findItem(root, [&name](QQuickItem* item) { return item->objectName() == name && item->isVisible(); });
}

ItemRendererQuest* rowOf(QQuickItem* window, int questId)
{
    return qobject_cast<ItemRendererQuest*>(findItem(window, [questId](QQuickItem* item) {
        auto* row = qobject_cast<ItemRendererQuest*>(item);
        return row && row->quest() && row->quest()->id() == questId;
    }));
}
}

// The bonuses and quests of the real local server in the real client, played as a person plays.
class TestEndToEndBonuses : public QObject
{
    Q_OBJECT

private:
    LocalServerProcess _server;
    PlayingClient _client;

    void click(QQuickItem* item)
    {
        QVERIFY(item);
        _client.click(item, QPointF(item->width() / 2, item->height() / 2));
    }

    // The day's visit bonus on screen, the series of seven days with the day reached marked.
    void seeVisitBonus(int day)
    {
        QVERIFY2(_client.waitFor([] { return shownVisitBonus() && shownVisitBonus()->onScreen(); }), "the visit bonus");
        GroupVisitBonus* bonus = shownVisitBonus();
        QCOMPARE(bonus->day(), day);
        QCOMPARE(bonus->dataProvider().size(), 7);
        QQuickItem* view = _client.viewOf(bonus);
        QVERIFY2(_client.waitFor([view] { return view && view->isVisible(); }), "the visit bonus's view");
    }

    // The network fails: the client signs in again through the overlay's tap, or by itself when
    // its own attempt comes first, and is back in the lobby.
    bool returnAfterACut(TcpRelay& relay)
    {
        SSocketHTTP* socket = SSocketHTTP::getInstance();
        GroupConnection* overlay = tidewarden::getInstance()->groupMain()->groupConnection();
        const int closes = socket->closeCount();
        relay.cut();
        if (!_client.waitFor([&] { return socket->closeCount() > closes; }))
            return false;
        const auto overlayReady = [&] {
            QQuickItem* view = _client.viewOf(overlay);
            return view && view->isVisible() && overlay->enabled() && !socket->connectedAndAuth();
        };
        if (!_client.waitFor([&] { return socket->connectedAndAuth() || overlayReady(); }))
            return false;
        if (!socket->connectedAndAuth() && !_client.tapOverlay())
            return false;
        return _client.reachLobby();
    }

    // The Quests item of the lobby menu, and the window on screen.
    void openQuests()
    {
        QQuickItem* item = nullptr;
        QVERIFY2(_client.waitFor([&] {
                     item = named(_client.window()->contentItem(), QStringLiteral("buttonQuests"));
                     return item && item->width() > 0;
                 }),
                 "the Quests item on screen");
        click(item);
        QVERIFY2(_client.waitFor([this] { return shownQuests() && _client.viewOf(shownQuests()); }), "the quests window");
        QVERIFY(!SQuests::getInstance()->isNew());
    }

    void closeQuests()
    {
        click(named(_client.viewOf(shownQuests()), QStringLiteral("buttonClose")));
        QVERIFY2(_client.waitFor([] { return !SPopUps::getInstance()->hasClass(CC::GroupQuests); }), "the quests window closed");
    }

    // A game at the own table against the bot, given up at once; then back to the rooms pop-up.
    void loseAGame()
    {
        QVERIFY2(_client.createTable(), qPrintable(_client.failure()));
        QVERIFY2(_client.waitForGame(), qPrintable(_client.failure()));
        QVERIFY2(_client.surrender(), qPrintable(_client.failure()));
        QVERIFY2(_client.waitFor([this] { return _client.resultPopUp() && SPopUps::getInstance()->selectedItem() == _client.resultPopUp(); }),
                 "the game-over pop-up on screen");
        _client.resultPopUp()->clickOk();
        QVERIFY2(_client.waitFor([this] { return SGlobal::getInstance()->state() == SGlobal::LOBBY && _client.rooms()
                                                 && STables::getInstance()->state() == STables::NO; }),
                 "the rooms pop-up again");
    }

private slots:
    // The lobby's Quests item opens the server's quests; a started quest counts the games played,
    // its toast tells each step, and once at its target a click on its row collects the prize.
    void aQuestProgressesThroughGamesAndPaysItsPrize()
    {
        QVERIFY2(_server.start(QStringList{"--bonuses"} + QUICK_BOT), qPrintable(_server.error()));
        _client.start(PlayingClient::settingsFor(_server.httpPort(), _server.tcpPort()));
        QVERIFY2(_client.reachLobby(), qPrintable(_client.failure()));
        seeVisitBonus(1);
        if (QTest::currentTestFailed())
            return;
        click(named(_client.viewOf(shownVisitBonus()), QStringLiteral("buttonClose")));
        QVERIFY(_client.waitFor([] { return !SPopUps::getInstance()->hasClass(CC::GroupVisitBonus) && !SPopUps::getInstance()->selectedItem(); }));
        QCOMPARE(SQuests::getInstance()->acQuests()->count(), 3);
        QVERIFY(SQuests::getInstance()->isNew());

        openQuests();
        if (QTest::currentTestFailed())
            return;
        QQuickItem* window = _client.viewOf(shownQuests());
        ItemRendererQuest* row = nullptr;
        QVERIFY(_client.waitFor([&] { return (row = rowOf(window, PLAY_QUEST)) && row->startVisible(); }));
        click(named(row, QStringLiteral("buttonStart")));
        QCOMPARE(quest(PLAY_QUEST)->status(), Quest::STARTED);
        QCOMPARE(row->labelProgress(), QStringLiteral("0/3"));
        closeQuests();
        if (QTest::currentTestFailed())
            return;

        QVERIFY2(_client.enterCheapestHall(), qPrintable(_client.failure()));
        for (int game = 1; game <= PLAY_QUEST_GAMES; ++game) {
            loseAGame();
            if (QTest::currentTestFailed())
                return;
            QVERIFY2(_client.waitFor([game] { return quest(PLAY_QUEST)->count() == game; }), "the quest's progress");
            const bool toldWithToast = _client.waitFor([] {
                const QList<GroupPopUpSmall*> toasts = SPopUpsSmall::getInstance()->queued();
                return !toasts.isEmpty() && toasts.last()->imageUrl() == quest(PLAY_QUEST)->iconUri();
            });
            QVERIFY2(toldWithToast, "the quest's toast");
        }
        QCOMPARE(quest(PLAY_QUEST)->status(), Quest::PRIZE_NOT_COLLECTED);
        const double before = _client.money();
        QCOMPARE(before, START_MONEY + FIRST_DAY_CHIPS - PLAY_QUEST_GAMES * CHEAPEST_BET);

        // The rooms pop-up goes; the Quests item of the lobby menu opens the window over the lobby.
        _client.rooms()->clickClose();
        QVERIFY(_client.waitFor([] { return !SPopUps::getInstance()->selectedItem(); }));
        openQuests();
        if (QTest::currentTestFailed())
            return;
        window = _client.viewOf(shownQuests());
        QVERIFY(_client.waitFor([&] { return (row = rowOf(window, PLAY_QUEST)) != nullptr; }));
        QCOMPARE(row->labelProgress(), QStringLiteral("3/3"));
        click(row);
        QVERIFY2(_client.waitFor([] { return !SPopUps::getInstance()->hasClass(CC::GroupQuests); }), "the window closed");
        QVERIFY2(_client.waitFor([this, before] { return _client.money() == before + PLAY_QUEST_PRIZE; }), "the prize paid");
        QCOMPARE(quest(PLAY_QUEST)->status(), Quest::COMPLETED);
    }

    // The first sign-in of the day shows the visit bonus with its chips; signing in again the
    // same day shows nothing; the first sign-in of the next day shows the second day.
    void visitBonusAtTheFirstSignInOfADay()
    {
        QVERIFY2(_server.start({"--bonuses", "--day-ms", "15000", "--ping-ms", "500"}), qPrintable(_server.error()));
        TcpRelay relay(_server.tcpPort());
        _client.start(PlayingClient::settingsFor(_server.httpPort(), relay.port()));
        QVERIFY2(_client.reachLobby(), qPrintable(_client.failure()));
        seeVisitBonus(1);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(_client.waitFor([this] { return _client.money() == START_MONEY + FIRST_DAY_CHIPS; }));
        // A click on the day table is OK.
        click(named(_client.viewOf(shownVisitBonus()), QStringLiteral("list")));
        QVERIFY2(_client.waitFor([] { return !SPopUps::getInstance()->hasClass(CC::GroupVisitBonus); }), "the bonus closed");

        QVERIFY2(returnAfterACut(relay), qPrintable(_client.failure()));
        QVERIFY(!SPopUps::getInstance()->hasClass(CC::GroupVisitBonus));
        QCOMPARE(_client.money(), START_MONEY + FIRST_DAY_CHIPS);

        // The next server day comes within seconds; each return before it shows nothing.
        const auto bonusOnReturn = [&] {
            // The bonus follows the sign-in's answer in a push of its own.
            return returnAfterACut(relay)
                   && _client.waitFor([] { return SPopUps::getInstance()->hasClass(CC::GroupVisitBonus); }, 500);
        };
        QVERIFY2(_client.waitFor(bonusOnReturn, 60000), qPrintable(_client.failure()));
        seeVisitBonus(2);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(_client.waitFor([this] { return _client.money() == START_MONEY + FIRST_DAY_CHIPS + SECOND_DAY_CHIPS; }));
        click(named(_client.viewOf(shownVisitBonus()), QStringLiteral("buttonClose")));
        QVERIFY2(_client.waitFor([] { return !SPopUps::getInstance()->hasClass(CC::GroupVisitBonus); }), "the bonus closed");
    }
};

QTEST_MAIN(TestEndToEndBonuses)
#include "tst_endtoendbonuses.moc"

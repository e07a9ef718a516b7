#include "LobbyWire.h"

#include "components/CC.h"
#include "components/lobby/rooms/GroupRooms.h"
#include "components/popups/GroupPopUp.h"
#include "components/popups/SPopUps.h"
#include "components/shop/GroupShop.h"
#include "connections/servers/HallData.h"
#include "lobby/SHalls.h"
#include "lobby/SLobby.h"
#include "lobby/STables.h"
#include "locals/SLocals.h"
#include "platform/Clock.h"
#include "sockets/SSocketHTTP.h"
#include "TidewardenProfile.h"
#include "tidewarden.h"
#include "tournament/STournament.h"

#include <QJsonDocument>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

namespace {
QJsonArray json(const char* text)
{
    return QJsonDocument::fromJson(text).array();
}

// Bets 500, 100 and 1000 in the server's order; hall 7 is for VIP players only.
const char* const THREE_HALLS = R"([{"id": 3, "bet": 500, "forVipOnly": false, "timer": 30},
                                    {"id": 1, "bet": 100, "forVipOnly": false, "timer": 30},
                                    {"id": 7, "bet": 1000, "forVipOnly": true, "timer": 20}])";

SHalls* halls()
{
    return SHalls::getInstance();
}

QStringList hallNames()
{
    QStringList names;
    for (int i = 0; i < halls()->acHalls()->count(); ++i)
        names << halls()->hallAt(i)->name();
    return names;
}

int selectedHallId()
{
    return halls()->selectedHall() ? halls()->selectedHall()->id() : -1;
}

QList<QObject*> queuedOf(const CCSlot& slot)
{
    QList<QObject*> found;
    for (QObject* popUp : SPopUps::getInstance()->queued()) {
        if (slot.isInstance(popUp))
            found << popUp;
    }
    return found;
}

GroupPopUp* onlyDialog()
{
    const QList<QObject*> dialogs = queuedOf(CC::GroupPopUp);
    return dialogs.size() == 1 ? qobject_cast<GroupPopUp*>(dialogs.first()) : nullptr;
}
}

// The halls model against the server's messages: the sorted list, the remembered hall, the
// default hall, the answers to "enterHall" with their alerts, and the resets.
class TestHalls : public QObject
{
    Q_OBJECT

private:
    LobbyWire _wire;

    // In no hall, with the three halls listed and no pop-up queued.
    void startInNoHall()
    {
        _wire.emptyPopUps();
        _wire.authAgain(QJsonObject{{"userId", LobbyWire::PLAYER_UID}});
        _wire.push(QStringLiteral("setHalls"), json(THREE_HALLS));
        QCOMPARE(halls()->state(), int(SHalls::NO));
    }

    void enterHall(int id)
    {
        SSocketHTTP::getInstance()->call(QStringLiteral("enterHall"), QJsonArray{id});
        _wire.answer(QStringLiteral("enterHall"), true);
    }

private slots:
    void initTestCase() { _wire.start(); }

    void init() { startInNoHall(); }

    void hallsAreSortedByBet_data()
    {
        QTest::addColumn<QJsonArray>("list");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("ids");
        QTest::newRow("three stakes") << json(THREE_HALLS) << QStringList{"100", "500", "1000"} << QList<int>{1, 3, 7};
        QTest::newRow("bets compared as numbers")
            << json(R"([{"id": 1, "bet": "250"}, {"id": 2, "bet": 50}, {"id": 3, "bet": "1000"}])")
            << QStringList{"50", "250", "1000"} << QList<int>{2, 1, 3};
        QTest::newRow("one hall") << json(R"([{"id": 9, "bet": 20}])") << QStringList{"20"} << QList<int>{9};
        QTest::newRow("empty list") << QJsonArray() << QStringList() << QList<int>();
    }

    void hallsAreSortedByBet()
    {
        QFETCH(QJsonArray, list);
        QFETCH(QStringList, names);
        QFETCH(QList<int>, ids);
        _wire.push(QStringLiteral("setHalls"), list);
        QCOMPARE(hallNames(), names);
        QList<int> shownIds;
        for (int i = 0; i < halls()->acHalls()->count(); ++i)
            shownIds << halls()->hallAt(i)->id();
        QCOMPARE(shownIds, ids);
    }

    void paramsThatAreNoListLeaveTheListEmpty()
    {
        _wire.push(QStringLiteral("setHalls"), QJsonObject{{"id", 1}, {"bet", 100}});
        QCOMPARE(halls()->acHalls()->count(), 0);
        QCOMPARE(halls()->state(), int(SHalls::NO));
    }

    void hallRecordsCarryStakeVipAndTimer()
    {
        ObjectListModel* list = halls()->acHalls();
        _wire.push(QStringLiteral("setHalls"), json(THREE_HALLS));
        QCOMPARE(halls()->acHalls(), list);
        const HallData* vipHall = halls()->hallAt(2);
        QCOMPARE(vipHall->id(), 7);
        QCOMPARE(vipHall->bet(), 1000);
        QCOMPARE(vipHall->name(), QStringLiteral("1000"));
        QVERIFY(vipHall->vip());
        QCOMPARE(vipHall->timer(), 20);
        QVERIFY(!halls()->hallAt(0)->vip());
    }

    void theAuthenticationPlacesThePlayer_data()
    {
        QTest::addColumn<QJsonValue>("result");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("hallId");
        QTest::newRow("in hall 7") << QJsonValue(QJsonObject{{"hallId", 7}}) << int(SHalls::ENTERED) << 7;
        QTest::newRow("hall id 0 still counts") << QJsonValue(QJsonObject{{"hallId", 0}}) << int(SHalls::ENTERED) << 0;
        QTest::newRow("no hall id") << QJsonValue(QJsonObject{{"tableId", 4}}) << int(SHalls::NO) << 0;
        QTest::newRow("plain true") << QJsonValue(true) << int(SHalls::NO) << 0;
        QTest::newRow("plain false") << QJsonValue(false) << int(SHalls::NO) << 0;
    }

    void theAuthenticationPlacesThePlayer()
    {
        QFETCH(QJsonValue, result);
        QFETCH(int, state);
        QFETCH(int, hallId);
        enterHall(3);
        QCOMPARE(selectedHallId(), 3);
        _wire.authAgain(result);
        QCOMPARE(halls()->state(), state);
        QCOMPARE(halls()->hallId(), hallId);
        // The record of the hall comes with the next list; a reset clears it at once.
        QCOMPARE(selectedHallId(), state == SHalls::ENTERED ? 3 : -1);
    }

    void anAuthenticationErrorChangesNothing()
    {
        enterHall(3);
        SSocketHTTP::getInstance()->auth();
        _wire.answerError(QStringLiteral("auth"), 999);
        QCOMPARE(halls()->state(), int(SHalls::ENTERED));
        QCOMPARE(halls()->hallId(), 3);
        QCOMPARE(selectedHallId(), 3);
        _wire.authAgain(QJsonObject{{"userId", LobbyWire::PLAYER_UID}});
    }

    void theNextListSettlesTheRememberedHall_data()
    {
        QTest::addColumn<QJsonArray>("list");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QStringList>("defaultEntry");
        QTest::newRow("hall 7 listed") << json(THREE_HALLS) << int(SHalls::ENTERED) << 7 << QStringList();
        QTest::newRow("hall 7 missing") << json(R"([{"id": 3, "bet": 500}, {"id": 1, "bet": 100}])") << int(SHalls::NO)
                                        << -1 << QStringList{"enterHall [1]"};
    }

    void theNextListSettlesTheRememberedHall()
    {
        QFETCH(QJsonArray, list);
        QFETCH(int, state);
        QFETCH(int, selected);
        QFETCH(QStringList, defaultEntry);
        _wire.authAgain(QJsonObject{{"hallId", 7}});
        _wire.push(QStringLiteral("setHalls"), list);
        QCOMPARE(halls()->state(), state);
        QCOMPARE(selectedHallId(), selected);
        QCOMPARE(halls()->hallId(), 0);
        const int mark = _wire.mark();
        halls()->enterDefaltHall();
        QCOMPARE(_wire.sentSince(mark), defaultEntry);
    }

    void theDefaultHall_data()
    {
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("lowest bet") << "none" << QStringList{"enterHall [1]"};
        QTest::newRow("remembered hall") << "remember 7" << QStringList{"enterHall [7]"};
        QTest::newRow("no halls") << "no halls" << QStringList();
        QTest::newRow("in a hall") << "entered" << QStringList();
    }

    void theDefaultHall()
    {
        QFETCH(QString, setUp);
        QFETCH(QStringList, sent);
        if (setUp == "remember 7")
            halls()->setHallId(7);
        else if (setUp == "no halls")
            _wire.push(QStringLiteral("setHalls"), QJsonArray());
        else if (setUp == "entered")
            enterHall(3);
        const int mark = _wire.mark();
        halls()->enterDefaltHall();
        QCOMPARE(_wire.sentSince(mark), sent);
    }

    void aFailedEntryAsksForTheSameHallAgain()
    {
        const int mark = _wire.mark();
        halls()->enterDefaltHall();
        _wire.answerError(QStringLiteral("enterHall"), 403);
        halls()->enterDefaltHall();
        QCOMPARE(_wire.sentSince(mark), (QStringList{"enterHall [1]", "enterHall [1]"}));
        QCOMPARE(halls()->hallId(), 1);
        QCOMPARE(halls()->state(), int(SHalls::NO));
    }

    void aSuccessfulEntry_data()
    {
        QTest::addColumn<int>("hall");
        QTest::addColumn<QJsonValue>("result");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("hallId");
        QTest::addColumn<int>("selected");
        QTest::newRow("listed hall") << 3 << QJsonValue(true) << int(SHalls::ENTERED) << 3 << 3;
        QTest::newRow("a number counts as true") << 7 << QJsonValue(1) << int(SHalls::ENTERED) << 7 << 7;
        QTest::newRow("an object counts as true") << 1 << QJsonValue(QJsonObject{}) << int(SHalls::ENTERED) << 1 << 1;
        // Not the hall held before: the player is in a hall the list does not show.
        QTest::newRow("hall not listed") << 42 << QJsonValue(true) << int(SHalls::ENTERED) << 42 << -1;
        QTest::newRow("false") << 3 << QJsonValue(false) << int(SHalls::NO) << 0 << 5;
        QTest::newRow("zero") << 3 << QJsonValue(0) << int(SHalls::NO) << 0 << 5;
        QTest::newRow("null") << 3 << QJsonValue(QJsonValue::Null) << int(SHalls::NO) << 0 << 5;
    }

    void aSuccessfulEntry()
    {
        QFETCH(int, hall);
        QFETCH(QJsonValue, result);
        QFETCH(int, state);
        QFETCH(int, hallId);
        QFETCH(int, selected);
        _wire.push(QStringLiteral("setHalls"), json(R"([{"id": 1, "bet": 100}, {"id": 3, "bet": 500},
                                                         {"id": 5, "bet": 700}, {"id": 7, "bet": 1000}])"));
        enterHall(5);
        halls()->setState(SHalls::NO);
        halls()->setHallId(0);
        SSocketHTTP::getInstance()->call(QStringLiteral("enterHall"), QJsonArray{hall});
        _wire.answer(QStringLiteral("enterHall"), result);
        QCOMPARE(halls()->state(), state);
        QCOMPARE(halls()->hallId(), hallId);
        QCOMPARE(selectedHallId(), selected);
    }

    void entryErrorsShowTheirAlerts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("textKey");
        QTest::newRow("not enough chips") << 201 << "popUpNotEnoughtMoney";
        QTest::newRow("VIP players only") << 209 << "popUpNotVIP";
        QTest::newRow("403 shows nothing") << 403 << "";
        QTest::newRow("other codes show nothing") << 500 << "";
    }

    void entryErrorsShowTheirAlerts()
    {
        QFETCH(int, code);
        QFETCH(QString, textKey);
        enterHall(3);
        SPopUps::getInstance()->push(CC::GroupRooms.create());
        Clock::get()->advance(0);
        SSocketHTTP::getInstance()->call(QStringLiteral("enterHall"), QJsonArray{7});
        _wire.answerError(QStringLiteral("enterHall"), code);
        QCOMPARE(halls()->state(), int(SHalls::ENTERED));
        QCOMPARE(halls()->hallId(), 3);
        QCOMPARE(selectedHallId(), 3);
        if (textKey.isEmpty()) {
            QCOMPARE(SPopUps::getInstance()->length(), 1);
            QCOMPARE(queuedOf(CC::GroupRooms).size(), 1);
            return;
        }
        // The rooms pop-up that asked is gone before the alert, so the alert is not queued behind it.
        QCOMPARE(queuedOf(CC::GroupRooms).size(), 0);
        GroupPopUp* alert = onlyDialog();
        QVERIFY(alert);
        QCOMPARE(alert->text(), SLocals::getInstance()->text(textKey));
        QCOMPARE(alert->labelOk(), SLocals::getInstance()->text(QStringLiteral("buttonShop")));
    }

    void cancellingAnEntryAlertReopensTheRoomsWithoutAskingAgain_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("201") << 201;
        QTest::newRow("209") << 209;
    }

    void cancellingAnEntryAlertReopensTheRoomsWithoutAskingAgain()
    {
        QFETCH(int, code);
        const int opened = _wire.mark();
        SPopUps::getInstance()->push(CC::GroupRooms.create());
        Clock::get()->advance(0);
        QCOMPARE(_wire.sentSince(opened), QStringList{"enterHall [1]"});
        _wire.answerError(QStringLiteral("enterHall"), code);
        Clock::get()->advance(SPopUps::SHOW_NEXT_AFTER_REMOVAL_MS);
        GroupPopUp* alert = onlyDialog();
        QVERIFY(alert);
        QCOMPARE(SPopUps::getInstance()->selectedItem(), alert);
        const int mark = _wire.mark();
        alert->cancel();
        Clock::get()->advance(SPopUps::SHOW_NEXT_AFTER_REMOVAL_MS);
        const QList<QObject*> rooms = queuedOf(CC::GroupRooms);
        QCOMPARE(rooms.size(), 1);
        QCOMPARE(SPopUps::getInstance()->selectedItem(), rooms.first());
        QCOMPARE(_wire.sentSince(mark), QStringList());
        // Picking a hall by hand still enters it.
        qobject_cast<GroupRooms*>(rooms.first())->selectHall(1);
        QCOMPARE(_wire.sentSince(mark), QStringList{"enterHall [3]"});
    }

    // The rooms pop-up leaves for the alert without its close action: the player keeps the table
    // created and the tournament entered, and nothing is sent.
    void anEntryAlertKeepsTheTableAndTheTournament_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("201") << 201;
        QTest::newRow("209") << 209;
    }

    void anEntryAlertKeepsTheTableAndTheTournament()
    {
        QFETCH(int, code);
        enterHall(3);
        STables::getInstance()->setState(STables::CREATED);
        STournament::getInstance()->setEntered(true);
        const auto leaveTournament = qScopeGuard([] { STournament::getInstance()->setEntered(false); });
        SPopUps::getInstance()->push(CC::GroupRooms.create());
        Clock::get()->advance(0);
        const int mark = _wire.mark();
        SSocketHTTP::getInstance()->call(QStringLiteral("enterHall"), QJsonArray{7});
        _wire.answerError(QStringLiteral("enterHall"), code);
        Clock::get()->advance(SPopUps::SHOW_NEXT_AFTER_REMOVAL_MS);
        QCOMPARE(queuedOf(CC::GroupRooms).size(), 0);
        QCOMPARE(_wire.sentSince(mark), QStringList{"enterHall [7]"});
        QCOMPARE(STables::getInstance()->state(), int(STables::CREATED));
        QCOMPARE(halls()->state(), int(SHalls::ENTERED));
        QCOMPARE(selectedHallId(), 3);
    }

    void cancellingWithTheRoomsQueuedOpensNoSecondOne()
    {
        SSocketHTTP::getInstance()->call(QStringLiteral("enterHall"), QJsonArray{1});
        _wire.answerError(QStringLiteral("enterHall"), 201);
        GroupPopUp* alert = onlyDialog();
        QVERIFY(alert);
        SPopUps::getInstance()->push(CC::GroupRooms.create());
        alert->cancel();
        QCOMPARE(queuedOf(CC::GroupRooms).size(), 1);
    }

    void resetsOfTheHallsState_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("error");
        QTest::addColumn<bool>("reset");
        QTest::newRow("leaveHall") << "leaveHall" << false << true;
        QTest::newRow("leaveTournament answer") << "leaveTournament" << false << true;
        QTest::newRow("leaveTournament error") << "leaveTournament" << true << false;
        QTest::newRow("requestGame answer") << "requestGame" << false << true;
        QTest::newRow("requestGame error") << "requestGame" << true << true;
        QTest::newRow("acceptGameRequest answer") << "acceptGameRequest" << false << true;
        QTest::newRow("acceptGameRequest error") << "acceptGameRequest" << true << true;
    }

    void resetsOfTheHallsState()
    {
        QFETCH(QString, method);
        QFETCH(bool, error);
        QFETCH(bool, reset);
        enterHall(3);
        STables::getInstance()->setState(STables::CREATED);
        if (method == "leaveHall") {
            _wire.push(method, QJsonArray());
        } else {
            SSocketHTTP::getInstance()->call(method, QJsonArray{12345});
            error ? _wire.answerError(method, 213) : _wire.answer(method, true);
        }
        QCOMPARE(halls()->state(), reset ? int(SHalls::NO) : int(SHalls::ENTERED));
        QCOMPARE(halls()->hallId(), reset ? 0 : 3);
        QCOMPARE(selectedHallId(), reset ? -1 : 3);
        QCOMPARE(STables::getInstance()->state(), reset ? int(STables::NO) : int(STables::CREATED));
        STables::getInstance()->setState(STables::NO);
    }

    void aFinishedTournamentLeavesTheHallButKeepsItsId()
    {
        enterHall(7);
        STables::getInstance()->setState(STables::CREATED);
        _wire.push(QStringLiteral("notification"), QJsonArray{SLobby::TOURNAMENT_FINISHED});
        QCOMPARE(halls()->state(), int(SHalls::NO));
        QCOMPARE(halls()->hallId(), 7);
        QCOMPARE(selectedHallId(), 7);
        STables::getInstance()->setState(STables::NO);
        const int mark = _wire.mark();
        halls()->enterDefaltHall();
        QCOMPARE(_wire.sentSince(mark), QStringList{"enterHall [7]"});
    }

    void otherNotificationsLeaveTheHall()
    {
        enterHall(3);
        _wire.push(QStringLiteral("notification"), QJsonArray{R"({"en_US": "Maintenance at noon"})"});
        QCOMPARE(halls()->state(), int(SHalls::ENTERED));
        _wire.emptyPopUps();
    }

    void resettingTheLobbyEmptiesBothLists()
    {
        enterHall(3);
        STables::getInstance()->setState(STables::CREATED);
        SLobby::getInstance()->resetHalls();
        QCOMPARE(halls()->acHalls()->count(), 0);
        QCOMPARE(STables::getInstance()->acTables()->count(), 0);
        QCOMPARE(halls()->state(), int(SHalls::NO));
        QCOMPARE(STables::getInstance()->state(), int(STables::NO));
        QCOMPARE(selectedHallId(), -1);
        QCOMPARE(halls()->hallId(), 0);
    }

    // Last: the connection turns to HTTP polling here.
    void aSuccessfulEntryPollsOneSecondLaterOverHttp()
    {
        SSocketHTTP* socket = SSocketHTTP::getInstance();
        ProfileSettings settings = ProfileSettings::defaults();
        settings.httpURL = _wire.server.httpBase() + _wire.server.pollPath();
        TidewardenProfile::getInstance()->configure(settings);
        _wire.server.onRequest(QStringLiteral("auth"), [](const QJsonObject&) {
            return QJsonValue(QJsonObject{{"userId", LobbyWire::PLAYER_UID}, {"authToken", "http-token"}});
        });
        socket->close();
        socket->connectAndAuth(QString(), QStringLiteral("127.0.0.1"), 0);
        QVERIFY(socket->isHTTP());
        QVERIFY(QTest::qWaitFor([&] { Clock::get()->advance(0); return socket->connectedAndAuth(); }, 3000));
        const auto posts = [&] { return int(_wire.server.httpRequestsTo(_wire.server.pollPath()).size()); };
        const auto settle = [&] {
            QTest::qWait(50);
            Clock::get()->advance(0);
        };
        // Answers of the server to the client's requests, as the next poll's reply carries them.
        _wire.server.onRequest(QStringLiteral("enterHall"), [](const QJsonObject&) { return QJsonValue(true); });
        Clock::get()->advance(SSocketHTTP::EARLY_POLL_MS);
        settle();
        halls()->setState(SHalls::NO);
        socket->call(QStringLiteral("enterHall"), QJsonArray{3});
        QVERIFY(QTest::qWaitFor([&] { settle(); return halls()->state() == SHalls::ENTERED; }, 3000));
        // The reply was not empty: its own poll comes after 0.5 s, the extra one after 1 s.
        Clock::get()->advance(SSocketHTTP::EARLY_POLL_MS);
        settle();
        const int afterEarlyPoll = posts();
        Clock::get()->advance(SHalls::POLL_AFTER_MS - SSocketHTTP::EARLY_POLL_MS - 1);
        settle();
        QCOMPARE(posts(), afterEarlyPoll);
        Clock::get()->advance(1);
        QVERIFY(QTest::qWaitFor([&] { return posts() == afterEarlyPoll + 1; }, 3000));
    }
};

QTEST_MAIN(TestHalls)
#include "tst_halls.moc"

/*
 * Checks the rules of the tournament pop-ups: what each button sends, what each answer or push
 * closes or opens, and what the texts say. Most tests set a state by a push or by setStanding(),
 * open a pop-up, act on it by calling its click and key methods, then compare the pop-up queue,
 * the requests at the peer and the last wall post. sync() and flush() bring the two ends of the
 * connection level, the first for pushes and the second for requests, and the checks rely on them.
 * Clock, singletons and connection are shared by the whole run, so init() restores a known state
 * before each test.
 */
#include "FakeServer.h"
#include "ThrownBy.h"

#include "components/CC.h"
#include "components/lobby/rooms/GroupRooms.h"
#include "components/lobby/tournament/ButtonPlayTournamentSkin.h"
#include "components/lobby/tournament/GroupBecomeLeader.h"
#include "components/lobby/tournament/GroupNotLeader.h"
#include "components/lobby/tournament/GroupTournament.h"
#include "components/lobby/tournament/GroupTournamentFinished.h"
#include "components/lobby/tournament/GroupTournamentWin.h"
#include "components/lobby/tournament/ItemRendererTournamentPlace.h"
#include "components/lobby/tournament/ItemRendererTournamentTop.h"
#include "components/lobby/tournament/TournamentNotices.h"
#include "components/popups/GroupPopUp.h"
#include "components/popups/SPopUps.h"
#include "components/userinfo/GroupUserInfo.h"
#include "connections/servers/STops.h"
#include "connections/servers/Top.h"
#include "connections/servers/TopItem.h"
#include "SocUnavailable.h"
#include "global/ObjectListModel.h"
#include "global/SGlobal.h"
#include "lobby/SHalls.h"
#include "lobby/SLobby.h"
#include "lobby/SUser.h"
#include "locals/SDate.h"
#include "locals/SLocals.h"
#include "platform/Clock.h"
#include "sockets/SSocketHTTP.h"
#include "TidewardenProfile.h"
#include "tournament/Prize.h"
#include "tournament/STournament.h"
#include "tournament/Tournament.h"
#include "userinfo/UserInfoGorm.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>
#include <cmath>
#include <limits>

namespace {
constexpr int TOURNAMENT_ID = 7;
constexpr qint64 WATCHDOG_STEP_MS = 10000;

STournament* tournament()
{
    return STournament::getInstance();
}

SPopUps* popUps()
{
    return SPopUps::getInstance();
}

UserInfoGorm* player()
{
    return SLobby::getInstance()->userInfo();
}

QString text(const char* key)
{
    return SLocals::getInstance()->text(QString::fromLatin1(key));
}

// Counts the pop-ups in the queue that belong to the slot's class. A count, and not a yes or no,
// lets a test see that a pop-up was not queued twice.
int queuedOf(const CCSlot& slot)
{
    int count = 0;
    for (QObject* popUp : popUps()->queued())
        count += slot.isInstance(popUp) ? 1 : 0;
    return count;
}

// The first pop-up of class T in queue order, or null when there is none.
template <class T>
T* queued()
{
    for (QObject* popUp : popUps()->queued()) {
        if (auto* found = qobject_cast<T*>(popUp))
            return found;
    }
    return nullptr;
}
}

// The tournament window, the lobby button, the result and leader pop-ups and the description
// record, driven as the player drives them, against a real peer that records every request.
class TestTournamentViews : public QObject
{
    Q_OBJECT

private:
    FakeServer _server;
    int _marker = 0;
    // The last marker the client has handled, written by the listener that initTestCase() adds and
    // awaited by sync().
    int _seen = 0;
    // Raised before each use, so every result counts as a new one.
    // aResultWithoutItsPopUpStaysUnseen() sends one id twice on purpose.
    int _notificationId = 5000;
    int _rankId = 70;

    // Every message pushed before has been handled once this returns.
    void sync()
    {
        // Each call waits for a number of its own, so a marker handled for an earlier call cannot
        // end the wait.
        const int marker = ++_marker;
        _server.push(QStringLiteral("testMarker"), QJsonArray{marker});
        QVERIFY(QTest::qWaitFor([&] { return _seen == marker; }, 3000));
    }

    void pushAndSync(const QString& method, const QJsonValue& params)
    {
        _server.push(method, params);
        sync();
    }

    // The clock stepped in parts short of the connection's watchdog, each followed by a message.
    void advanceTalking(qint64 ms)
    {
        // 64000 ms becomes six steps of 10000 and one of 4000, with a sync after each. A single
        // long step would let the connection's watchdog run out with no message heard.
        for (qint64 left = ms; left > 0; left -= WATCHDOG_STEP_MS) {
            Clock::get()->advance(std::min(left, WATCHDOG_STEP_MS));
            sync();
        }
    }

    // Counts from the start of the run, not of the test. Tests therefore note the number before an
    // action and compare the difference.
    qsizetype sent(const QString& method) const { return _server.receivedMessages(method).size(); }

    // Every request sent before has arrived once this returns.
    void flush()
    {
        // The count has to grow past its value at the start, since earlier tests have sent the
        // same request.
        const qsizetype before = sent(QStringLiteral("testFlush"));
        SSocketHTTP::getInstance()->call(QStringLiteral("testFlush"));
        QVERIFY(QTest::qWaitFor([&] { return sent(QStringLiteral("testFlush")) > before; }, 3000));
    }

    // The server's times are UTC milliseconds; the device moves them later by its zone.
    static double serverMs(qint64 inMs)
    {
        // With inMs 3600000 in a zone two hours ahead of UTC the result is now - 3600000; the
        // client adds the two hours back and sees an end one hour away.
        const qint64 now = Clock::get()->nowMs();
        return double(now + inMs - QDateTime::fromMSecsSinceEpoch(now).offsetFromUtc() * 1000LL);
    }

    // The defaults describe a running tournament: begun a minute ago, an hour left, a base of 500
    // and a rise of 1.5. The message carries the whole list, here of one record; tests withdraw
    // the tournament by pushing an empty list.
    void setTournament(int id, qint64 endInMs = 3600000, qint64 beginInMs = -60000, int startMoney = 500,
                       double rise = 1.5)
    {
        const QJsonObject record{{"id", id},
                                 {"name", "Harbour Cup"},
                                 {"fee", startMoney},
                                 {"startMoney", startMoney},
                                 {"rejoinFeeRise", rise},
                                 {"beginTime", serverMs(beginInMs)},
                                 {"endTime", serverMs(endInMs)},
                                 {"prizes", QJsonArray{QJsonObject{{"money", 1000}, {"jackpotWeight", 1}}}},
                                 {"isActive", true}};
        pushAndSync(QStringLiteral("setTournaments"), QJsonArray{record});
    }

    // Writes the player's state straight into the client without a message from the peer. Money
    // and entries left out go back to zero, so one short call resets all four values.
    void setStanding(bool joined, bool entered, int money = 0, int entries = 0)
    {
        tournament()->setJoined(joined);
        tournament()->setEntered(entered);
        player()->setTournamentMoney(money);
        player()->setTournamentGames(entries);
    }

    // Returns null when the new window is not the selected pop-up after the queue has had its
    // turn. Each caller checks for that first, since a window waiting behind another would make
    // the later checks meaningless.
    GroupTournament* openWindow()
    {
        auto* window = new GroupTournament();
        popUps()->push(window);
        Clock::get()->advance(0);
        return popUps()->selectedItem() == window ? window : nullptr;
    }

    // The answer of the server to a request the client sends itself.
    void answer(const QString& method, const QJsonArray& params, bool refused)
    {
        const qsizetype before = sent(method);
        SSocketHTTP::getInstance()->call(method, params);
        QVERIFY(QTest::qWaitFor([&] { return sent(method) > before; }, 3000));
        // The answer must carry the id of the request, and that id is known once the peer has
        // received it; hence the wait before this line.
        const int id = _server.receivedMessages(method).last().value("id").toInt();
        if (refused)
            _server.answerError(id, 500, QStringLiteral("refused"));
        else
            _server.answer(id, true);
        sync();
    }

    void emptyPopUps()
    {
        popUps()->removeAll();
        Clock::get()->advance(SPopUps::SHOW_NEXT_AFTER_REMOVAL_MS);
        // Objects given to deleteLater() are destroyed here and not at some later turn of the
        // event loop, so windows of one test cannot react to the messages of the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The tournament's top with players at these places, each with a score of 100 per place.
    void setLeaders(const QList<int>& places)
    {
        Top* top = STops::getInstance()->push(TOURNAMENT_ID);
        // All three places are written on each call, so a place missing from the list is emptied
        // even if an earlier test had filled it. The scores come to 300, 200 and 100 for places 1
        // to 3.
        for (int place = 1; place <= 3; ++place) {
            TopItem* slot = top->getItemByPlace(place);
            const bool held = places.contains(place);
            slot->setUserInfo(held ? new UserInfoGorm(9000 + place, QStringLiteral("Leader %1").arg(place), {}, {}, slot)
                                   : nullptr);
            slot->setMoney(held ? 400 - 100 * place : TopItem::EMPTY_MONEY);
        }
    }

    SocUnavailable* social() { return SocUnavailable::getInstance(); }

private slots:
    void initTestCase()
    {
        // Manual time comes first, so that nothing set up below starts on real time.
        Clock::get()->useManual();
        // Wall posts end up in this object, where the tests read the last one back through
        // social().
        TidewardenProfile::getInstance()->setSocClass([] { return static_cast<ISoc*>(SocUnavailable::getInstance()); });
        // The client makes its pop-ups through these slots. With a slot empty, the pop-up is not
        // made, as aResultWithoutItsPopUpStaysUnseen() shows.
        CC::GroupPopUp.setClass<GroupPopUp>();
        CC::GroupRooms.setClass<GroupRooms>();
        CC::GroupUserInfo.setClass<GroupUserInfo>();
        CC::GroupTournament.setClass<GroupTournament>();
        CC::GroupTournamentWin.setClass<GroupTournamentWin>();
        CC::GroupTournamentFinished.setClass<GroupTournamentFinished>();
        CC::GroupBecomeLeader.setClass<GroupBecomeLeader>();
        CC::GroupNotLeader.setClass<GroupNotLeader>();
        SGlobal::getInstance()->setState(SGlobal::LOBBY);
        // The results are not used: the calls make sure that these objects exist before the
        // connection brings its first message.
        SHalls::getInstance();
        SLobby::getInstance();
        SUser::getInstance();
        tournament();
        // The one request with a ready answer. The sign-in below is answered by hand, and a test
        // that needs any other answer gives it through answer().
        _server.onRequest(QStringLiteral("testFlush"), [](const QJsonObject&) { return QJsonValue(true); });
        SSocketHTTP* socket = SSocketHTTP::getInstance();
        socket->connectAndAuth(QString(), QStringLiteral("127.0.0.1"), _server.tcpPort());
        QVERIFY(_server.waitForMethod(QStringLiteral("auth")));
        _server.answer(_server.receivedMessages(QStringLiteral("auth")).last().value("id").toInt(),
                       QJsonObject{{"userId", 1234567}, {"authToken", "token-1"}});
        QVERIFY(QTest::qWaitFor([socket] { return socket->connectedAndAuth(); }, 3000));
        // sync() cannot finish without this listener, and init() already pushes, so it has to be
        // added here, before the first test.
        socket->addListener(QStringLiteral("testMarker"), this,
                            [this](const SocketEvent& e) { _seen = e.params.toArray().at(0).toInt(); });
        player()->setVip(false);
    }

    // Leaves the VIP flag, the player's place, the halls and the texts as they are. A test that
    // relies on them sets them itself, and one that changes the VIP flag or a text puts it back.
    void init()
    {
        emptyPopUps();
        SGlobal::getInstance()->setState(SGlobal::LOBBY);
        setTournament(TOURNAMENT_ID);
        setStanding(false, false);
        social()->forgetWallPost();
    }

    // The fee is the base plus base times rise for each entry made: 500 + 500 * 1.5 * 2 = 2000.
    // 100 at a rise of 0.125 gives 112.5 and so 113, while 0.124 gives 112.4 and so 112. The
    // binary form of 0.125 is exact, so that row really tests a half. A rise that is not a number
    // leaves the base.
    void theFeeRisesWithEachEntryRoundedHalfUp_data()
    {
        QTest::addColumn<int>("startMoney");
        QTest::addColumn<double>("rise");
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("vip");
        QTest::addColumn<int>("fee");
        QTest::newRow("two entries made") << 500 << 1.5 << 2 << false << 2000;
        QTest::newRow("a VIP pays the base alone") << 500 << 1.5 << 2 << true << 500;
        QTest::newRow("first entry") << 300 << 0.5 << 0 << false << 300;
        QTest::newRow("a half rounds up") << 100 << 0.125 << 1 << false << 113;
        QTest::newRow("under a half rounds down") << 100 << 0.124 << 1 << false << 112;
        QTest::newRow("no rise given") << 100 << std::numeric_limits<double>::quiet_NaN() << 3 << false << 100;
    }

    void theFeeRisesWithEachEntryRoundedHalfUp()
    {
        QFETCH(int, startMoney);
        QFETCH(double, rise);
        QFETCH(int, entries);
        QFETCH(bool, vip);
        QTEST(GroupTournament::fee(startMoney, rise, entries, vip), "fee");
    }

    void theJoinLineShowsTheFeeUntilThePlayerHoldsMoney()
    {
        // Two entries at the default base of 500 and rise of 1.5 make the 2000 expected below.
        setStanding(false, false, 0, 2);
        GroupTournament* window = openWindow();
        QVERIFY(window);
        QCOMPARE(window->startMoney(), QStringLiteral("2000"));
        QCOMPARE(window->joinText(), QStringLiteral("Fee 2000"));
        player()->setTournamentMoney(300);
        // Money and the VIP flag are set without a message, so the tournament is pushed again to
        // have the open window work out its line anew.
        setTournament(TOURNAMENT_ID);
        QCOMPARE(window->joinText(), QStringLiteral("Money 300"));
        player()->setVip(true);
        setTournament(TOURNAMENT_ID);
        QCOMPARE(window->startMoney(), QStringLiteral("500"));
        player()->setVip(false);
    }

    // "held" tells whether the client still has the tournament when the button is clicked. An
    // empty "request" means that none of the three requests may go out. Note that "end" closes the
    // window without leaving the tournament, while "close" and Escape leave it if the player has
    // joined.
    void theButtonsSendTheirRequests_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("held");
        QTest::addColumn<bool>("joined");
        QTest::addColumn<bool>("entered");
        QTest::addColumn<QString>("request");
        QTest::addColumn<bool>("closes");
        QTest::newRow("join") << "join" << true << false << false << "joinTournament" << false;
        QTest::newRow("join when joined") << "join" << true << true << false << "" << false;
        QTest::newRow("play") << "play" << true << true << false << "enterTournament" << false;
        QTest::newRow("play before joining") << "play" << true << false << false << "" << false;
        QTest::newRow("play when entered") << "play" << true << true << true << "" << false;
        QTest::newRow("end never leaves") << "end" << true << true << false << "" << true;
        QTest::newRow("close leaves") << "close" << true << true << false << "leaveTournament" << true;
        QTest::newRow("close before joining") << "close" << true << false << false << "" << true;
        QTest::newRow("escape leaves") << "escape" << true << true << false << "leaveTournament" << true;
        QTest::newRow("enter does nothing") << "enter" << true << true << false << "" << false;
        QTest::newRow("join, withdrawn") << "join" << false << false << false << "" << false;
        QTest::newRow("play, withdrawn") << "play" << false << true << false << "" << false;
        QTest::newRow("close, withdrawn") << "close" << false << true << false << "" << true;
    }

    void theButtonsSendTheirRequests()
    {
        QFETCH(QString, button);
        QFETCH(bool, held);
        QFETCH(bool, joined);
        QFETCH(bool, entered);
        QFETCH(QString, request);
        QFETCH(bool, closes);
        // One hall is put in the list so that finding the list empty after a click on play proves
        // something.
        pushAndSync(QStringLiteral("setHalls"), QJsonDocument::fromJson(R"([{"id": 1, "bet": 100}])").array());
        GroupTournament* window = openWindow();
        QVERIFY(window);
        // The window opens with the tournament present and loses it afterwards, as when the server
        // withdraws it under an open window.
        if (!held)
            pushAndSync(QStringLiteral("setTournaments"), QJsonArray{});
        setStanding(joined, entered);
        const QStringList methods{"joinTournament", "enterTournament", "leaveTournament"};
        QList<qsizetype> before;
        for (const QString& method : methods)
            before.append(sent(method));

        // The pointer turns null when the window is deleted, so the checks after a click that
        // closes it never touch a dead object.
        const QPointer<GroupTournament> alive(window);
        if (button == "join")
            window->clickJoin();
        else if (button == "play")
            window->clickPlay();
        else if (button == "end")
            window->clickEnd();
        else if (button == "close")
            window->clickClose();
        else if (button == "escape")
            window->keyEscape();
        else
            window->keyEnter();
        flush();

        // All three requests are counted in every row, so a request sent in addition to the
        // expected one fails the test as well.
        for (int index = 0; index < methods.size(); ++index)
            QCOMPARE(sent(methods[index]) - before[index], methods[index] == request ? 1 : 0);
        if (!request.isEmpty())
            QCOMPARE(_server.receivedMessages(request).last().value("params").toArray(),
                     request == "leaveTournament" ? QJsonArray() : QJsonArray{TOURNAMENT_ID});
        QCOMPARE(popUps()->queued().contains(alive.data()), !closes);
        // The halls are cleared by each click on play, even in the rows where no request goes out.
        if (button == "play")
            QCOMPARE(SHalls::getInstance()->acHalls()->count(), 0);
        // The button switches off on the click itself, also when nothing was sent, as in the row
        // where the player has already joined.
        if (alive && button == "join")
            QVERIFY(!alive->buttonJoinEnabled());
        if (alive && button == "play")
            QVERIFY(!alive->buttonPlayEnabled());
    }

    // "rooms" expects the room list to open, and "leaves" expects the client to send
    // leaveTournament by its own decision. A refusal has opposite effects: a refused join closes
    // the window, while a refused entry or leave keeps it open.
    void answersAndPushesAfterTheModel_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("rooms");
        QTest::addColumn<bool>("leaves");
        QTest::newRow("joined") << "joinTournament" << false << false << false << false;
        QTest::newRow("join refused") << "joinTournament" << true << true << false << false;
        QTest::newRow("entered") << "enterTournament" << false << true << true << false;
        QTest::newRow("enter refused") << "enterTournament" << true << false << false << false;
        QTest::newRow("left") << "leaveTournament" << false << true << false << false;
        QTest::newRow("leave refused") << "leaveTournament" << true << false << false << false;
        QTest::newRow("a prize") << "tournamentWin" << false << true << false << true;
        QTest::newRow("a finish") << "tournamentFinished" << false << true << false << true;
        QTest::newRow("the tournament's end") << "notification" << false << true << false << true;
        // The notice's dialog takes the window's place on the screen first, closing it.
        QTest::newRow("another server notice") << "notice" << false << true << false << false;
        QTest::newRow("the tournament again") << "setTournaments" << false << false << false << false;
    }

    void answersAndPushesAfterTheModel()
    {
        QFETCH(QString, method);
        QFETCH(bool, refused);
        QFETCH(bool, closes);
        QFETCH(bool, rooms);
        QFETCH(bool, leaves);
        GroupTournament* window = openWindow();
        QVERIFY(window);
        setStanding(true, false);
        // The two clicks switch both buttons off. Without them the check at the end, that both are
        // enabled again, would pass even if the message had done nothing.
        window->clickJoin();
        window->clickPlay();
        const QPointer<GroupTournament> alive(window);
        const qsizetype leaving = sent(QStringLiteral("leaveTournament"));
        // The "notice" row also travels as a notification, with another text, so it needs a name
        // of its own in the table. The prefix test matches tournamentWin and tournamentFinished
        // but not joinTournament, and what is left are the requests that get an answer.
        if (method == "setTournaments")
            setTournament(TOURNAMENT_ID);
        else if (method == "notification")
            pushAndSync(method, QJsonArray{"tournament finished"});
        else if (method == "notice")
            pushAndSync(QStringLiteral("notification"), QJsonArray{"The harbour closes at noon"});
        else if (method.startsWith("tournament"))
            pushAndSync(method, QJsonArray{++_notificationId, 0, "Cup", 4, 10});
        else
            answer(method, method == "leaveTournament" ? QJsonArray() : QJsonArray{TOURNAMENT_ID}, refused);
        flush();
        QCOMPARE(popUps()->queued().contains(alive.data()), !closes);
        QCOMPARE(queuedOf(CC::GroupRooms), rooms ? 1 : 0);
        // In the two leaveTournament rows the test sends that request itself, which adds one:
        // "left" expects 0 + 1, "a prize" expects 1 + 0.
        QCOMPARE(sent(QStringLiteral("leaveTournament")) - leaving, qsizetype(leaves ? 1 : 0) + (method == "leaveTournament"));
        if (!closes) {
            QVERIFY(alive->buttonJoinEnabled());
            QVERIFY(alive->buttonPlayEnabled());
        }
    }

    // 90061500 ms is one day, one hour, one minute and 1.5 seconds; the half second is not cut
    // off, so the cell shows 2, and 1 a second later. The words follow the Russian plural forms
    // for the number beside them: 1 takes "день", 5 takes "дней", 2 takes "секунды". Past the end
    // the cells stay at zero and do not go negative.
    void theCountDownShowsTheTimeLeftToTheEnd_data()
    {
        QTest::addColumn<qint64>("endIn");
        QTest::addColumn<qint64>("waited");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("secondsAfterATick");
        QTest::newRow("a day and a bit") << qint64(90061500) << qint64(0) << QStringList{"1", "1", "1", "2"}
                                         << QStringList{"день", "час", "минута", "секунды"} << "1";
        QTest::newRow("five days") << qint64(432011000) << qint64(0) << QStringList{"5", "0", "0", "11"}
                                   << QStringList{"дней", "часов", "минут", "секунд"} << "10";
        QTest::newRow("the end timer has run out") << qint64(1500) << qint64(2000) << QStringList{"0", "0", "0", "0"}
                                                   << QStringList{"дней", "часов", "минут", "секунд"} << "0";
    }

    void theCountDownShowsTheTimeLeftToTheEnd()
    {
        QFETCH(qint64, endIn);
        QFETCH(qint64, waited);
        setTournament(TOURNAMENT_ID, endIn);
        // In the last row this takes the clock past the end before the window opens, so the window
        // starts with no time left.
        Clock::get()->advance(waited);
        GroupTournament* window = openWindow();
        QVERIFY(window);
        // The extra parentheses keep the commas inside the braces from being read as separators of
        // the macro's arguments.
        QTEST((QStringList{window->textTimeDays(), window->textTimeHours(), window->textTimeMinutes(),
                           window->textTimeSeconds()}),
              "numbers");
        QTEST((QStringList{window->textDays(), window->textHours(), window->textMinutes(), window->textSeconds()}), "words");
        Clock::get()->advance(1000);
        QTEST(window->textTimeSeconds(), "secondsAfterATick");
    }

    void theCountDownTicksAndStopsWithoutATournament()
    {
        // 65 seconds show as 1 and 5; six seconds later 59 are left, so the step also crosses the
        // border of a minute.
        setTournament(TOURNAMENT_ID, 65000);
        GroupTournament* window = openWindow();
        QVERIFY(window);
        QCOMPARE(window->textTimeMinutes(), QStringLiteral("1"));
        QCOMPARE(window->textTimeSeconds(), QStringLiteral("5"));
        Clock::get()->advance(6000);
        QCOMPARE(window->textTimeMinutes(), QStringLiteral("0"));
        QCOMPARE(window->textTimeSeconds(), QStringLiteral("59"));
        pushAndSync(QStringLiteral("setTournaments"), QJsonArray{});
        // Without a tournament the cells keep their last value: three more seconds pass and the 59
        // stays.
        Clock::get()->advance(3000);
        QCOMPARE(window->textTimeSeconds(), QStringLiteral("59"));
        window->clickEnd();
    }

    // The type of the value picks the view: a string stands for a prize place still free, a map
    // for a place that has no prize, an object for a player.
    void theRowsTakeTheirViewByItem_data()
    {
        QTest::addColumn<QVariant>("row");
        QTest::addColumn<QString>("renderer");
        QTest::newRow("a prize place without a player") << QVariant(QString()) << "ItemRendererTournamentTop";
        QTest::newRow("a place without a prize") << QVariant(QVariantMap()) << "ItemRendererTournamentTopEmpty";
        // The variant holds a pointer and not a copy, so the item has to live on after this
        // function has returned.
        QTest::newRow("a player") << QVariant::fromValue<QObject*>(new TopItem(1, this)) << "ItemRendererTournamentTop";
    }

    void theRowsTakeTheirViewByItem()
    {
        QFETCH(QVariant, row);
        // The choice of the view depends on the value passed in, so a window that was never pushed
        // is enough here.
        GroupTournament window;
        QTEST(window.rendererOf(row), "renderer");
    }

    void anAvatarOfTheWindowLeadsToItsPlayer_data()
    {
        QTest::addColumn<bool>("held");
        QTest::addColumn<bool>("ownRow");
        QTest::newRow("a place held by a player") << true << false;
        QTest::newRow("a prize place without a player") << false << false;
        QTest::newRow("the player's own row") << true << true;
    }

    // The window leaves by class, running its close, which never leaves the tournament.
    void anAvatarOfTheWindowLeadsToItsPlayer()
    {
        QFETCH(bool, held);
        QFETCH(bool, ownRow);
        setStanding(true, false);
        GroupTournament* window = openWindow();
        QVERIFY(window);
        const QPointer<GroupTournament> alive(window);
        const qsizetype leaving = sent(QStringLiteral("leaveTournament"));
        // Place 1 gets a player in every row; the row without a player differs in the item it is
        // given below.
        setLeaders({1});
        if (ownRow) {
            // The rows are made on their own, outside the window. A click on one still closes the
            // window, as both work through the shared pop-up queue.
            ItemRendererTournamentPlace row;
            row.setItem(player());
            row.clickAvatar();
        } else {
            ItemRendererTournamentTop row;
            row.setPlace(1);
            row.setItem(held ? QVariant::fromValue<QObject*>(STops::getInstance()->getTop(TOURNAMENT_ID)->getItemByPlace(1))
                             : QVariant(QString()));
            row.clickAvatar();
        }
        flush();
        QVERIFY(!popUps()->queued().contains(alive.data()));
        QCOMPARE(sent(QStringLiteral("leaveTournament")), leaving);
        // A click on a free place closes the window too, but has no profile to open.
        QCOMPARE(queuedOf(CC::GroupUserInfo), held ? 1 : 0);
        if (held)
            QCOMPARE(queued<GroupUserInfo>()->userInfo(), ownRow ? player() : TournamentNotices::leaderPlayer(1));
    }

    void theLobbyButtonFollowsTheStatus()
    {
        ButtonPlayTournamentSkin skin;
        // The start is 64.5 seconds away, shown as 1 minute and 5 seconds, and the end is an hour
        // away. The id differs from the one init() pushed, so this is another tournament to the
        // client.
        setTournament(TOURNAMENT_ID + 2, 3600000, 64500);
        const auto cells = [&skin] {
            return QStringList{skin.textTimeDays(), skin.textTimeHours(), skin.textTimeMinutes(), skin.textTimeSeconds()};
        };
        QCOMPARE(skin.labelText(), QStringLiteral("Time to start"));
        QCOMPARE(cells(), (QStringList{"0", "0", "1", "5"}));
        QCOMPARE(skin.textMinutes(), QStringLiteral("минута"));
        Clock::get()->advance(1000);
        QCOMPARE(cells(), (QStringList{"0", "0", "1", "4"}));
        // With the second above this makes 65000 ms, just past the start at 64500. No new
        // tournament is pushed: the client has to see the start by its own clock.
        advanceTalking(64000);
        QCOMPARE(tournament()->status(), STournament::RUN);
        QCOMPARE(skin.labelText(), QStringLiteral("Jackpot"));
        QCOMPARE(cells(), (QStringList{"0", "0", "0", "0"}));

        SLocals* locals = SLocals::getInstance();
        const QString jackpot = text("buttonTournamentJackpot");
        locals->setText(QStringLiteral("buttonTournamentJackpot"), QStringLiteral("Джекпот"));
        // The test changes a text and reports the change itself, as happens when the language is
        // switched. The old text is put back afterwards, since later tests read the same
        // dictionary.
        emit locals->change();
        QCOMPARE(skin.labelText(), QStringLiteral("Джекпот"));
        locals->setText(QStringLiteral("buttonTournamentJackpot"), jackpot);

        pushAndSync(QStringLiteral("notification"), QJsonArray{"tournament finished"});
        QCOMPARE(skin.labelText(), QStringLiteral("Finished"));
        emptyPopUps();
    }

    void aPrizeShowsItsSumAndPostsIt()
    {
        const int id = ++_notificationId;
        // The last two numbers are the place and the count of participants. The 300 and the 200
        // before them are two parts of the prize, which the pop-up shows as one sum of 500.
        pushAndSync(QStringLiteral("tournamentWin"), QJsonArray{id, 0, "Harbour Cup", 0, 300, 200, 2, 10});
        auto* win = queued<GroupTournamentWin>();
        QVERIFY(win);
        QCOMPARE(win->money(), 500);
        QCOMPARE(win->text(), QStringLiteral("Вы стали призёром турнира Harbour Cup"));
        SLocals* locals = SLocals::getInstance();
        const QString post = text("socialPostWinTournament");
        // A text made of all the placeholders shows each replacement by itself. The order of the
        // replacements matters, as "_num" is also the start of "_numParticipants": filled in
        // first, it would leave "500Participants".
        locals->setText(QStringLiteral("socialPostWinTournament"),
                        QStringLiteral("_numParticipants|_participants|_place|_name|_num|_chips|_gameName"));
        const qsizetype acknowledged = sent(QStringLiteral("notificationReceived"));
        win->clickOk();
        // The message is put together during the click, so the real text can return before the
        // post is checked.
        locals->setText(QStringLiteral("socialPostWinTournament"), post);
        QVERIFY(social()->lastWallPost().has_value());
        QCOMPARE(social()->lastWallPost()->message,
                 QStringLiteral("18|участников|2|Harbour Cup|500|фишек|Tidewarden"));
        QCOMPARE(social()->lastWallPost()->image, TidewardenProfile::getInstance()->postIconWinTournament());
        QCOMPARE(social()->lastWallPost()->link, TidewardenProfile::getInstance()->appURL());
        flush();
        QCOMPARE(sent(QStringLiteral("notificationReceived")), acknowledged + 1);
        QCOMPARE(_server.receivedMessages(QStringLiteral("notificationReceived")).last().value("params").toArray(),
                 QJsonArray{id});
    }

    void aFinishShowsThePlaceAndPostsIt()
    {
        pushAndSync(QStringLiteral("tournamentFinished"), QJsonArray{++_notificationId, 0, "Cup", 7, 10});
        auto* finished = queued<GroupTournamentFinished>();
        QVERIFY(finished);
        // With place 7 of 10 the player has passed 3, and the noun takes the form that goes with
        // 3.
        QCOMPARE(finished->text(), QStringLiteral("Турнир Cup окончен. Ваше место 7, вы обошли 3 участника"));
        SLocals* locals = SLocals::getInstance();
        const QString post = text("socialPostWinTournamentFinished");
        locals->setText(QStringLiteral("socialPostWinTournamentFinished"),
                        QStringLiteral("_place|_name|_numParticipants|_participants|_gameName"));
        // Enter posts to the wall just as the OK button does.
        finished->keyEnter();
        locals->setText(QStringLiteral("socialPostWinTournamentFinished"), post);
        QVERIFY(social()->lastWallPost().has_value());
        QCOMPARE(social()->lastWallPost()->message, QStringLiteral("7|Cup|13|участников|Tidewarden"));
        QCOMPARE(social()->lastWallPost()->image, TidewardenProfile::getInstance()->postIconTournamentFinished());
    }

    // The acknowledgement depends on the id and the wall post on the way out: OK and Enter post,
    // close and Escape do not. An id of 0 is a real one and is acknowledged, while -1 stands for a
    // result without a notification.
    void resultsAcknowledgeOnEveryClose_data()
    {
        QTest::addColumn<bool>("win");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("idKind");
        QTest::addColumn<bool>("posts");
        QTest::newRow("win, OK") << true << "ok" << "fresh" << true;
        QTest::newRow("win, close") << true << "close" << "fresh" << false;
        QTest::newRow("win, Escape") << true << "escape" << "fresh" << false;
        QTest::newRow("win, Enter") << true << "enter" << "fresh" << true;
        QTest::newRow("finish, close") << false << "close" << "fresh" << false;
        QTest::newRow("finish, Enter") << false << "enter" << "fresh" << true;
        QTest::newRow("win, notification 0") << true << "close" << "zero" << false;
        QTest::newRow("finish, no notification") << false << "ok" << "none" << true;
    }

    void resultsAcknowledgeOnEveryClose()
    {
        QFETCH(bool, win);
        QFETCH(QString, action);
        QFETCH(QString, idKind);
        QFETCH(bool, posts);
        const int id = idKind == "zero" ? 0 : idKind == "none" ? -1 : ++_notificationId;
        // The two classes are different pointer types, so one branch is cast to the common base to
        // give the expression a single type.
        GroupTournamentResult* result = win ? static_cast<GroupTournamentResult*>(new GroupTournamentWin())
                                            : new GroupTournamentFinished();
        result->setNotificationId(id);
        result->setTournamentName(QStringLiteral("Cup"));
        popUps()->push(result);
        Clock::get()->advance(0);
        // Counted after the pop-up is on the screen, so the difference belongs to the closing
        // alone.
        const qsizetype acknowledged = sent(QStringLiteral("notificationReceived"));
        if (action == "ok")
            result->clickOk();
        else if (action == "close")
            result->clickClose();
        else if (action == "escape")
            result->keyEscape();
        else
            result->keyEnter();
        flush();
        QCOMPARE(popUps()->length(), 0);
        QCOMPARE(social()->lastWallPost().has_value(), posts);
        // One acknowledgement at most, whichever way the pop-up was closed.
        QCOMPARE(sent(QStringLiteral("notificationReceived")) - acknowledged, qsizetype(id >= 0 ? 1 : 0));
        if (id >= 0)
            QCOMPARE(_server.receivedMessages(QStringLiteral("notificationReceived")).last().value("params").toArray(),
                     QJsonArray{id});
    }

    // A result that arrives before its pop-up can be made is shown when it comes again.
    void aResultWithoutItsPopUpStaysUnseen()
    {
        const int id = ++_notificationId;
        const QJsonArray params{id, 0, "Cup", 0, 300, 0, 1, 4};
        // With the slot empty the push cannot make its pop-up, so the queue stays empty after it.
        CC::GroupTournamentWin.clear();
        const qsizetype acknowledged = sent(QStringLiteral("notificationReceived"));
        pushAndSync(QStringLiteral("tournamentWin"), params);
        QCOMPARE(popUps()->length(), 0);
        // The slots are shared by the whole run, so the class goes back in before the same result
        // is sent again.
        CC::GroupTournamentWin.setClass<GroupTournamentWin>();
        // The id is the same as before. The pop-up appears, which shows that the first arrival was
        // not marked as seen.
        pushAndSync(QStringLiteral("tournamentWin"), params);
        QCOMPARE(queuedOf(CC::GroupTournamentWin), 1);
        flush();
        // The pop-up is still open, and an acknowledgement belongs to its closing, so none has
        // been sent for either arrival.
        QCOMPARE(sent(QStringLiteral("notificationReceived")), acknowledged);
    }

    // The pop-up for a new leader leads back to the window on every way out while the player is in
    // the lobby, but not in a game. The other one leads back on OK and close alone: Escape just
    // closes it, an avatar opens the profile by itself, and Enter leaves it on the screen.
    void leaderPopUpsLeadBackToTheWindowByTheirRules_data()
    {
        QTest::addColumn<bool>("become");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("reopens");
        // Held as an int because the column is declared as int, and QTest wants the type of each
        // value to match its column.
        const int lobby = SGlobal::LOBBY;
        QTest::newRow("become, OK") << true << "ok" << lobby << true << true;
        QTest::newRow("become, close") << true << "close" << lobby << true << true;
        QTest::newRow("become, Escape") << true << "escape" << lobby << true << true;
        QTest::newRow("become, Enter") << true << "enter" << lobby << true << true;
        QTest::newRow("become, avatar") << true << "avatar" << lobby << true << true;
        QTest::newRow("become, closed in a game") << true << "close" << int(SGlobal::GAME) << true << false;
        QTest::newRow("not, OK") << false << "ok" << lobby << true << true;
        QTest::newRow("not, close") << false << "close" << lobby << true << true;
        QTest::newRow("not, Escape") << false << "escape" << lobby << true << false;
        QTest::newRow("not, Enter") << false << "enter" << lobby << false << false;
        QTest::newRow("not, avatar") << false << "avatar" << lobby << true << false;
    }

    void leaderPopUpsLeadBackToTheWindowByTheirRules()
    {
        QFETCH(bool, become);
        QFETCH(QString, action);
        QFETCH(int, state);
        QFETCH(bool, closes);
        QFETCH(bool, reopens);
        setLeaders({1, 2, 3});
        // The state has to be set before the action, since it decides whether the window opens
        // again. init() returns it to the lobby for the next row.
        SGlobal::getInstance()->setState(SGlobal::State(state));
        GroupTournamentLeaders* leader = become ? static_cast<GroupTournamentLeaders*>(new GroupBecomeLeader())
                                                : new GroupNotLeader();
        popUps()->push(leader);
        Clock::get()->advance(0);
        const QPointer<GroupTournamentLeaders> alive(leader);
        if (action == "ok")
            leader->clickOk();
        else if (action == "close")
            leader->clickClose();
        else if (action == "escape")
            leader->keyEscape();
        else if (action == "enter")
            leader->keyEnter();
        else
            leader->clickAvatar(2);
        QCOMPARE(popUps()->queued().contains(alive.data()), !closes);
        QCOMPARE(queuedOf(CC::GroupTournament), reopens ? 1 : 0);
        // An avatar opens a profile for both kinds of pop-up; for a new leader the window is
        // queued along with it.
        QCOMPARE(queuedOf(CC::GroupUserInfo), action == "avatar" ? 1 : 0);
        if (action == "avatar")
            QCOMPARE(queued<GroupUserInfo>()->userInfo()->name(), QStringLiteral("Leader 2"));
    }

    void anEmptyLeaderPlaceOpensNoProfile()
    {
        setLeaders({1});
        // A leader pop-up gives no picture for a place that nobody holds.
        QVERIFY(!GroupBecomeLeader().imageTop2());
        auto* leader = new GroupBecomeLeader();
        popUps()->push(leader);
        Clock::get()->advance(0);
        // The click on the free place still closes the pop-up and leads back to the window; the
        // one thing missing is the profile.
        leader->clickAvatar(2);
        QCOMPARE(queuedOf(CC::GroupUserInfo), 0);
        QCOMPARE(queuedOf(CC::GroupBecomeLeader), 0);
        QCOMPARE(queuedOf(CC::GroupTournament), 1);
    }

    void theLeaderPostNamesThePlace()
    {
        player()->setTournamentPlace(2);
        SLocals* locals = SLocals::getInstance();
        const QString post = text("socialPostBecomeLeader");
        locals->setText(QStringLiteral("socialPostBecomeLeader"), QStringLiteral("_name|_place|_gameName"));
        GroupBecomeLeader leader;
        QCOMPARE(leader.wallPostMessage(), QStringLiteral("Harbour Cup|2|Tidewarden"));
        leader.postWall();
        QCOMPARE(social()->lastWallPost()->image, TidewardenProfile::getInstance()->postIconBecomeLeader());
        // Without this the post made above would still be there, and the last check could not tell
        // whether a second one was made.
        social()->forgetWallPost();
        // With no tournament there is no name to put into the message, so nothing is posted.
        pushAndSync(QStringLiteral("setTournaments"), QJsonArray{});
        leader.postWall();
        QVERIFY(!social()->lastWallPost().has_value());
        locals->setText(QStringLiteral("socialPostBecomeLeader"), post);
    }

    // Sends a series of places for one new rank: 5 to 2 opens the pop-up for a new leader, 2 to 4
    // the one for a lost lead. The second rise, from 5 to 1, adds nothing while the first pop-up
    // is still queued, so two remain in all.
    void rankPushesOpenEachLeaderPopUpOnce()
    {
        const int rank = ++_rankId;
        const auto move = [&](int place) {
            pushAndSync(QStringLiteral("updateMyRanks"),
                        QJsonArray{QJsonObject{{"id", rank}, {"money", 100}, {"place", place}}});
        };
        // Gives the new rank a place to rise from. No pop-up is expected before the move to 2.
        move(5);
        move(2);
        QCOMPARE(queuedOf(CC::GroupBecomeLeader), 1);
        move(4);
        QCOMPARE(queuedOf(CC::GroupNotLeader), 1);
        move(5);
        move(1);
        QCOMPARE(queuedOf(CC::GroupBecomeLeader), 1);
        QCOMPARE(popUps()->length(), 2);
    }

    void theDescriptionRecordReadsItsKeys()
    {
        // The two dates come in the two forms the record accepts, a number of milliseconds and a
        // text. The fee and the start money differ, so a mix-up of these two keys would show.
        const QJsonObject record{{"id", 12},
                                 {"name", "Cup"},
                                 {"fee", 150},
                                 {"startMoney", 100},
                                 {"rejoinFeeRise", 0.5},
                                 {"beginTime", 1893553445000.0},
                                 {"endTime", "2030/01/02 03:04:05"},
                                 {"prizes", QJsonArray{QJsonObject{{"money", 250.7}, {"note", "gold"}}}},
                                 {"isActive", true}};
        Tournament description(record);
        QCOMPARE(description.id(), 12.0);
        QCOMPARE(description.name(), QStringLiteral("Cup"));
        QCOMPARE(description.startMoney(), 100.0);
        QCOMPARE(description.rejoinFeeRise(), 0.5);
        QVERIFY(description.isActive());
        // The record has no key for the number of users or for the jackpot, so both start at zero.
        QCOMPARE(description.userCount(), 0);
        QCOMPARE(description.jackPot(), 0);
        QCOMPARE(description.acPrizes()->count(), 1);
        auto* prize = description.acPrizes()->at<Prize>(0);
        // The prize is a whole number: 250.7 is cut to 250 and not rounded to 251.
        QCOMPARE(prize->money(), 250);
        QCOMPARE(prize->note(), QStringLiteral("gold"));
        // Each date by its own distance from UTC, not by today's.
        const QDateTime begin = QDateTime::fromMSecsSinceEpoch(1893553445000);
        QCOMPARE(description.beginTime(), begin.addSecs(begin.offsetFromUtc()));
        QCOMPARE(description.endTime(), SDate::getInstance()->getDateTimezoneOffset(QStringLiteral("2030/01/02 03:04:05")));
        QVERIFY(description.endTime().isValid());

        // Reading a second record into the same object does not keep what is missing from it: the
        // prizes are emptied and the active flag drops to false.
        description.deserialize(QJsonObject{{"id", 13}});
        QCOMPARE(description.acPrizes()->count(), 0);
        QVERIFY(!description.isActive());
    }

    void theDescriptionRecordNeedsARecord()
    {
        // Null, a number and an array are all refused. The constructor throws, and the text of the
        // exception is part of what is checked.
        for (const QJsonValue& notARecord : {QJsonValue(), QJsonValue(7), QJsonValue(QJsonArray{})})
            QCOMPARE(thrownBy([&notARecord] { Tournament description{notARecord}; }),
                     QStringLiteral("Tournament.Tournament(); !object"));
    }
};

QTEST_MAIN(TestTournamentViews)
#include "tst_tournamentviews.moc"

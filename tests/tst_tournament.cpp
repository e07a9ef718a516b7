/*
 * Checks the tournament model from the outside: a fake server pushes records, jackpots, results
 * and notices over a real socket, and the tests read back the model's properties, its two timers
 * and the queued pop-ups. Time stands still unless a test advances the manual clock, which makes
 * the second-by-second changes of status exact. The model, the lobby, the game and the pop-up
 * queue are singletons that live through the whole run. Only the pop-ups are emptied before each
 * test, so a test that depends on the jackpot, the flags or a purse has to set it first.
 */
#include "ClientSync.h"
#include "FakeServer.h"

#include "components/CC.h"
#include "components/popups/GroupPopUp.h"
#include "components/popups/PopUp.h"
#include "components/popups/SPopUps.h"
#include "connections/servers/MoneyData.h"
#include "game/SGame.h"
#include "lobby/SLobby.h"
#include "platform/Clock.h"
#include "platform/RepeatTimer.h"
#include "sockets/SSocketHTTP.h"
#include "tournament/STournament.h"
#include "tournament/TournamentPrize.h"
#include "userinfo/UserInfoGorm.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

// The result pop-ups as the tournament model fills them.
class TestResult : public PopUp
{
    Q_OBJECT
    Q_PROPERTY(int notificationId MEMBER notificationId)
    Q_PROPERTY(QString tournamentName MEMBER tournamentName)
    Q_PROPERTY(double money MEMBER money)
    Q_PROPERTY(int place MEMBER place)
    Q_PROPERTY(int participantCount MEMBER participantCount)
public:
    // Starts at -1, so a pop-up that the model did not fill can't pass the check against the
    // pushed ids, which begin at 901.
    int notificationId = -1;
    QString tournamentName;
    double money = 0;
    int place = 0;
    int participantCount = 0;
};

// Adds nothing but its own meta-object. That is how a test tells which of the two registered
// classes the model created, while the shared base lets it read the fields of either in the same
// way.
class TestWin : public TestResult
{
    Q_OBJECT
};

class TestFinished : public TestResult
{
    Q_OBJECT
};

namespace {
QJsonArray jsonArray(const char* text)
{
    return QJsonDocument::fromJson(text).array();
}

QJsonObject prize(double money, double weight)
{
    return QJsonObject{{"money", money}, {"jackpotWeight", weight}, {"note", "n"}};
}

// Splits the text into strings of one character each, the form in which acJackpot holds its
// digits. A comma takes an entry of its own, so "13,900" gives six entries.
QStringList digits(const char* text)
{
    QStringList result;
    for (const QChar c : QString::fromLatin1(text))
        result.append(QString(c));
    return result;
}

STournament* tournament()
{
    return STournament::getInstance();
}
}

// The tournament model driven over the wire by a real peer, with the clock stepped by hand.
class TestTournamentModel : public QObject
{
    Q_OBJECT

private:
    FakeServer _server;
    // Raised before each use, so every data row gets a fresh id. A repeated id would count as a
    // notification already seen and queue no pop-up.
    int _nextNotificationId = 900;

    // Every message pushed before has been handled once this returns.


    // The device's clock is the manual clock; the server's times come in UTC milliseconds.
    static qint64 serverMs(qint64 deviceMs)
    {
        // Takes off the offset that convertTime adds again when the model reads the time. On a
        // device two hours east of UTC, 7,200,000 ms are subtracted here and put back there, so
        // the begin and end keep their exact distance from the manual clock.
        return deviceMs - QDateTime::fromMSecsSinceEpoch(Clock::get()->nowMs()).offsetFromUtc() * 1000LL;
    }

    // Builds a record whose times are given relative to the manual clock. With the defaults it
    // began an hour ago and ends in an hour, so the model reads it as running.
    QJsonObject record(int id, const QJsonArray& prizes = {}, qint64 beginInMs = -3600000, qint64 endInMs = 3600000)
    {
        const qint64 now = Clock::get()->nowMs();
        QJsonObject result{{"id", id},
                           {"name", R"({"en_EN":"Cup"})"},
                           {"fee", 150},
                           {"startMoney", 100},
                           {"rejoinFeeRise", 0.5},
                           {"beginTime", double(serverMs(now + beginInMs))},
                           {"endTime", double(serverMs(now + endInMs))},
                           {"isActive", true}};
        // An empty list leaves the key out of the record altogether instead of sending an empty
        // array.
        if (!prizes.isEmpty())
            result.insert("prizes", prizes);
        return result;
    }

    void setTournament(const QJsonObject& value) { QVERIFY(pushAndSync(_server, QStringLiteral("setTournaments"), QJsonArray{value})); }

    // Makes the client call the method and plays the server's part. The number of earlier calls is
    // taken first, so that last() is sure to be the new request, whose id the reply must carry. An
    // errorCode of 0 sends the result, and any other value sends a refusal and ignores the result.
    // The closing sync lets the client handle the reply before the caller looks at the model.
    void answer(const QString& method, const QJsonArray& params, const QJsonValue& result, int errorCode = 0)
    {
        const qsizetype before = _server.receivedMessages(method).size();
        SSocketHTTP::getInstance()->call(method, params);
        QVERIFY(QTest::qWaitFor([&] { return _server.receivedMessages(method).size() > before; }, 3000));
        const int id = _server.receivedMessages(method).last().value("id").toInt();
        if (errorCode)
            _server.answerError(id, errorCode, QStringLiteral("refused"));
        else
            _server.answer(id, result);
        QVERIFY(syncWithClient(_server));
    }

    // Sets the flags on the model directly, so a test can start from any combination without
    // playing out the server's answers.
    void setFlags(bool joined, bool entered)
    {
        tournament()->setJoined(joined);
        tournament()->setEntered(entered);
    }

    // Leaves no pop-up behind for the next test. Advancing the clock lets the step that follows a
    // removal fall due now and not in the middle of a test. Objects given to deleteLater are
    // destroyed only when their DeferredDelete events are delivered, so these are sent explicitly.
    void emptyPopUps()
    {
        SPopUps::getInstance()->removeAll();
        Clock::get()->advance(SPopUps::SHOW_NEXT_AFTER_REMOVAL_MS);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void initTestCase()
    {
        // Comes first, so that the objects created below start out on the manual clock.
        Clock::get()->useManual();
        CC::GroupPopUp.setClass<GroupPopUp>();
        CC::GroupTournamentWin.setClass<TestWin>();
        CC::GroupTournamentFinished.setClass<TestFinished>();
        // Fetching both singletons here makes sure that they exist before the connection opens and
        // the first message arrives.
        SGame::getInstance();
        tournament();
        SSocketHTTP* socket = SSocketHTTP::getInstance();
        socket->connectAndAuth(QString(), QStringLiteral("127.0.0.1"), _server.tcpPort());
        QVERIFY(_server.waitForMethod(QStringLiteral("auth")));
        _server.answer(_server.receivedMessages(QStringLiteral("auth")).last().value("id").toInt(),
                       QJsonObject{{"userId", 1234567}, {"authToken", "token-1"}});
        QVERIFY(QTest::qWaitFor([socket] { return socket->connectedAndAuth(); }, 3000));
    }

    // Qt Test calls this before every test function and again before every data row.
    void init() { emptyPopUps(); }

    // Runs first: nothing has set a tournament yet.
    void theJackpotBeforeAnyTournament()
    {
        QCOMPARE(tournament()->id(), 0);
        QVERIFY(tournament()->status().isEmpty());
        QCOMPARE(tournament()->acJackpot(), digits("..."));
        QCOMPARE(tournament()->acTop(), QVariantList(STournament::TOP_ROWS, QVariantMap()));
        QVERIFY(pushAndSync(_server, QStringLiteral("updateJackpot"), QJsonArray{500}));
        QCOMPARE(tournament()->jackpot(), 500.0);
        // The digits show the total of the prizes, not the jackpot itself. Without any prizes that
        // total is 0, padded to three digits, although the jackpot is 500.
        QCOMPARE(tournament()->acJackpot(), digits("000"));
    }

    void aRecordFillsTheModel()
    {
        // The model outlives each test, so the jackpot of 500 pushed earlier has to be put back to
        // 0 or it could add to the prizes.
        QVERIFY(pushAndSync(_server, QStringLiteral("updateJackpot"), QJsonArray{0}));
        setTournament(record(7, QJsonArray{prize(100, 5), prize(50, 3), prize(20, 2)}));
        QCOMPARE(tournament()->id(), 7);
        QCOMPARE(tournament()->name(), QStringLiteral(R"({"en_EN":"Cup"})"));
        QCOMPARE(tournament()->fee(), 150);
        QCOMPARE(tournament()->startMoney(), 100);
        QCOMPARE(tournament()->rejoinFeeRise(), 0.5);
        QVERIFY(tournament()->enabled());
        QCOMPARE(tournament()->status(), STournament::RUN);
        QCOMPARE(tournament()->acPrizes()->count(), 3);
        QCOMPARE(tournament()->prize0(), tournament()->acPrizes()->get(0));
        QCOMPARE(tournament()->prize2(), tournament()->acPrizes()->get(2));
        // This is the sum of the jackpot weights, 5 + 3 + 2, and not of the money, which
        // allPrizesMoney gives as 170.
        QCOMPARE(tournament()->prizesSum(), 10.0);
        // Of the five rows, the first three hold an empty text, one for each prize, and the two
        // without a prize hold an empty map.
        QCOMPARE(tournament()->acTop(),
                 (QVariantList{QString(""), QString(""), QString(""), QVariantMap(), QVariantMap()}));
        // Before any jackpot every prize is its money alone.
        QCOMPARE(tournament()->prize0()->moneyPlusJackpot(), 100);
        QCOMPARE(tournament()->allPrizesMoney(), 170);
        QCOMPARE(tournament()->acJackpot(), digits("170"));
    }

    void prizesTakeTheirJackpotShares()
    {
        setTournament(record(7, QJsonArray{prize(100, 5), prize(50, 3), prize(20, 2)}));
        QVERIFY(pushAndSync(_server, QStringLiteral("updateJackpot"), QJsonArray{950}));
        // The weights 5, 3 and 2 out of 10 make 475, 285 and 190 of the 950. The expected values
        // fit shares cut down to whole hundreds, 400, 200 and 100, which are added to the prize
        // money of 100, 50 and 20. The total of 870 therefore stays below the 170 of prize money
        // plus the full jackpot.
        QCOMPARE(tournament()->prize0()->moneyPlusJackpot(), 500);
        QCOMPARE(tournament()->prize1()->moneyPlusJackpot(), 250);
        QCOMPARE(tournament()->prize2()->moneyPlusJackpot(), 120);
        QCOMPARE(tournament()->allPrizesMoney(), 870);
        QCOMPARE(tournament()->acJackpot(), digits("870"));
    }

    void weightsSummingUnder1GiveNoShares()
    {
        // The weights add up to 0.8. Below 1 in total the prizes keep their bare money, however
        // large the jackpot is.
        setTournament(record(7, QJsonArray{prize(100, 0.4), prize(50, 0.4)}));
        QVERIFY(pushAndSync(_server, QStringLiteral("updateJackpot"), QJsonArray{100000}));
        QCOMPARE(tournament()->prize0()->moneyPlusJackpot(), 100);
        QCOMPARE(tournament()->prize1()->moneyPlusJackpot(), 50);
        QCOMPARE(tournament()->allPrizesMoney(), 150);
    }

    void theJackpotDigitsGroupByThree_data()
    {
        QTest::addColumn<double>("money");
        QTest::addColumn<QStringList>("expected");
        // Totals below 100 are filled up with zeros to three digits, and larger ones get a comma
        // between groups of three. The last row is the highest total that a 32-bit int can hold.
        QTest::newRow("0") << 0.0 << digits("000");
        QTest::newRow("12") << 12.0 << digits("012");
        QTest::newRow("13,900") << 13900.0 << digits("13,900");
        QTest::newRow("1,234,567") << 1234567.0 << digits("1,234,567");
        QTest::newRow("the largest int") << 2147483647.0 << digits("2,147,483,647");
    }

    void theJackpotDigitsGroupByThree()
    {
        QFETCH(double, money);
        // With the jackpot at 0 and a weight of 0, the total is exactly the money of the single
        // prize.
        QVERIFY(pushAndSync(_server, QStringLiteral("updateJackpot"), QJsonArray{0}));
        setTournament(record(7, QJsonArray{prize(money, 0)}));
        QTEST(tournament()->acJackpot(), "expected");
    }

    void theTotalCountsEveryPrizeAbove0()
    {
        QVERIFY(pushAndSync(_server, QStringLiteral("updateJackpot"), QJsonArray{0}));
        QJsonArray prizes;
        // Six prizes of 10 and a last one of -40. The negative prize stays in the list, so the
        // count is 7, but it is left out of the total, which is 60 and not 20.
        for (int place = 0; place < 7; ++place)
            prizes.append(prize(place == 6 ? -40 : 10, 0));
        setTournament(record(7, prizes));
        QCOMPARE(tournament()->acPrizes()->count(), 7);
        QCOMPARE(tournament()->allPrizesMoney(), 60);
    }

    void aPushWithoutExactlyOneTournamentClearsOnlyTheIdAndFlags_data()
    {
        QTest::addColumn<QJsonArray>("params");
        QTest::newRow("none") << QJsonArray();
        QTest::newRow("a null record") << QJsonArray{QJsonValue::Null};
        QTest::newRow("two records") << QJsonArray{record(8), record(9)};
    }

    void aPushWithoutExactlyOneTournamentClearsOnlyTheIdAndFlags()
    {
        QFETCH(QJsonArray, params);
        setTournament(record(7, QJsonArray{prize(100, 1)}));
        setFlags(true, true);
        // These values are taken before the push, to show afterwards that it left them alone. An
        // id of 0 marks that no tournament is set, while the name, status, prizes and running end
        // timer of the last one remain.
        const QString status = tournament()->status();
        const QStringList jackpot = tournament()->acJackpot();
        const QVariantList top = tournament()->acTop();
        const int endRepeat = tournament()->timerEndTime()->repeatCount();
        QVERIFY(pushAndSync(_server, QStringLiteral("setTournaments"), params));
        QCOMPARE(tournament()->id(), 0);
        QVERIFY(!tournament()->joined());
        QVERIFY(!tournament()->entered());
        QCOMPARE(tournament()->name(), QStringLiteral(R"({"en_EN":"Cup"})"));
        QCOMPARE(tournament()->status(), status);
        QVERIFY(tournament()->enabled());
        QCOMPARE(tournament()->acPrizes()->count(), 1);
        QCOMPARE(tournament()->acJackpot(), jackpot);
        QCOMPARE(tournament()->acTop(), top);
        QVERIFY(tournament()->timerEndTime()->running());
        QCOMPARE(tournament()->timerEndTime()->repeatCount(), endRepeat);
    }

    void paramsThatAreNoListAreIgnored()
    {
        setTournament(record(7));
        setFlags(true, true);
        // An object in place of the list leaves even the id and the flags as they were, unlike an
        // empty list, which clears them.
        QVERIFY(pushAndSync(_server, QStringLiteral("setTournaments"), QJsonObject{{"id", 3}}));
        QCOMPARE(tournament()->id(), 7);
        QVERIFY(tournament()->joined());
        QVERIFY(tournament()->entered());
    }

    void theSameTournamentAgainKeepsTheFlagsUnlessItsPurseIsEmpty_data()
    {
        QTest::addColumn<bool>("withPurse");
        QTest::addColumn<double>("purse");
        QTest::addColumn<bool>("joined");
        QTest::addColumn<bool>("entered");
        QTest::newRow("no purse") << false << 0.0 << true << true;
        QTest::newRow("purse above 0") << true << 300.0 << true << true;
        QTest::newRow("empty purse") << true << 0.0 << false << false;
    }

    void theSameTournamentAgainKeepsTheFlagsUnlessItsPurseIsEmpty()
    {
        QFETCH(bool, withPurse);
        QFETCH(double, purse);
        // Each row gets an id of its own: 60 without a purse, 370 for the purse of 300 and 70 for
        // the empty one. The purses stay in the lobby between rows, so a shared id would let one
        // row see the purse of another.
        const int id = withPurse ? 70 + int(purse) : 60;
        setTournament(record(id));
        setFlags(true, true);
        if (withPurse)
            SLobby::getInstance()->putMoneyData(new MoneyData(QJsonObject{{"id", id}, {"money", purse}, {"entry_count", 4}}));
        Clock::get()->advance(3000);
        // Three seconds make three ticks of the end timer. The same record pushed again starts the
        // count afresh from 0 while the timer keeps running.
        QCOMPARE(tournament()->timerEndTime()->currentCount(), 3);
        setTournament(record(id));
        QTEST(tournament()->joined(), "joined");
        QTEST(tournament()->entered(), "entered");
        QCOMPARE(tournament()->timerEndTime()->currentCount(), 0);
        QVERIFY(tournament()->timerEndTime()->running());
        if (withPurse) {
            // Setting the tournament also copies the purse's money and entry count to the lobby's
            // user info.
            QCOMPARE(SLobby::getInstance()->userInfo()->tournamentMoney(), int(purse));
            QCOMPARE(SLobby::getInstance()->userInfo()->tournamentGames(), 4);
        }
    }

    void anotherTournamentClearsTheFlagsBeforeItsPurseJoinsAgain_data()
    {
        QTest::addColumn<bool>("withPurse");
        QTest::newRow("a purse under the new id") << true;
        QTest::newRow("no purse") << false;
    }

    void anotherTournamentClearsTheFlagsBeforeItsPurseJoinsAgain()
    {
        QFETCH(bool, withPurse);
        const int newId = withPurse ? 81 : 82;
        setTournament(record(80));
        setFlags(true, true);
        if (withPurse)
            SLobby::getInstance()->putMoneyData(new MoneyData(QJsonObject{{"id", newId}, {"money", 250}, {"entry_count", 1}}));
        QList<bool> joinedSeen;
        // Notes each change of joined, as the final value alone would not reveal the step between.
        // With a purse under the new id the flag must first drop to false and then return to true,
        // while entered stays cleared.
        connect(tournament(), &STournament::joinedChanged, this, [&] { joinedSeen.append(tournament()->joined()); });
        setTournament(record(newId));
        // The lambda refers to the local list, so the connection has to go before the list does.
        disconnect(tournament(), &STournament::joinedChanged, this, nullptr);
        QCOMPARE(tournament()->id(), newId);
        QVERIFY(!tournament()->entered());
        QCOMPARE(tournament()->joined(), withPurse);
        QCOMPARE(joinedSeen, withPurse ? (QList<bool>{false, true}) : QList<bool>{false});
    }

    void theClocksRunToTheBeginAndEnd_data()
    {
        QTest::addColumn<qint64>("beginIn");
        QTest::addColumn<qint64>("endIn");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("beginRepeat");
        QTest::addColumn<int>("endRepeat");
        QTest::addColumn<QString>("statusAfterBegin");
        // The time left is rounded up to whole seconds, one tick each: 5.7 s takes 6 ticks, 0.4 s
        // takes 1 and 2.5 s takes 3. A moment already past leaves its timer stopped with a count
        // of 0.
        QTest::newRow("begin 5.7 s ahead") << qint64(5700) << qint64(60000) << "BEGIN" << 6 << 60 << "RUN";
        QTest::newRow("begin 0.4 s ahead") << qint64(400) << qint64(60000) << "BEGIN" << 1 << 60 << "RUN";
        QTest::newRow("running") << qint64(-5000) << qint64(2500) << "RUN" << 0 << 3 << "END";
        QTest::newRow("over") << qint64(-5000) << qint64(-10) << "END" << 0 << 0 << "END";
    }

    void theClocksRunToTheBeginAndEnd()
    {
        QFETCH(qint64, beginIn);
        QFETCH(qint64, endIn);
        QFETCH(int, beginRepeat);
        QFETCH(int, endRepeat);
        // Brings both timers into a known state first. A timer whose moment has passed may keep
        // its old count, so without the two resets the rows that expect 0 could meet a count from
        // an earlier record.
        setTournament(record(90, {}, 30000, 60000));
        tournament()->timerBeginTime()->setRepeatCount(0);
        tournament()->timerEndTime()->setRepeatCount(0);
        setTournament(record(90, {}, beginIn, endIn));
        QTEST(tournament()->status(), "status");
        QCOMPARE(tournament()->timerBeginTime()->running(), beginRepeat > 0);
        QCOMPARE(tournament()->timerEndTime()->running(), endRepeat > 0);
        QCOMPARE(tournament()->timerBeginTime()->repeatCount(), beginRepeat);
        QCOMPARE(tournament()->timerEndTime()->repeatCount(), endRepeat);

        // Follows the begin timer if it runs and the end timer otherwise. A tournament already
        // over has neither, so the clock is not advanced.
        const int ticks = beginRepeat > 0 ? beginRepeat : endRepeat;
        if (ticks > 0) {
            // Stops one millisecond short of the last tick. In the first row that is 5999 ms,
            // already past the begin at 5700 ms, yet the status is still BEGIN; it changes with
            // the tick at 6000 ms.
            Clock::get()->advance(ticks * 1000 - 1);
            QTEST(tournament()->status(), "status");
            Clock::get()->advance(1);
        }
        QTEST(tournament()->status(), "statusAfterBegin");
        QVERIFY(!(beginRepeat > 0 ? tournament()->timerBeginTime() : tournament()->timerEndTime())->running());
        QVERIFY(syncWithClient(_server));
    }

    void timesMoveLaterByTheDevicesDistanceEastOfUTC_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QDateTime>("read");
        QTest::newRow("milliseconds") << QJsonValue(1893553445000.0) << QDateTime::fromMSecsSinceEpoch(1893553445000);
        QTest::newRow("a date text") << QJsonValue("2030/01/02 03:04:05")
                                     << QDateTime(QDate(2030, 1, 2), QTime(3, 4, 5), Qt::LocalTime);
        QTest::newRow("unreadable") << QJsonValue("soon") << QDateTime();
    }

    void timesMoveLaterByTheDevicesDistanceEastOfUTC()
    {
        QFETCH(QJsonValue, value);
        QFETCH(QDateTime, read);
        // The offset is the one in force at the clock's present time, not at the date being
        // converted. The two can differ when daylight saving time lies between them.
        const int offsetNow = QDateTime::fromMSecsSinceEpoch(Clock::get()->nowMs()).offsetFromUtc();
        const QDateTime converted = STournament::convertTime(value);
        // A text that can't be read gives an invalid time, which has no milliseconds to compare.
        QCOMPARE(converted.isValid(), read.isValid());
        if (read.isValid())
            QCOMPARE(converted.toMSecsSinceEpoch(), read.toMSecsSinceEpoch() + offsetNow * 1000LL);
    }

    void answersSetTheFlags_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QJsonValue>("result");
        QTest::addColumn<int>("errorCode");
        QTest::addColumn<bool>("joined");
        QTest::addColumn<bool>("entered");
        QTest::addColumn<bool>("alert");
        // The result is judged as true or false in the manner of a script: 1 and even an empty
        // object count as success, while 0, an empty text and null do not. A successful enter sets
        // joined as well as entered.
        QTest::newRow("join, true") << "joinTournament" << QJsonValue(true) << 0 << true << false << false;
        QTest::newRow("join, 1") << "joinTournament" << QJsonValue(1) << 0 << true << false << false;
        QTest::newRow("join, false") << "joinTournament" << QJsonValue(false) << 0 << false << false << false;
        QTest::newRow("join, 0") << "joinTournament" << QJsonValue(0) << 0 << false << false << false;
        QTest::newRow("join, empty text") << "joinTournament" << QJsonValue("") << 0 << false << false << false;
        // Error 201 brings up the offer to buy chips. The row with 500 shows that another error
        // leaves the flags cleared without any dialog.
        QTest::newRow("join, no chips") << "joinTournament" << QJsonValue() << 201 << false << false << true;
        QTest::newRow("join, other error") << "joinTournament" << QJsonValue() << 500 << false << false << false;
        QTest::newRow("enter, true") << "enterTournament" << QJsonValue(true) << 0 << true << true << false;
        QTest::newRow("enter, object") << "enterTournament" << QJsonValue(QJsonObject{}) << 0 << true << true << false;
        QTest::newRow("enter, null") << "enterTournament" << QJsonValue(QJsonValue::Null) << 0 << false << false << false;
        QTest::newRow("enter, no chips") << "enterTournament" << QJsonValue() << 201 << false << false << true;
    }

    void answersSetTheFlags()
    {
        QFETCH(QString, method);
        QFETCH(QJsonValue, result);
        QFETCH(int, errorCode);
        setTournament(record(7));
        setFlags(false, false);
        answer(method, QJsonArray{7}, result, errorCode);
        QTEST(tournament()->joined(), "joined");
        QTEST(tournament()->entered(), "entered");
        QFETCH(bool, alert);
        // The queue was emptied before this row, so its first entry can only come from this
        // answer. On an empty queue value(0) gives a null pointer, which the cast passes on.
        auto* dialog = qobject_cast<GroupPopUp*>(SPopUps::getInstance()->queued().value(0));
        QCOMPARE(dialog != nullptr, alert);
        if (alert)
            QCOMPARE(dialog->text(), QStringLiteral("You haven't chips for this opperation. Buy more chips ?"));
    }

    void leaveClearsEnteredUnlessRefused_data()
    {
        QTest::addColumn<int>("errorCode");
        QTest::addColumn<bool>("entered");
        QTest::newRow("left") << 0 << false;
        QTest::newRow("refused") << 403 << true;
    }

    void leaveClearsEnteredUnlessRefused()
    {
        QFETCH(int, errorCode);
        setFlags(true, true);
        // The result is null in both rows, so here the error code alone decides, unlike with
        // enterTournament, where a null result counts as a failure. Joined stays set either way.
        answer(QStringLiteral("leaveTournament"), {}, QJsonValue(), errorCode);
        QTEST(tournament()->entered(), "entered");
        QVERIFY(tournament()->joined());
    }

    void resultPushesQueueTheirPopUpOnce_data()
    {
        QTest::addColumn<bool>("win");
        QTest::newRow("win") << true;
        QTest::newRow("finished") << false;
    }

    void resultPushesQueueTheirPopUpOnce()
    {
        QFETCH(bool, win);
        const int id = ++_nextNotificationId;
        const QString method = win ? QStringLiteral("tournamentWin") : QStringLiteral("tournamentFinished");
        // Both messages carry the id first and the name third. The win then has two amounts, which
        // the pop-up shows as one sum, 300 + 50 = 350, followed by the place and the number of
        // participants. The finished message has no money, so its place comes directly after the
        // name.
        const QJsonArray params = win ? QJsonArray{id, "x", "Cup", "x", 300, 50, 2, 40} : QJsonArray{id, "x", "Cup", 9, 40};
        setTournament(record(7));
        setFlags(true, true);
        QVERIFY(pushAndSync(_server, method, params));
        const QList<QObject*> queued = SPopUps::getInstance()->queued();
        QCOMPARE(queued.size(), 1);
        auto* popUp = qobject_cast<TestResult*>(queued.first());
        QVERIFY(popUp);
        QCOMPARE(popUp->metaObject(), win ? &TestWin::staticMetaObject : &TestFinished::staticMetaObject);
        QCOMPARE(popUp->notificationId, id);
        QCOMPARE(popUp->tournamentName, QStringLiteral("Cup"));
        QCOMPARE(popUp->place, win ? 2 : 9);
        QCOMPARE(popUp->participantCount, 40);
        if (win)
            QCOMPARE(popUp->money, 350.0);
        QVERIFY(tournament()->joined());
        QVERIFY(tournament()->entered());

        const qsizetype acknowledgements = _server.receivedMessages(QStringLiteral("notificationReceived")).size();
        // The same message again must not queue a second pop-up, yet one more notificationReceived
        // with this id has to reach the server.
        QVERIFY(pushAndSync(_server, method, params));
        QCOMPARE(SPopUps::getInstance()->length(), 1);
        QTRY_COMPARE(_server.receivedMessages(QStringLiteral("notificationReceived")).size(), acknowledgements + 1);
        QCOMPARE(_server.receivedMessages(QStringLiteral("notificationReceived")).last().value("params").toArray(),
                 QJsonArray{id});
    }

    void theFinishedNoticeComesLastAndEndsTheTournamentGame_data()
    {
        QTest::addColumn<bool>("entered");
        QTest::newRow("entered") << true;
        QTest::newRow("not entered") << false;
    }

    void theFinishedNoticeComesLastAndEndsTheTournamentGame()
    {
        QFETCH(bool, entered);
        setTournament(record(7));
        setFlags(true, entered);
        SGame* game = SGame::getInstance();
        auto* player = new UserInfoGorm(11, QStringLiteral("Ann"), {}, {}, this);
        auto* opponent = new UserInfoGorm(12, QStringLiteral("Bob"), {}, {}, this);
        game->setUserInfo0(player);
        game->setUserInfo1(opponent);
        // The turn is set by user id and read back as a position: 12 is the opponent in the second
        // seat, hence 1.
        game->setTurnPositionUID(12);
        QCOMPARE(game->turnPosition(), 1);

        QList<bool> seenByOthers;
        QObject listener;
        // Records the flags at the moment when another listener hears the notice. They still have
        // their old values there, which shows that the model clears them after this listener has
        // had its turn.
        SSocketHTTP::getInstance()->addListener(QStringLiteral("notification"), &listener, [&](const SocketEvent&) {
            seenByOthers = {tournament()->joined(), tournament()->entered()};
        });
        QVERIFY(pushAndSync(_server, QStringLiteral("notification"), QJsonArray{"tournament finished"}));
        QCOMPARE(seenByOthers, (QList<bool>{true, entered}));
        QVERIFY(!tournament()->joined());
        QVERIFY(!tournament()->entered());
        QCOMPARE(tournament()->status(), STournament::END);
        // The turn is taken away only from a player who had entered. Otherwise the game under way
        // is not part of the tournament and keeps its turn.
        QCOMPARE(game->turnPosition(), entered ? SGame::NOBODY : 1);
        // The game is shared with the other tests, so the two users are taken out of it again.
        game->setUserInfo0(nullptr);
        game->setUserInfo1(nullptr);
    }

    void otherNoticesChangeNothing()
    {
        setTournament(record(7));
        setFlags(true, true);
        // Goes through the same message as the finished notice with another text, so the text
        // alone makes the difference.
        QVERIFY(pushAndSync(_server, QStringLiteral("notification"), QJsonArray{"server restarts soon"}));
        QVERIFY(tournament()->joined());
        QVERIFY(tournament()->entered());
        QCOMPARE(tournament()->status(), STournament::RUN);
    }

    void theEndOfTheNoticeLastsUntilTheClockIsReadAgain()
    {
        setTournament(record(7, {}, -5000, 2500));
        QVERIFY(pushAndSync(_server, QStringLiteral("notification"), QJsonArray{"tournament finished"}));
        QCOMPARE(tournament()->status(), STournament::END);
        // The notice sets the status to END without stopping the end timer, which still has its
        // 2.5 s to run. Pushing the same record again works the status out anew from the times,
        // and as the end still lies ahead it returns to RUN.
        QVERIFY(tournament()->timerEndTime()->running());
        setTournament(record(7, {}, -5000, 2500));
        QCOMPARE(tournament()->status(), STournament::RUN);
    }
};

QTEST_MAIN(TestTournamentModel)
#include "tst_tournament.moc"

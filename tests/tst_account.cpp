/*
 * Runs the client's singletons against a FakeServer that the test owns. initTestCase logs in once
 * over a local socket; later slots push server methods and check the player record, the purses,
 * the pop-up queue and the sounds. The connection and the singletons live through the whole run,
 * so state carries over from slot to slot, and init() only empties the pop-ups. The Clock is
 * manual, so count-downs can be checked to the millisecond by advancing it. The last slot drops
 * the connection, so slots that need the server belong before it.
 */
#include "ClientSync.h"
#include "FakeServer.h"
#include "components/CC.h"
#include "components/popups/GroupPopUp.h"
#include "components/popups/PopUp.h"
#include "components/popups/SPopUps.h"
#include "connections/servers/MoneyData.h"
#include "connections/servers/Rank.h"
#include "game/SGame.h"
#include "global/SGlobal.h"
#include "lobby/SLobby.h"
#include "lobby/SUser.h"
#include "locals/SLocals.h"
#include "logs/SLogs.h"
#include "platform/Clock.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/SoundAsset.h"
#include "sockets/SSocketHTTP.h"
#include "sounds/SSounds.h"
#include "tournament/STournament.h"
#include "userinfo/UserInfoGorm.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTimeZone>
#include <QtTest>
#include <memory>

namespace {
// The device's zone for this run: three hours east of UTC, without summer time.
const bool zoneSet = [] {
    // The sign in the Etc zone names is reversed, so GMT-3 means UTC plus three hours. Running in
    // a static initialiser puts the variable in place before main(), and so before Qt works out
    // the system zone for the tests.
    qputenv("TZ", "Etc/GMT-3");
    return true;
}();
// 10,800,000 ms. It must agree with the zone set above; initTestCase compares the two in seconds
// (10,800).
constexpr qint64 ZONE_OFFSET_MS = 3 * 3600 * 1000;

// Text that is not valid JSON, or whose top level is not an array, gives an empty array without an
// error, so a typing mistake in a data row would be pushed as empty params.
QJsonArray jsonArray(const char* text)
{
    return QJsonDocument::fromJson(text).array();
}

UserInfoGorm* player()
{
    return SLobby::getInstance()->userInfo();
}

// Stand-ins for the game's pop-ups that later parts of the client provide; each remembers
// whether its close action ran.
class TestPopUp : public PopUp
{
    Q_OBJECT
public:
    static inline QStringList closed;
    void close() override
    {
        // metaObject() is virtual, so the entry names the derived class, such as TestTournament.
        // It is recorded before the base close() runs and so does not depend on what that does to
        // the object.
        closed << QString::fromUtf8(metaObject()->className());
        PopUp::close();
    }
};

class TestRooms : public TestPopUp
{
    Q_OBJECT
};

// Has two uses: it fills the tournament slot for showTournament(), and it is the ordinary pop-up
// that leaderCheck and noticeReplacesThePopUpOnScreen queue to see what a new notice does to it.
class TestTournament : public TestPopUp
{
    Q_OBJECT
};

// Put into its slot by leaderCheck and not by initTestCase, because one row of that test empties
// the slot.
class TestBecomeLeader : public TestPopUp
{
    Q_OBJECT
};

class TestNotLeader : public TestPopUp
{
    Q_OBJECT
};

// Counts by the class the slot holds at the time of the call, so a slot that was cleared has to be
// filled again first, as leaderCheck does. The pop-up on screen counts too, since queued() still
// lists it.
int queuedOf(const CCSlot& slot)
{
    int count = 0;
    for (QObject* popUp : SPopUps::getInstance()->queued())
        count += slot.isInstance(popUp) ? 1 : 0;
    return count;
}

// Whether any start of the sound is still sounding now: the clock stands still in this test,
// so a start made during the step plays until the clock is moved on.
bool isSounding(const QString& sound)
{
    SoundAsset* asset = ArtLibrary::getInstance()->sound(sound);
    for (int voice = 0; voice < SoundAsset::MAX_VOICES; ++voice) {
        // The test holds no handle to sounds that the client started, so it builds a channel for
        // each voice and serial number and asks whether that one plays. Only serials 1 to 1999 are
        // tried; a start with a higher serial would read as silence.
        for (quint64 serial = 1; serial < 2000; ++serial) {
            if (SoundChannel(asset, voice, serial).isPlaying())
                return true;
        }
    }
    return false;
}
}

// The account state of the logged-in player as the server's pushes drive it over the wire,
// and the game model's share of the connection's diagnostics.
class TestAccount : public QObject
{
    Q_OBJECT

private:
    // Keeps its record of received messages for the whole run, so a test that waits for a new
    // request has to compare with the number seen before.
    FakeServer _server;
    // Counted up before use, so the first leaderCheck row gets 1001 and each row a rank without an
    // earlier place. The start lies far above the rank ids 12, -7 and -3 of the other tests.
    int _rankId = 1000;
    // This and the next three fields hold the player record as it was before the login. The -1
    // differs from the expected 0, so a snapshot that was never taken cannot pass.
    double _createdUid = -1;
    QString _createdName;
    QString _createdPhoto;
    QString _createdSocId;

    SPopUps* popUps() { return SPopUps::getInstance(); }

    // Every push before it has been handled once this returns: messages are handled in order.


    void answerAuth(const QJsonValue& result)
    {
        // Counted before the request goes out. The login of initTestCase is already in the record,
        // so waiting for just any auth message would end at once and the answer would go to an old
        // request id. A failed check in here leaves only this helper; the calling test runs on.
        const int before = int(_server.receivedMessages(QStringLiteral("auth")).size());
        SSocketHTTP::getInstance()->auth();
        QVERIFY(QTest::qWaitFor([&] { return _server.receivedMessages(QStringLiteral("auth")).size() > before; }, 3000));
        _server.answer(_server.receivedMessages(QStringLiteral("auth")).last().value("id").toInt(), result);
        // After this the client has handled the answer, so callers can check its effects without
        // waiting themselves.
        QVERIFY(syncWithClient(_server));
    }

    void emptyPopUps()
    {
        popUps()->removeAll(false);
        // Steps over the pause that follows a removal, so that it does not hold back the first
        // pop-up of the next test.
        Clock::get()->advance(SPopUps::SHOW_NEXT_AFTER_REMOVAL_MS);
        // Cleared last, so that closings caused by the removal or the clock step are not counted
        // for the next test.
        TestPopUp::closed.clear();
    }

    // Lets sounds started earlier end, so that the coin sounds may start again.
    void silence() { Clock::get()->advance(10000); }

    // The dictionary with English chosen, as at the end of the start-up.
    void chooseEnglish()
    {
        // The list names its text file relative to itself, so both are served under /locale/, and
        // both before loadLocals() starts asking.
        _server.serve(QStringLiteral("/locale/locals.xml"), "<list><locale id=\"en_US\" xml=\"en_US.xml\"/></list>");
        // Only the guest word has a text. The notice test therefore compares titles and button
        // labels with what text() returns and not with fixed words.
        _server.serve(QStringLiteral("/locale/en_US.xml"), "<texts><guest>Guest</guest></texts>");
        SLocals* locals = SLocals::getInstance();
        QSignalSpy complete(locals, &SLocals::complete);
        locals->loadLocals(_server.httpBase() + QStringLiteral("/locale/locals.xml"));
        QVERIFY(complete.wait());
        // The spy exists before the choice is made, so it also catches a signal sent from within
        // setSelectedId().
        QSignalSpy change(locals, &SLocals::change);
        locals->setSelectedId(QStringLiteral("en_US"));
        // wait() returns only for a signal that arrives after it is called. If change was already
        // sent, waiting would time out, so the count is looked at first.
        QVERIFY(change.count() == 1 || change.wait());
        QCOMPARE(locals->text(QStringLiteral("guest")), QStringLiteral("Guest"));
    }

private slots:
    void initTestCase()
    {
        // The rows that move milliseconds by the zone rest on this offset. When a check fails
        // here, Qt Test runs none of the test slots, so a missing zone shows up as one clear
        // failure.
        QCOMPARE(QTimeZone::systemTimeZone().offsetFromUtc(QDateTime::currentDateTimeUtc()), int(ZONE_OFFSET_MS / 1000));
        Clock::get()->useManual();
        // Comes before the player record is first fetched below, since that record is expected to
        // start with the guest word of the chosen language.
        chooseEnglish();
        // The real class, because the notice tests read its texts and labels. For the rooms and
        // the tournament it is enough that something is queued.
        CC::GroupPopUp.setClass<GroupPopUp>();
        CC::GroupRooms.setClass<TestRooms>();
        CC::GroupTournament.setClass<TestTournament>();
        UserInfoGorm* created = SLobby::getInstance()->userInfo();
        // Copied now because the login that follows changes the account: its answer carries user
        // id 1234567, while the check of the starting values runs later.
        _createdUid = created->uid();
        _createdName = created->name();
        _createdPhoto = created->photo();
        _createdSocId = created->socId();
        // SUser and SGame are fetched only so that they exist before the connection is made and
        // the first answer comes in.
        SUser::getInstance();
        SGame::getInstance();
        SSocketHTTP::getInstance()->connectAndAuth(QString(), QStringLiteral("127.0.0.1"), _server.tcpPort());
        QVERIFY(_server.waitForMethod(QStringLiteral("auth")));
        _server.answer(_server.receivedMessages(QStringLiteral("auth")).last().value("id").toInt(),
                       QJsonObject{{"userId", 1234567}, {"authToken", "token-1"}});
        // The answer needs time to reach the client. The push tests build on a connection that is
        // logged in, so the start-up does not end before that.
        QVERIFY(QTest::qWaitFor([] { return SSocketHTTP::getInstance()->connectedAndAuth(); }, 3000));
    }

    // Qt Test calls this before each data row too, so the rows of one test do not see each other's
    // pop-ups.
    void init() { emptyPopUps(); }

    void playerRecordStartsAsTheGuestWord()
    {
        QCOMPARE(_createdUid, 0.0);
        QCOMPARE(_createdName, QStringLiteral("Guest"));
        QVERIFY(_createdPhoto.isEmpty());
        QVERIFY(_createdSocId.isEmpty());
    }

    void setOnlineUsers()
    {
        _server.push(QStringLiteral("setOnlineUsers"), QJsonArray{573});
        // A plain push returns before the client has read it, so the value is polled for up to
        // three seconds.
        QVERIFY(QTest::qWaitFor([] { return SLobby::getInstance()->playersOnline() == 573; }, 3000));
    }

    // money and games are the values expected afterwards. The test starts from 7 games in every
    // row, so a 7 in a row means that the push left the main purse alone.
    void updateMoney_data()
    {
        QTest::addColumn<int>("startMoney");
        QTest::addColumn<QJsonValue>("params");
        QTest::addColumn<int>("money");
        QTest::addColumn<int>("games");
        QTest::addColumn<bool>("plus");
        QTest::addColumn<bool>("minus");
        QTest::newRow("more chips") << 100 << QJsonValue(jsonArray(R"([{"money": 500, "entry_count": 3}])"))
                                    << 500 << 3 << true << false;
        QTest::newRow("fewer chips") << 500 << QJsonValue(jsonArray(R"([{"money": 200, "entry_count": 4}])"))
                                     << 200 << 4 << false << true;
        QTest::newRow("same chips") << 500 << QJsonValue(jsonArray(R"([{"money": 500, "entry_count": 5}])"))
                                    << 500 << 5 << false << false;
        // Each purse is applied in turn: 100 to 300 starts the plus sound, then 300 to 50 the
        // minus sound. Comparing only the start with the end, 100 to 50, would give the minus
        // sound alone.
        QTest::newRow("purses in order") << 100
                                         << QJsonValue(jsonArray(R"([{"money": 300, "entry_count": 1}, {"money": 50, "entry_count": 2}])"))
                                         << 50 << 2 << true << true;
        // A purse without members is still a purse: chips fall from 100 to 0 with the minus sound
        // and the games go from 7 to 0. The next two rows have no purse at all and change nothing.
        QTest::newRow("missing members give 0") << 100 << QJsonValue(jsonArray(R"([{}])")) << 0 << 0 << false << true;
        QTest::newRow("no params") << 100 << QJsonValue(QJsonValue::Undefined) << 100 << 7 << false << false;
        QTest::newRow("empty params") << 100 << QJsonValue(QJsonArray{}) << 100 << 7 << false << false;
        // An id that is not the current tournament's keeps the purse away from the main chips, so
        // neither 900 nor 2 shows up in the player record.
        QTest::newRow("other purse only stored") << 100 << QJsonValue(jsonArray(R"([{"id": 77, "money": 900, "entry_count": 2}])"))
                                                 << 100 << 7 << false << false;
    }

    void updateMoney()
    {
        QFETCH(int, startMoney);
        QFETCH(QJsonValue, params);
        QFETCH(int, money);
        QFETCH(int, games);
        QFETCH(bool, plus);
        QFETCH(bool, minus);
        // Set before silence(), so that a coin sound this change might start has run out by the
        // time of the push and is not taken for the push's own.
        player()->setMoney(startMoney);
        player()->setGames(7);
        silence();
        QVERIFY(pushAndSync(_server, QStringLiteral("updateMoney"), params));
        QCOMPARE(player()->money(), money);
        QCOMPARE(player()->games(), games);
        QCOMPARE(isSounding(SSounds::plusmoney), plus);
        QCOMPARE(isSounding(SSounds::minusmoney), minus);
    }

    void purseWithAnIdIsStoredUnderIt()
    {
        // Remembered to show that a purse of some other id does not reach the tournament chips.
        const int tournamentMoney = player()->tournamentMoney();
        QVERIFY(pushAndSync(_server, QStringLiteral("updateMoney"), jsonArray(R"([{"id": 41, "money": 900, "entry_count": 2}])")));
        MoneyData* first = SLobby::getInstance()->getMoneyData(41);
        QVERIFY(first);
        QCOMPARE(first->num(), 900.0);
        QCOMPARE(first->entryCount(), 2);
        // The second push under the same id overwrites the entry. Its 0 is a real amount and
        // replaces the 900; it is not treated as a missing value.
        QVERIFY(pushAndSync(_server, QStringLiteral("updateMoney"), jsonArray(R"([{"id": 41, "money": 0, "entry_count": 3}])")));
        QCOMPARE(SLobby::getInstance()->getMoneyData(41)->num(), 0.0);
        QCOMPARE(SLobby::getInstance()->getMoneyData(41)->entryCount(), 3);
        QCOMPARE(player()->tournamentMoney(), tournamentMoney);
    }

    // The chips are stored in every row, but only a player who has entered hears the coin sounds.
    // joined becomes false only when an entered player's purse reaches 0.
    void tournamentPurse_data()
    {
        QTest::addColumn<bool>("entered");
        QTest::addColumn<int>("startMoney");
        QTest::addColumn<int>("money");
        QTest::addColumn<bool>("plus");
        QTest::addColumn<bool>("minus");
        QTest::addColumn<bool>("joined");
        QTest::newRow("entered, more") << true << 100 << 300 << true << false << true;
        QTest::newRow("entered, all lost") << true << 300 << 0 << false << true << false;
        QTest::newRow("entered, same") << true << 300 << 300 << false << false << true;
        QTest::newRow("not entered, more") << false << 100 << 300 << false << false << true;
        // Chips fall from 300 to 50, yet without having entered there is no sound and the player
        // still counts as joined.
        QTest::newRow("not entered, less") << false << 300 << 50 << false << false << true;
    }

    void tournamentPurse()
    {
        QFETCH(bool, entered);
        QFETCH(int, startMoney);
        QFETCH(int, money);
        QFETCH(bool, plus);
        QFETCH(bool, minus);
        QFETCH(bool, joined);
        // The id 31 is what ties the purse pushed below to this tournament. The name is itself a
        // JSON text with one entry per locale, hence the escaped quotes.
        QVERIFY(pushAndSync(_server, QStringLiteral("setTournaments"), QJsonArray{QJsonObject{{"id", 31}, {"name", "{\"en_US\":\"Cup\"}"}}}));
        QCOMPARE(STournament::getInstance()->id(), 31);
        STournament::getInstance()->setEntered(entered);
        // Starts as the opposite of what is expected, so the check passes only if the push really
        // sets it.
        STournament::getInstance()->setJoined(!joined);
        player()->setTournamentMoney(startMoney);
        // A figure of its own for the main purse; it must still be 1000 after the tournament purse
        // has changed.
        player()->setMoney(1000);
        silence();
        QVERIFY(pushAndSync(_server, QStringLiteral("updateMoney"), QJsonArray{QJsonObject{{"id", 31}, {"money", money}, {"entry_count", 6}}}));
        QCOMPARE(player()->tournamentMoney(), money);
        QCOMPARE(player()->tournamentGames(), 6);
        QCOMPARE(STournament::getInstance()->joined(), joined);
        QCOMPARE(player()->money(), 1000);
        QCOMPARE(SLobby::getInstance()->getMoneyData(31)->num(), double(money));
        QCOMPARE(isSounding(SSounds::plusmoney), plus);
        QCOMPARE(isSounding(SSounds::minusmoney), minus);
        // STournament outlives this test, and a player left as entered would make later tournament
        // purses sound.
        STournament::getInstance()->setEntered(false);
    }

    void showTournamentNeedsATournament()
    {
        // An empty list takes away the tournament that tournamentPurse left behind.
        QVERIFY(pushAndSync(_server, QStringLiteral("setTournaments"), QJsonArray{}));
        SLobby::getInstance()->showTournament();
        QCOMPARE(queuedOf(CC::GroupTournament), 0);
        QVERIFY(pushAndSync(_server, QStringLiteral("setTournaments"), QJsonArray{QJsonObject{{"id", 31}}}));
        SLobby::getInstance()->showTournament();
        SLobby::getInstance()->showTournament();
        // Nothing holds back a second call: each one queues a pop-up of its own, even while the
        // first is still waiting.
        QCOMPARE(queuedOf(CC::GroupTournament), 2);
    }

    // The first param of the push: a date text without zone or milliseconds, offsetMs from now,
    // or one of the empty forms.
    static QJsonArray endParams(const QString& form, qint64 offsetMs)
    {
        // Counted from the manual clock, which stands still until a test advances it, so no real
        // time is lost between building the push and checking it.
        const qint64 end = Clock::get()->nowMs() + offsetMs;
        // Keeps the milliseconds, as the tests check the end to the exact millisecond and a text
        // cut to whole seconds would end up to 999 ms early.
        const QString textFormat = QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz");
        if (form == QLatin1String("utc text"))
            return {QDateTime::fromMSecsSinceEpoch(end, QTimeZone::utc()).toString(textFormat)};
        // Without a zone argument the moment is written in local time, so this text reads three
        // hours later than the UTC text for the same moment.
        if (form == QLatin1String("local text"))
            return {QDateTime::fromMSecsSinceEpoch(end).toString(textFormat)};
        // JSON numbers are doubles, which hold millisecond times exactly up to 2^53, far beyond
        // present dates.
        if (form == QLatin1String("ms"))
            return {double(end)};
        if (form == QLatin1String("empty"))
            return {QString()};
        if (form == QLatin1String("null"))
            return {QJsonValue::Null};
        // Any other form, such as "none" in the rows, gives no params at all. A misspelt form
        // would end up here too, without a failure.
        return {};
    }

    void updateVIP_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<qint64>("offsetMs");
        QTest::addColumn<bool>("vip");
        QTest::addColumn<qint64>("lastsMs");
        // The text names no zone and is read as UTC, so it needs no shift, unlike the number in
        // the next row.
        QTest::newRow("UTC date text without zone") << "utc text" << qint64(5000) << true << qint64(5000);
        // The client adds the zone offset to a number. The row sends 5,000 - 10,800,000 =
        // -10,795,000 ms from now, which after the shift is five seconds ahead.
        QTest::newRow("milliseconds, moved by the zone") << "ms" << 5000 - ZONE_OFFSET_MS << true << qint64(5000);
        QTest::newRow("in the past") << "ms" << -5000 - ZONE_OFFSET_MS << false << qint64(0);
        QTest::newRow("empty text") << "empty" << qint64(0) << false << qint64(-1);
        QTest::newRow("null") << "null" << qint64(0) << false << qint64(-1);
        QTest::newRow("no params") << "none" << qint64(0) << false << qint64(-1);
    }

    // lastsMs -1: no new count-down, and the one running before is left to run out.
    void updateVIP()
    {
        QFETCH(QString, form);
        QFETCH(qint64, offsetMs);
        QFETCH(bool, vip);
        QFETCH(qint64, lastsMs);
        // A three-second count-down runs before the push. A new end of five seconds must outlive
        // it, which shows that the push replaced it and did not merely leave it running.
        player()->setDateVIPOver(QDateTime::fromMSecsSinceEpoch(Clock::get()->nowMs() + 3000));
        QVERIFY(pushAndSync(_server, QStringLiteral("updateVIP"), endParams(form, offsetMs)));
        QCOMPARE(player()->vip(), vip);
        if (lastsMs < 0) {
            // With an empty end, vip is already false here although the earlier count-down still
            // runs; after its three seconds it stops and vip stays false.
            QVERIFY(player()->isVipCountDownRunning());
            Clock::get()->advance(3000);
            QVERIFY(!player()->isVipCountDownRunning());
            QCOMPARE(player()->vip(), false);
            return;
        }
        if (lastsMs > 0) {
            // Checks both sides of the limit: for 5000 ms the status still holds at 4999 and is
            // gone at 5000.
            Clock::get()->advance(lastsMs - 1);
            QCOMPARE(player()->vip(), true);
            Clock::get()->advance(1);
        }
        QCOMPARE(player()->vip(), false);
        QVERIFY(!player()->isVipCountDownRunning());
    }

    // The rules differ from those for VIP: a number is taken as it is, a date text is read as
    // local time, and an empty end stops the multiplier and its count-down.
    void updateMultiplier_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<qint64>("offsetMs");
        QTest::addColumn<qint64>("lastsMs");
        QTest::newRow("milliseconds, no zone correction") << "ms" << qint64(10000) << qint64(10000);
        QTest::newRow("local date text") << "local text" << qint64(10000) << qint64(10000);
        // With less than a second left the multiplier does not start at all, so 500 ms ahead
        // counts as already over.
        QTest::newRow("below a second") << "ms" << qint64(500) << qint64(0);
        QTest::newRow("empty text ends it") << "empty" << qint64(0) << qint64(0);
        QTest::newRow("no params end it") << "none" << qint64(0) << qint64(0);
    }

    void updateMultiplier()
    {
        QFETCH(QString, form);
        QFETCH(qint64, offsetMs);
        QFETCH(qint64, lastsMs);
        // A minute is running beforehand. Rows expecting 0 thus show that the push ends it, and
        // the ten-second rows that a shorter end replaces a longer one.
        player()->setMultiplierUntil(QDateTime::fromMSecsSinceEpoch(Clock::get()->nowMs() + 60000));
        QVERIFY(pushAndSync(_server, QStringLiteral("updateMultiplier"), endParams(form, offsetMs)));
        QCOMPARE(player()->multiplier(), lastsMs > 0);
        if (lastsMs > 0) {
            Clock::get()->advance(lastsMs - 1);
            QCOMPARE(player()->multiplier(), true);
            Clock::get()->advance(1);
        }
        QCOMPARE(player()->multiplier(), false);
        QVERIFY(!player()->isMultiplierCountDownRunning());
    }

    void haveFreeGifts()
    {
        QVERIFY(pushAndSync(_server, QStringLiteral("haveFreeGifts"), QJsonArray{3}));
        QCOMPARE(player()->freeGifts(), 3);
        // No params count as 0 gifts; the 3 from the push before does not stay.
        QVERIFY(pushAndSync(_server, QStringLiteral("haveFreeGifts"), QJsonArray{}));
        QCOMPARE(player()->freeGifts(), 0);
    }

    void setMyRanksStoresRanksAndLeavesELO()
    {
        player()->setELO(1200);
        // The sum before + 2 holds only while ranks -7 and 12 are not listed yet. Slots run in the
        // order of declaration, so this one has to stay ahead of the others that push them.
        const int before = player()->acRanks()->count();
        // Two entries, but only rank 12 feeds the tournament values: place 5 and 300 chips. Rank
        // -7 is listed with its 1500, and ELO still stays at 1200.
        QVERIFY(pushAndSync(_server, QStringLiteral("setMyRanks"),
                    jsonArray(R"([{"id": -7, "money": 1500, "place": 10}, {"id": 12, "money": 300, "place": 5}])")));
        QCOMPARE(player()->ELO(), 1200);
        QCOMPARE(player()->tournamentPlace(), 5);
        QCOMPARE(player()->tournamentMoney(), 300);
        QCOMPARE(player()->acRanks()->count(), before + 2);

        // A second push does not start the list afresh: rank 12 is changed in place from 300 to
        // 350, and rank -7, which it does not mention, stays listed.
        QVERIFY(pushAndSync(_server, QStringLiteral("setMyRanks"), jsonArray(R"([{"id": 12, "money": 350, "place": 4}])")));
        QCOMPARE(player()->acRanks()->count(), before + 2);
        QCOMPARE(player()->tournamentPlace(), 4);
        const Rank* rank = nullptr;
        for (QObject* item : player()->acRanks()->items()) {
            if (qobject_cast<Rank*>(item)->id() == 12)
                rank = qobject_cast<Rank*>(item);
        }
        QVERIFY(rank);
        QCOMPARE(rank->money(), 350);
        QCOMPARE(rank->place(), 4);
    }

    void updateMyRanksSetsELOFromTheRating()
    {
        QVERIFY(pushAndSync(_server, QStringLiteral("setMyRanks"), jsonArray(R"([{"id": 12, "money": 300, "place": 5}])")));
        const int count = player()->acRanks()->count();
        // The same rank -7 that setMyRanks only listed sets ELO when it comes with updateMyRanks.
        // Its place 9 and its 1650 must not reach the tournament values.
        QVERIFY(pushAndSync(_server, QStringLiteral("updateMyRanks"), jsonArray(R"([{"id": -7, "money": 1650, "place": 9}])")));
        QCOMPARE(player()->ELO(), 1650);
        QCOMPARE(player()->tournamentPlace(), 5);
        QCOMPARE(player()->tournamentMoney(), 300);
        // A negative id alone is not enough to change ELO: rank -3 brings 20, and the rating stays
        // at 1650.
        QVERIFY(pushAndSync(_server, QStringLiteral("updateMyRanks"), jsonArray(R"([{"id": -3, "money": 20, "place": 1}])")));
        QCOMPARE(player()->ELO(), 1650);
        QCOMPARE(player()->acRanks()->count(), count + (count == 0 ? 2 : 1));
    }

    // A notice belongs to crossing the line between third and fourth place, not to every change of
    // place. The last two columns give how many such pop-ups are queued at the end, including one
    // the test queued itself.
    void leaderCheck_data()
    {
        QTest::addColumn<int>("oldPlace");
        QTest::addColumn<int>("newPlace");
        QTest::addColumn<bool>("slotsFilled");
        QTest::addColumn<QString>("alreadyQueued");
        QTest::addColumn<int>("becomeLeader");
        QTest::addColumn<int>("notLeader");
        // 0 as old place: the rank is seen for the first time.
        QTest::newRow("5 to 2 becomes leader") << 5 << 2 << true << "" << 1 << 0;
        QTest::newRow("4 to 3 becomes leader") << 4 << 3 << true << "" << 1 << 0;
        QTest::newRow("2 to 4 is no leader") << 2 << 4 << true << "" << 0 << 1;
        QTest::newRow("3 to 5 is no leader") << 3 << 5 << true << "" << 0 << 1;
        // This row and the next stay on one side of the line, one outside the first three and one
        // within them, so neither brings a notice.
        QTest::newRow("5 to 4 nothing") << 5 << 4 << true << "" << 0 << 0;
        QTest::newRow("2 to 1 nothing") << 2 << 1 << true << "" << 0 << 0;
        QTest::newRow("first seen at 2 nothing") << 0 << 2 << true << "" << 0 << 0;
        // The expected 1 is the pop-up the test queued beforehand; the push must not add a second
        // one.
        QTest::newRow("become-leader already queued") << 5 << 2 << true << "become" << 1 << 0;
        QTest::newRow("not-leader already queued") << 2 << 4 << true << "not" << 0 << 1;
        QTest::newRow("empty slots do nothing") << 5 << 2 << false << "" << 0 << 0;
    }

    void leaderCheck()
    {
        QFETCH(int, oldPlace);
        QFETCH(int, newPlace);
        QFETCH(bool, slotsFilled);
        QFETCH(QString, alreadyQueued);
        QFETCH(int, becomeLeader);
        QFETCH(int, notLeader);
        CC::GroupBecomeLeader.setClass<TestBecomeLeader>();
        CC::GroupNotLeader.setClass<TestNotLeader>();
        // A rank keeps its last place in the client, so an id used again would bring an earlier
        // row's place into this one.
        const int id = ++_rankId;
        // The first push only records the old place. A row with 0 skips it, so the push below is
        // the first the client hears of this rank.
        if (oldPlace > 0)
            QVERIFY(pushAndSync(_server, QStringLiteral("updateMyRanks"), QJsonArray{QJsonObject{{"id", id}, {"money", 100}, {"place", oldPlace}}}));
        if (alreadyQueued == QLatin1String("become"))
            popUps()->push(new TestBecomeLeader);
        if (alreadyQueued == QLatin1String("not"))
            popUps()->push(new TestNotLeader);
        // An ordinary pop-up whose fate shows whether a notice was opened: a new notice closes it,
        // otherwise it stays queued.
        popUps()->push(new TestTournament);
        // Runs what is due at once, without letting time pass, so that a pop-up is already on
        // screen when the push comes.
        Clock::get()->advance(0);
        if (!slotsFilled) {
            // The slots are emptied only for the push itself. They are filled again below, because
            // queuedOf() needs the classes to count by.
            CC::GroupBecomeLeader.clear();
            CC::GroupNotLeader.clear();
        }
        QVERIFY(pushAndSync(_server, QStringLiteral("updateMyRanks"), QJsonArray{QJsonObject{{"id", id}, {"money", 250}, {"place", newPlace}}}));
        // True only if this push opened something. From 5 to 2 it is true and TestTournament is
        // closed; with the leader pop-up already queued the expected count is also 1, but nothing
        // was opened and TestTournament stays.
        const bool opened = alreadyQueued.isEmpty() && becomeLeader + notLeader > 0;
        CC::GroupBecomeLeader.setClass<TestBecomeLeader>();
        CC::GroupNotLeader.setClass<TestNotLeader>();
        QCOMPARE(queuedOf(CC::GroupBecomeLeader), becomeLeader);
        QCOMPARE(queuedOf(CC::GroupNotLeader), notLeader);
        QCOMPARE(queuedOf(CC::GroupTournament), opened ? 0 : 1);
        QCOMPARE(TestPopUp::closed.contains(QStringLiteral("TestTournament")), opened);
        // Place and chips are taken over in every row, also where no notice opens.
        QCOMPARE(player()->tournamentPlace(), newPlace);
        QCOMPARE(player()->tournamentMoney(), 250);
    }

    void tournamentFinishedOpensNoNotice()
    {
        // This one text is not shown as a notice. The push has been handled when pushAndSync()
        // returns, so an empty queue here does not just mean that it is still on its way.
        QVERIFY(pushAndSync(_server, QStringLiteral("notification"), QJsonArray{"tournament finished"}));
        QCOMPARE(popUps()->length(), 0);
    }

    void noticeWaitsItsTurnWhenNothingIsShown_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("one text per locale") << R"({"en_US": "Servers restart at noon", "ru_RU": "Перезапуск в полдень"})"
                                             << "Servers restart at noon";
        // Text that is not a JSON object is shown as it came, markup included, while the row above
        // picks the entry of the chosen locale.
        QTest::newRow("plain text") << "Maintenance <b>soon</b>" << "Maintenance <b>soon</b>";
    }

    void noticeWaitsItsTurnWhenNothingIsShown()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QVERIFY(pushAndSync(_server, QStringLiteral("notification"), QJsonArray{text}));
        QCOMPARE(popUps()->length(), 1);
        auto* notice = qobject_cast<GroupPopUp*>(popUps()->queued().first());
        QVERIFY(notice);
        QCOMPARE(notice->text(), shown);
        QCOMPARE(notice->title(), SLocals::getInstance()->text(QStringLiteral("popUpAlertTitle")));
        QCOMPARE(notice->labelOk(), SLocals::getInstance()->text(QStringLiteral("buttonOk")));
        QVERIFY(notice->labelCancel().isEmpty());
        // The push carries nothing but the text, and the notice then reports -1 as its id.
        QCOMPARE(notice->notificationId(), -1);
        // The notice is queued by now but gets the screen only with the next clock step, even one
        // of length 0.
        Clock::get()->advance(0);
        QCOMPARE(popUps()->selectedItem(), notice);
    }

    void noticeReplacesThePopUpOnScreen()
    {
        bool firstClosed = false;
        GroupPopUp* first = popUps()->dialog({.text = QStringLiteral("first")});
        // The lambda refers to a local variable, so the pop-up has to be closed before this
        // function returns. The notice below sees to that.
        first->setOnClose([&] { firstClosed = true; });
        auto* waiting = new TestTournament;
        popUps()->push(waiting);
        Clock::get()->advance(0);
        QCOMPARE(popUps()->selectedItem(), first);

        // With a pop-up on screen the notice does not wait: it closes that one and is selected
        // without any clock step.
        QVERIFY(pushAndSync(_server, QStringLiteral("notification"), QJsonArray{R"({"en_US": "Notice"})"}));
        auto* notice = qobject_cast<GroupPopUp*>(popUps()->selectedItem());
        QVERIFY(notice);
        QCOMPARE(notice->text(), QStringLiteral("Notice"));
        QVERIFY(firstClosed);
        QVERIFY(!popUps()->queued().contains(first));
        // The notice is on screen although it stands behind the waiting pop-up in the list, so the
        // order of queued() does not tell which one is shown.
        QCOMPARE(popUps()->queued(), (QList<QObject*>{waiting, notice}));

        notice->close();
        // After an ordinary close the next pop-up comes only when this pause is over, and the one
        // that was passed over gets its turn.
        Clock::get()->advance(SPopUps::SHOW_NEXT_AFTER_REMOVAL_MS);
        QCOMPARE(popUps()->selectedItem(), waiting);
        QCOMPARE(popUps()->length(), 1);
    }

    // The rooms open only when the answer names both a hall and a table; a 0 for either counts as
    // none. With the rooms already queued, the expected 1 is that pop-up and no second is added.
    void authAtATableReopensTheRooms_data()
    {
        QTest::addColumn<QJsonValue>("result");
        QTest::addColumn<bool>("roomsQueued");
        QTest::addColumn<int>("rooms");
        QTest::newRow("hall and table") << QJsonValue(QJsonObject{{"userId", 1234567}, {"hallId", 3}, {"tableId", 12}}) << false << 1;
        QTest::newRow("rooms already queued") << QJsonValue(QJsonObject{{"userId", 1234567}, {"hallId", 3}, {"tableId", 12}}) << true << 1;
        QTest::newRow("no table") << QJsonValue(QJsonObject{{"userId", 1234567}, {"hallId", 3}, {"tableId", 0}}) << false << 0;
        QTest::newRow("no hall") << QJsonValue(QJsonObject{{"userId", 1234567}, {"hallId", 0}, {"tableId", 12}}) << false << 0;
        // The answer may also be a plain true without any fields, which must be accepted and open
        // nothing.
        QTest::newRow("bare flag") << QJsonValue(true) << false << 0;
    }

    void authAtATableReopensTheRooms()
    {
        QFETCH(QJsonValue, result);
        QFETCH(bool, roomsQueued);
        QFETCH(int, rooms);
        if (roomsQueued)
            popUps()->push(new TestRooms);
        answerAuth(result);
        QCOMPARE(queuedOf(CC::GroupRooms), rooms);
    }

    void authErrorOpensNoRooms()
    {
        const int before = int(_server.receivedMessages(QStringLiteral("auth")).size());
        SSocketHTTP::getInstance()->auth();
        QVERIFY(QTest::qWaitFor([&] { return _server.receivedMessages(QStringLiteral("auth")).size() > before; }, 3000));
        _server.answerError(_server.receivedMessages(QStringLiteral("auth")).last().value("id").toInt(), 999, QStringLiteral("busy"));
        QVERIFY(syncWithClient(_server));
        QCOMPARE(queuedOf(CC::GroupRooms), 0);
        // Logs in again after the refusal, so that the slots after this one do not start from a
        // failed login.
        answerAuth(QJsonObject{{"userId", 1234567}});
    }

    void turnValues()
    {
        SGame* game = SGame::getInstance();
        // Both players live on the stack while SGame, which is given their addresses, lives on.
        // They are therefore taken out of the game before the function ends.
        UserInfoGorm self(1234567, QStringLiteral("Me"));
        UserInfoGorm other(42, QStringLiteral("Rival"));
        game->setUserInfo0(&self);
        game->setUserInfo1(&other);
        game->setThisUserInfoPosition(0);
        // A turn id of 0 means nobody's turn: the position is -1 and selfTurn is false.
        game->setTurnPositionUID(0);
        QCOMPARE(game->turnPosition(), -1);
        QCOMPARE(game->selfTurn(), false);
        game->setTurnPositionUID(42);
        QCOMPARE(game->turnPosition(), 1);
        QCOMPARE(game->selfTurn(), false);
        // An id that belongs to neither player leaves the turn where it was, here with the
        // opponent.
        game->setTurnPositionUID(999);
        QCOMPARE(game->turnUserInfo(), &other);
        game->setTurnPositionUID(1234567);
        QCOMPARE(game->turnPosition(), 0);
        QCOMPARE(game->selfTurn(), true);
        // Same id, but another object. The position falls back to -1, so the turn is tied to the
        // player object that was seated when the id was set and not to the id alone.
        UserInfoGorm replaced(1234567, QStringLiteral("Me"));
        game->setUserInfo0(&replaced);
        QCOMPARE(game->turnPosition(), -1);
        QCOMPARE(game->selfTurn(), false);
        game->setUserInfo0(nullptr);
        game->setUserInfo1(nullptr);
        game->setTurnPositionUID(0);
    }

    // expected is the complete record: a field that does not apply is left out, not written empty.
    // The game id is 55 in every row, so its absence in a row is the doing of the state.
    void gameFieldsOfTheDiagnostics_data()
    {
        QTest::addColumn<bool>("inGame");
        QTest::addColumn<bool>("single");
        QTest::addColumn<bool>("training");
        QTest::addColumn<double>("turnUid");
        QTest::addColumn<QVariantMap>("expected");
        // Outside a game only the state is written, even though a turn id of 42 is set.
        QTest::newRow("lobby") << false << false << false << 42.0 << QVariantMap{{"globalState", "LOBBY"}};
        QTest::newRow("duel, opponent's turn") << true << false << false << 42.0
            << QVariantMap{{"globalState", "GAME"}, {"gameState", "Standart"}, {"gameId", 55}, {"selfTurn", false},
                           {"turnUserId", 42.0}, {"turnUserName", "Rival"}, {"turns", 0}};
        QTest::newRow("duel, own turn") << true << false << false << 1234567.0
            << QVariantMap{{"globalState", "GAME"}, {"gameState", "Standart"}, {"gameId", 55}, {"selfTurn", true},
                           {"turnUserId", 1234567.0}, {"turnUserName", "Me"}, {"turns", 0}};
        // Without a turn the three fields about it, selfTurn included, are missing altogether.
        QTest::newRow("duel, nobody's turn") << true << false << false << 0.0
            << QVariantMap{{"globalState", "GAME"}, {"gameState", "Standart"}, {"gameId", 55}, {"turns", 0}};
        QTest::newRow("single game") << true << true << false << 0.0
            << QVariantMap{{"globalState", "GAME"}, {"gameState", "Single"}, {"gameId", 55}, {"turns", 0}};
        // Training leaves out the game id although 55 is set, whereas a single game keeps it.
        QTest::newRow("training has no id") << true << false << true << 0.0
            << QVariantMap{{"globalState", "GAME"}, {"gameState", "Training"}, {"turns", 0}};
    }

    void gameFieldsOfTheDiagnostics()
    {
        QFETCH(bool, inGame);
        QFETCH(bool, single);
        QFETCH(bool, training);
        QFETCH(double, turnUid);
        QFETCH(QVariantMap, expected);
        SGame* game = SGame::getInstance();
        UserInfoGorm self(1234567, QStringLiteral("Me"));
        UserInfoGorm other(42, QStringLiteral("Rival"));
        game->setUserInfo0(&self);
        game->setUserInfo1(&other);
        game->setThisUserInfoPosition(0);
        game->setId(55);
        game->setSingle(single);
        game->setTraining(training);
        game->setTurnPositionUID(turnUid);
        SGlobal::getInstance()->setState(inGame ? SGlobal::GAME : SGlobal::LOBBY);
        QVariantMap record;
        game->writeGameFields(record);
        // The shared game is put back before the comparison, because a failing QCOMPARE returns at
        // once and would leave pointers to the two local players behind.
        SGlobal::getInstance()->setState(SGlobal::LOBBY);
        game->setUserInfo0(nullptr);
        game->setUserInfo1(nullptr);
        game->setTurnPositionUID(0);
        game->setSingle(false);
        game->setTraining(false);
        QCOMPARE(record, expected);
    }

    void authAndCloseCarryTheGameFields()
    {
        SGame* game = SGame::getInstance();
        UserInfoGorm self(1234567, QStringLiteral("Me"));
        UserInfoGorm other(42, QStringLiteral("Rival"));
        game->setUserInfo0(&self);
        game->setUserInfo1(&other);
        // Differs from the 55 of the test before, so a record left over from there cannot pass.
        game->setId(56);
        game->setTurnPositionUID(42);
        SGlobal::getInstance()->setState(SGlobal::GAME);

        // Logging in again during a game is what gives the auth record its game fields; it is read
        // once the answer has been handled.
        answerAuth(QJsonObject{{"userId", 1234567}});
        const QVariantMap authLog = SLogs::getInstance()->authLog();
        QCOMPARE(authLog.value("globalState"), QVariant("GAME"));
        QCOMPARE(authLog.value("gameId"), QVariant(56));
        QCOMPARE(authLog.value("turnUserName"), QVariant("Rival"));

        // Set once more, so that the close record does not depend on what the login answer did to
        // the state.
        SGlobal::getInstance()->setState(SGlobal::GAME);
        _server.disconnectClient();
        QVERIFY(QTest::qWaitFor([] { return !SSocketHTTP::getInstance()->connected(); }, 3000));
        SSocketHTTP::getInstance()->close();
        // A copy, taken while the game is still set up. The clean-up below then cannot change it
        // and still runs before the first check that could fail.
        const QVariantMap closeLog = SLogs::getInstance()->closeLog();
        SGlobal::getInstance()->setState(SGlobal::LOBBY);
        game->setUserInfo0(nullptr);
        game->setUserInfo1(nullptr);
        game->setTurnPositionUID(0);
        QCOMPARE(closeLog.value("globalState"), QVariant("GAME"));
        QCOMPARE(closeLog.value("gameId"), QVariant(56));
        QCOMPARE(closeLog.value("selfTurn"), QVariant(false));
        QCOMPARE(closeLog.value("turnUserId"), QVariant(42.0));
    }
};

// The classes with Q_OBJECT are defined in this .cpp, so their generated meta-object code has to
// be included here, after them; without it the program would not link.
QTEST_MAIN(TestAccount)
#include "tst_account.moc"

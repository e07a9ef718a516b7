/*
 * Opens pop-ups in one signed-in client and saves a picture of each, with made-up server answers.
 * A profile goes through showProfile, which catches the getUserInfo request and answers it by its
 * id; a dialog needs a running single game first, which restoreASingleGame brings back through an
 * authentication answer, and is then pushed by the server. The client runs on a stepped clock, so
 * animations and pop-up delays move only when a test advances it, while network and drawing need
 * real time; settle gives both. Client, server and pop-up queue are shared by the slots, so init
 * empties the queue before each of them.
 */
#include "FakeServer.h"
#include "ScreenClient.h"
#include "Screenshots.h"
#include "TimeScale.h"

#include "Cells.h"
#include "CustomPreloader.h"
#include "components/CC.h"
#include "components/popups/GroupPopUp.h"
#include "components/popups/PopUpLayer.h"
#include "components/popups/SPopUps.h"
#include "components/StripPager.h"
#include "game/SGame.h"
#include "components/userinfo/GroupUserInfo.h"
#include "global/LocalStore.h"
#include "global/SGlobal.h"
#include "lobby/SLobby.h"
#include "platform/AnimationDriver.h"
#include "platform/Clock.h"
#include "sockets/SSocketHTTP.h"
#include "TidewardenProfile.h"
#include "tidewarden.h"
#include "userinfo/UserInfoGorm.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickWindow>
#include <QtTest>

namespace {
// The uid that signs in. The restored game names it as the current player too, so it is this
// player's turn there.
constexpr double OWN_UID = 1234567;

// Writes the cell codes as a flat array, in the order arShips gives them; the game state carries
// both boards in this form.
QJsonArray field(const Cells& cells)
{
    QJsonArray codes;
    for (int code : cells.arShips())
        codes.append(code);
    return codes;
}

// A single game well under way: the own fleet untouched, the hidden fleet's board with misses,
// hits and a ship down.
QJsonObject singleGameInProgress(int id)
{
    // Each entry is column, row, size and vertical: {1, 1, 4, false} is a ship of four lying
    // across from column 1 in row 1. The ten ships are one of four cells, two of three, three of
    // two and four of one. Only the first entry spells out std::tuple, and the others take their
    // type from it.
    Cells mine;
    for (const auto& [column, row, size, vertical] :
         {std::tuple{1, 1, 4, false}, {7, 0, 3, true}, {0, 4, 3, true}, {3, 4, 2, false}, {8, 5, 2, true},
          {4, 8, 2, false}, {2, 8, 1, false}, {6, 6, 1, false}, {9, 2, 1, false}, {9, 9, 1, false}})
        mine.addShip(column, row, size, vertical);
    // The entries read column, row, code, whereas setCell takes the code first: {4, 2, 1} puts
    // code 1 at column 4, row 2.
    Cells theirs;
    for (const auto& [column, row, code] : {std::tuple{2, 7, 2}, {3, 7, 2}, {4, 2, 1}, {1, 4, 1}, {9, 8, 1}, {5, 5, 1}, {6, 1, 2}})
        theirs.setCell(code, column, row);
    const QJsonObject self{{"id", OWN_UID}, {"name", ""}, {"avatarUrl", ""}, {"socialId", ""}, {"vip", false}};
    return {{"id", id}, {"bet", 100}, {"prize", 250}, {"winPoints", 4}, {"players", QJsonArray{self}}, {"turnTimeout", 0},
            {"state", QJsonObject{{"currentPlayer", OWN_UID}, {"timer", 0}, {"mySide", QJsonObject{{"field", field(mine)}}},
                                  {"opponentSide", QJsonObject{{"field", field(theirs)}}}}}};
}

// The translations travel as a string that itself holds JSON, keyed by locale, so a description is
// JSON inside the JSON of the answer.
QString texts(const QString& en, const QString& ru)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject{{"en_US", en}, {"ru_RU", ru}}).toJson(QJsonDocument::Compact));
}
}

// The player profile with its strips (no gifts, a page of gifts, two pages) and the single
// game's dialogs, in the client's real window against a peer that serves the real dictionary
// and pictures. With TW_SCREENSHOTS set to a folder, each is saved there as a picture (run under
// Xvfb with QT_QPA_PLATFORM=xcb).
class TestUserInfoScreens : public QObject
{
    Q_OBJECT

private:
    FakeServer _server;
    // Source of both the game ids and the first parameter of a result, counted up before each use,
    // so no number comes twice in a run. The first one given out is 901.
    int _nextId = 900;

    tidewarden* application() { return tidewarden::getInstance(); }
    SPopUps* popUps() { return SPopUps::getInstance(); }
    QQuickItem* viewOf(QObject* popUp) { return PopUpLayer::current()->viewOf(qobject_cast<PopUp*>(popUp)); }
    // QVERIFY returns only from this helper. A picture that cannot be saved marks the test as
    // failed, but the calling slot carries on.
    void save(const QString& name) { QVERIFY(saveScreenshot(application()->window(), name)); }

    QString picture(const QString& path) const { return _server.httpBase() + path; }

    // Packs two addresses into one string, parted by a question mark: for "shell" the one ending
    // in shell.png, then the one ending in shell_200.png. initTestCase has to serve both files for
    // every name used here.
    QString gift(const QString& name) const
    {
        const QString file = picture("/tidewarden/images/gifts/" + name);
        return file + ".png?" + file + "_200.png";
    }

    // Thirty steps move the stepped clock by 3 seconds and take about 0.6 seconds of real time.
    // The real waits let the event loop load pictures and draw between the steps, which advancing
    // the clock in one go would not.
    void settle()
    {
        for (int step = 0; step < 30; ++step) {
            Clock::get()->advance(100);
            QTest::qWait(20);
        }
    }

    // Pictures repeat after four gifts and senders after five, so neighbours differ. Gift 9, for
    // example, is an anchor (9 % 4 = 1) from Skipper Jo (9 % 5 = 4) with uid 5009. The first gift
    // comes from uid 5000, which the click test relies on.
    QJsonArray gifts(int count) const
    {
        static const QList<std::tuple<QString, QString, QString>> kinds{
            {"shell", "Shell", QString::fromUtf8("Ракушка")}, {"anchor", "Anchor", QString::fromUtf8("Якорь")},
            {"compass", "Compass", QString::fromUtf8("Компас")}, {"chest", "Treasure chest", QString::fromUtf8("Сундук")}};
        static const QStringList senders{"Captain Ann", "Bosun Bob", "Marina", "Old Salt", "Skipper Jo"};
        QJsonArray list;
        for (int i = 0; i < count; ++i) {
            const auto& [file, en, ru] = kinds.at(i % kinds.size());
            list.append(QJsonObject{{"description", texts(en, ru)}, {"iconURI", gift(file)}, {"fromUserId", 5000 + i},
                                    {"name", senders.at(i % senders.size())}, {"avatarUrl", ""}, {"disabled", false}});
        }
        return list;
    }

    // Each description holds several parts in one string, separated by question marks, in both
    // languages.
    QJsonArray achievements() const
    {
        return {QJsonObject{{"id", 1}, {"description", texts("First victory?I won my first sea battle!?Tell them",
                                                             QString::fromUtf8("Первая победа?Я победил!?Расскажите"))},
                            {"iconURI", picture("/tidewarden/quests/achievement_first_win.png")}, {"count", 1}},
                QJsonObject{{"id", 2}, {"description", texts("Three battles?I fought 3 battles!?Tell them",
                                                             QString::fromUtf8("Три боя?Я провёл 3 боя!?Расскажите"))},
                            {"iconURI", picture("/tidewarden/quests/quest_play.png")}, {"count", 3}}};
    }

    // Returns null when the request does not arrive, when the selected pop-up is no profile, or
    // when it does not become visible with a view. The answer is sent from here, so a caller must
    // not answer getUserInfo itself.
    GroupUserInfo* showProfile(UserInfoGorm* player, const QJsonObject& answer)
    {
        // Counted before the profile is opened, because the server keeps the requests of earlier
        // slots; only a larger count proves that this profile has asked.
        const qsizetype asked = _server.receivedMessages(QStringLiteral("getUserInfo")).size();
        SGlobal::getInstance()->showUserInfo(player);
        Clock::get()->advance(0);
        if (!QTest::qWaitFor([&] { return _server.receivedMessages(QStringLiteral("getUserInfo")).size() > asked; },
                             TimeScale::ms(3000)))
            return nullptr;
        auto* profile = qobject_cast<GroupUserInfo*>(popUps()->selectedItem());
        // The answer must carry the id of the request it belongs to, here the latest one.
        _server.answer(_server.receivedMessages(QStringLiteral("getUserInfo")).last().value("id").toInt(), answer);
        if (!profile || !QTest::qWaitFor([profile] { return profile->visible(); }, TimeScale::ms(3000)) || !viewOf(profile))
            return nullptr;
        settle();
        return profile;
    }

    // The vip flag also switches chips and rating, so the pictures show short and long numbers:
    // 18250 and 1210 without it, 2450000 and 1740 with it.
    QJsonObject answerOf(double uid, const QString& name, int giftCount, bool vip) const
    {
        return {{"id", uid}, {"name", name}, {"money", vip ? 2450000 : 18250}, {"elo", vip ? 1740 : 1210},
                {"vip", vip}, {"registrationTime", "2026-03-14 09:12"}, {"lastPlayTime", "2026-12-29 18:40"},
                {"achievements", achievements()}, {"gifts", gifts(giftCount)}};
    }

    // The player back in a single game: the authentication answer restores it.
    void restoreASingleGame()
    {
        const int id = ++_nextId;
        // As in showProfile, earlier requests are counted first, since signing in has already sent
        // at least one.
        const qsizetype sent = _server.receivedMessages(QStringLiteral("auth")).size();
        SSocketHTTP::getInstance()->auth();
        QTRY_VERIFY(_server.receivedMessages(QStringLiteral("auth")).size() > sent);
        _server.answer(_server.receivedMessages(QStringLiteral("auth")).last().value("id").toInt(),
                       QJsonObject{{"userId", OWN_UID}, {"authToken", "t0k"}, {"game", singleGameInProgress(id)}});
        // Waits for this very id, so a game left from an earlier row cannot pass for the restored
        // one.
        QTRY_COMPARE(SGame::getInstance()->id(), id);
        QTRY_VERIFY(SGame::getInstance()->single());
        settle();
    }

    // Lets the delay between two pop-ups pass, then waits until the selected one has a view. The
    // result is null for a pop-up that is no GroupPopUp, so the caller's check covers the class as
    // well.
    GroupPopUp* shownDialog()
    {
        Clock::get()->advance(SPopUps::SHOW_NEXT_AFTER_REMOVAL_MS);
        QObject* shown = popUps()->selectedItem();
        if (!QTest::qWaitFor([&] { return (shown = popUps()->selectedItem()) && viewOf(shown); }, 3000))
            return nullptr;
        settle();
        return qobject_cast<GroupPopUp*>(shown);
    }

private slots:
    void initTestCase()
    {
        for (const QString& name : {"shell", "anchor", "compass", "chest"}) {
            QVERIFY(_server.serveContentFile("/tidewarden/images/gifts/" + name + ".png"));
            QVERIFY(_server.serveContentFile("/tidewarden/images/gifts/" + name + "_200.png"));
        }
        QVERIFY(_server.serveContentFile("/tidewarden/quests/achievement_first_win.png"));
        QVERIFY(_server.serveContentFile("/tidewarden/quests/quest_play.png"));
        // The files are registered before this, so that they are there when the client asks for
        // them.
        startClient(_server, QSize(960, 640));
        signInOnSteppedClock(_server, OWN_UID);
    }

    // Removing pop-ups starts a delay before the next one may show. Letting it pass here means
    // that a slot's first pop-up is not held back by the previous slot.
    void init()
    {
        popUps()->removeAll();
        Clock::get()->advance(SPopUps::SHOW_NEXT_AFTER_REMOVAL_MS);
    }

    void theOwnProfileWithoutGifts()
    {
        QVERIFY(showProfile(SLobby::getInstance()->userInfo(), answerOf(OWN_UID, QString(), 0, false)));
        save(QStringLiteral("profile-own-no-gifts"));
    }

    void aProfileWithAPageOfGifts()
    {
        auto* player = new UserInfoGorm(4242, QStringLiteral("Marina"));
        player->setOnline(true);
        GroupUserInfo* profile = showProfile(player, answerOf(4242, QStringLiteral("Marina"), 5, false));
        QVERIFY(profile);
        save(QStringLiteral("profile-5-gifts"));

        // The cells are drawn and take clicks: the first gift opens its sender's profile.
        auto* strip = viewOf(profile)->findChild<QQuickItem*>(QStringLiteral("listGifts"));
        QVERIFY(strip);
        // A point inside the first cell, in the strip's own coordinates. The click is sent to the
        // window, so it has to be mapped to the scene first.
        const QPointF firstCell = strip->mapToScene(QPointF(36, 36));
        QTest::mouseClick(application()->window(), Qt::LeftButton, {}, firstCell.toPoint());
        // Only the pointer's value is compared, which stays valid even if the profile has been
        // destroyed by the click.
        QTRY_VERIFY(!popUps()->queued().contains(profile));
        Clock::get()->advance(SPopUps::SHOW_NEXT_AFTER_REMOVAL_MS);
        auto* sender = qobject_cast<GroupUserInfo*>(popUps()->selectedItem());
        QVERIFY(sender);
        // This uid comes from fromUserId of the first gift; the sender's own getUserInfo is left
        // unanswered.
        QCOMPARE(sender->userInfo()->uid(), 5000.0);
    }

    void aProfileWithTwoPagesOfGifts()
    {
        auto* player = new UserInfoGorm(4343, QStringLiteral("Admiral Kestrel"));
        GroupUserInfo* profile = showProfile(player, answerOf(4343, QStringLiteral("Admiral Kestrel"), 10, true));
        QVERIFY(profile);
        save(QStringLiteral("profile-10-gifts"));
        profile->giftsPager()->pageRight();
        // Lets the strip finish moving before the second picture is taken.
        settle();
        save(QStringLiteral("profile-10-gifts-paged"));
    }

    // The row names double as file names of the pictures. The first two zeros of each
    // singleGameResult row are filled in by the test, because those values are known only when it
    // runs.
    void theSingleGamesDialogs_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QJsonArray>("params");
        QTest::newRow("single-continue") << "letsContinueSingleGame" << QJsonArray{100, 4, 250};
        QTest::newRow("single-won") << "singleGameResult" << QJsonArray{0, 0, 0, 1, 400};
        QTest::newRow("single-lost") << "singleGameResult" << QJsonArray{0, 0, 0, -3, 0};
    }

    void theSingleGamesDialogs()
    {
        QFETCH(QString, method);
        QFETCH(QJsonArray, params);
        restoreASingleGame();
        // The second parameter must be the id of the game just restored. Run in order, the first
        // row restores game 901, the second restores 902 and sends 903 and 902, and the third
        // restores 904 and sends 905 and 904.
        if (method == "singleGameResult") {
            params[0] = ++_nextId;
            params[1] = SGame::getInstance()->id();
        }
        _server.push(method, params);
        // The push arrives in real time. The pop-up has to be in the queue before shownDialog
        // advances the clock, or the delay would pass with nothing to show.
        QVERIFY(QTest::qWaitFor([&] { return popUps()->length() > 0; }, 3000));
        QVERIFY(shownDialog());
        save(QString::fromLatin1(QTest::currentDataTag()));
        popUps()->removeAll();
        // Leaves the game, so that the next row restores its own from the lobby.
        SGlobal::getInstance()->setState(SGlobal::LOBBY);
    }
};

QTEST_MAIN(TestUserInfoScreens)
#include "tst_userinfoscreens.moc"

/*
 * Drives the game-over pop-up end to end inside one process. A Side is turned into a JSON record,
 * pushResult() feeds two of them through LobbyWire as a server message, and the model's singletons
 * queue the pop-up; showHead() then moves the hand-driven Clock to bring it up, and openResult()
 * does both and waits until it is visible. After that a test runs a control and reads the effects
 * from the wire, the pop-up queue, the global state, the sounds and the last wall post. Those
 * singletons outlive a test, so init() puts them back to a known start and cleanup() removes the
 * hooks. Marks and sound counters must be taken after the set-up and before the action, as they
 * report what follows them.
 */
#include "LobbyWire.h"

#include "Cells.h"
#include "components/CC.h"
#include "components/lobby/rooms/GroupRooms.h"
#include "components/popups/GroupPopUp.h"
#include "components/popups/PopUpLayer.h"
#include "components/popups/SPopUps.h"
#include "components/userinfo/GroupUserInfo.h"
#include "connections/servers/Banner.h"
#include "connections/servers/SBanners.h"
#include "SocUnavailable.h"
#include "game/GroupGameResult.h"
#include "game/SGame.h"
#include "global/SGlobal.h"
#include "lobby/SHalls.h"
#include "lobby/STables.h"
#include "locals/SLocals.h"
#include "platform/Clock.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/SoundAsset.h"
#include "promos/GroupBanner.h"
#include "sounds/SSounds.h"
#include "TidewardenProfile.h"
#include "tournament/STournament.h"
#include "userinfo/UserInfoGorm.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>
#include <map>
#include <memory>

namespace {
// The ids are doubles so that they go into the JSON records as numbers and compare with uid()
// without a conversion.
constexpr double SELF = LobbyWire::PLAYER_UID;
constexpr double RIVAL = 77001;
constexpr int GAME_ID = 501;
// The pop-up compares the two statuses with each other: the higher one wins and equal ones are a
// draw. So 2 against 0 is a win for the first side, and 0 against 0 is a draw.
constexpr int WON = 2;
constexpr int DREW = 1;
constexpr int LOST = 0;
// Bets 100, 500 and 1000: the cheapest hall is hall 1.
const char* const THREE_HALLS = "[{\"id\": 3, \"bet\": 500}, {\"id\": 1, \"bet\": 100}, {\"id\": 7, \"bet\": 1000}]";

// The tournament window is not built yet; this stands in its registry slot.
class TournamentWindow : public PopUp
{
    Q_OBJECT
};

// The host page of a web build, with its score board.
class ScoreBoard : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE void submit(int points) { submitted.append(points); }
    QList<int> submitted;
};

// The hook hands this page over as a plain QObject, so the score board has to be reachable through
// the meta-object: score as a property, submit() as an invokable method.
class HostPage : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* score READ score CONSTANT)
public:
    QObject* score() const { return scoreBoard; }
    // The page is the parent, so the board is deleted with it and needs no clean-up of its own.
    ScoreBoard* const scoreBoard = new ScoreBoard(this);
};

// One player's record in a startGame or gameResult message; by default the player himself, with a
// draw and no chips. Tests fill it with braces, so the order of the fields matters: in Side{SELF,
// "Corvina", WON, 250, 20, true, 1510} the 250 is the money and the 20 the points.
struct Side
{
    double id = SELF;
    QString name = QStringLiteral("Corvina");
    int status = DREW;
    double money = 0;
    int points = 0;
    bool vip = false;
    int elo = 0;
    // Sent instead of `money` when set: what a faulty server might send.
    QJsonValue moneySent = QJsonValue::Undefined;

    // Undefined marks moneySent as not set, because null is itself one of the faulty values a test
    // sends. The avatar's address ends in the name, which lets a test tell from the photo whose
    // record was read.
    QJsonObject record() const
    {
        return {{"id", id}, {"name", name}, {"avatarUrl", "http://pictures/" + name}, {"socialId", ""}, {"status", status},
                {"money", moneySent.isUndefined() ? QJsonValue(money) : moneySent}, {"points", points}, {"vip", vip},
                {"elo", elo}};
    }
};

// The sides made by own() and rival() leave vip and elo at their defaults; a test that needs those
// writes out the whole Side.
Side own(int status, double money = 0, int points = 0)
{
    return Side{SELF, QStringLiteral("Corvina"), status, money, points};
}

Side rival(int status, double money = 0, int points = 0)
{
    return Side{RIVAL, QStringLiteral("Brask"), status, money, points};
}

SPopUps* popUps()
{
    return SPopUps::getInstance();
}

SGame* game()
{
    return SGame::getInstance();
}

TidewardenProfile* profile()
{
    return TidewardenProfile::getInstance();
}

SocUnavailable* social()
{
    return SocUnavailable::getInstance();
}

QString text(const char* key)
{
    return SLocals::getInstance()->text(QString::fromLatin1(key));
}

// Gives the queue as class names, head first, so that a test can compare it with a list of
// strings. The pop-up on screen is still part of the queue: after a close and showNext(),
// GroupRooms is both the selected item and the one name in this list.
QStringList queuedClasses()
{
    QStringList names;
    for (QObject* popUp : popUps()->queued())
        names << QString::fromUtf8(popUp->metaObject()->className());
    return names;
}

// Counts the starts of the sounds of the game-over pop-up.
class Starts
{
public:
    // Counting begins here, so a test makes its Starts after the steps whose sounds it does not
    // want. Made after openResult(), it leaves out the sound of the outcome.
    Starts()
    {
        // A QSignalSpy can be neither copied nor moved, hence the pointers in the map.
        for (const QString& name : {SSounds::win, SSounds::loose, SSounds::duce, SSounds::click, SSounds::clickCancel, SSounds::popUp})
            _spies.emplace(name, std::make_unique<QSignalSpy>(ArtLibrary::getInstance()->sound(name), &SoundAsset::started));
    }
    // Each sound started, as often as it started, in a fixed order of names.
    QStringList played() const
    {
        QStringList names;
        // The map is sorted by name, so the list says nothing about time: a "win" that starts
        // before a "click" is still listed after it.
        for (const auto& [name, spy] : _spies) {
            for (int i = 0; i < spy->count(); ++i)
                names << name;
        }
        return names;
    }

private:
    std::map<QString, std::unique_ptr<QSignalSpy>> _spies;
};
}

// The game-over pop-up from the server's "gameResult" to the lobby: how the game model opens it,
// what it shows for each outcome, where each control and key leads, what goes over the wire, and
// the wall post of a won game. Its view is on screen in a window of its own.
class TestGameResult : public QObject
{
    Q_OBJECT

private:
    LobbyWire _wire;
    QQmlEngine* _engine = nullptr;
    // As a member, the window is destroyed with the PopUpLayer it owns before the QObject base
    // deletes its children. The engine is such a child, so it outlives the items that were created
    // with it.
    std::unique_ptr<QQuickWindow> _window;
    // Raised before use, so the first result has id 101. It is not reset between tests, because
    // the game model shows an id once and a reused one would open no pop-up.
    int _notificationId = 100;
    // The names of the hooks that were called, in the order of the calls; addHook() fills it and
    // init() empties it.
    QStringList _hooksCalled;

    // Makes a game current through the same message the server uses. A failed comparison in here
    // marks the test as failed but returns from this helper alone, so the test that called it runs
    // on.
    void startDuel(int id = GAME_ID)
    {
        _wire.push(QStringLiteral("startGame"),
                   QJsonArray{QJsonObject{{"id", id},
                                          {"bet", 250},
                                          {"players", QJsonArray{Side{SELF, "Corvina"}.record(), Side{RIVAL, "Brask"}.record()}},
                                          {"turnTimeout", 30000}}});
        QCOMPARE(game()->id(), id);
        QCOMPARE(SGlobal::getInstance()->state(), int(SGlobal::GAME));
    }

    // A result as the server sends it; the own record first or second.
    int pushResult(const Side& self, const Side& opponent, int gameId = GAME_ID, bool ownFirst = true, int notificationId = 0)
    {
        // Zero asks for the next fresh id. A test passes an id of its own to send the same
        // notification a second time.
        const int id = notificationId ? notificationId : ++_notificationId;
        const QJsonObject mine = self.record();
        const QJsonObject theirs = opponent.record();
        // The two records hold no mark of who is who except their ids; ownFirst swaps their places
        // so that a test can show that the place does not matter.
        _wire.push(QStringLiteral("gameResult"),
                   QJsonArray{id, 0, gameId, ownFirst ? mine : theirs, ownFirst ? theirs : mine});
        return id;
    }

    // Puts the head of the queue on screen.
    GroupGameResult* showHead()
    {
        // Moving the clock by nothing is enough to make the head of the queue the selected item,
        // which then sets its title and starts its sound. It is not visible yet; that takes
        // SHOW_AFTER_MS more. The cast gives null when another kind of pop-up is in front, so
        // tests check the result before they use it.
        Clock::get()->advance(0);
        return qobject_cast<GroupGameResult*>(popUps()->selectedItem());
    }

    // Leaves the pop-up visible, with the whole delay passed. Tests that look at the moments
    // before that call pushResult() and showHead() themselves.
    GroupGameResult* openResult(const Side& self, const Side& opponent, int gameId = GAME_ID)
    {
        pushResult(self, opponent, gameId);
        GroupGameResult* result = showHead();
        if (result)
            Clock::get()->advance(GroupGameResult::SHOW_AFTER_MS);
        return result;
    }

    QQuickItem* viewOf(QObject* popUp) const { return PopUpLayer::current()->viewOf(qobject_cast<PopUp*>(popUp)); }

    // Finds a part by its QML objectName at any depth below the view, and gives null when the
    // pop-up has no view or no part has that name.
    QQuickItem* partOf(QObject* popUp, const char* name) const
    {
        QQuickItem* view = viewOf(popUp);
        return view ? view->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
    }

    // After the pop-up closed: the pause before the next one.
    void showNext() { Clock::get()->advance(SPopUps::SHOW_NEXT_AFTER_REMOVAL_MS); }

    void setHalls(const char* halls) { _wire.push(QStringLiteral("setHalls"), QJsonDocument::fromJson(halls).array()); }

    void selectBanner(int type)
    {
        // The text field is a JSON array written as a string within the record, hence the escaped
        // quotes; the name of a tournament in setTournament() is nested in the same way.
        _wire.push(QStringLiteral("setPopups"), QJsonArray{QJsonObject{{"type", type}, {"eventType", Banner::EVENT_GAME_OVER},
                                                                      {"text", "[\"An offer\"]"}}});
    }

    // The type_identity_t keeps the answer out of template deduction, so Result comes from the
    // hook alone. Without it a lambda could not be passed, since a lambda is no std::function and
    // deduction from it would fail.
    template <typename Result>
    void addHook(ProfileHook<Result()>& hook, std::type_identity_t<std::function<Result()>> answer = {})
    {
        // The name is copied into the lambda, while the test object is captured by pointer. A hook
        // without an answer returns the default value of its type, which is null for a pointer; a
        // void hook just records its call.
        hook.set([this, name = QString::fromLatin1(hook.name()), answer] {
            _hooksCalled << name;
            if constexpr (!std::is_void_v<Result>)
                return answer ? answer() : Result();
        });
    }

    // Zero empties the list, after which the singleton reports id 0 as well, so one comparison
    // serves both cases.
    void setTournament(int id)
    {
        const QJsonArray list = id == 0 ? QJsonArray{}
                                        : QJsonArray{QJsonObject{{"id", id}, {"name", "{\"en_US\":\"Cup\"}"}, {"isActive", true}}};
        _wire.push(QStringLiteral("setTournaments"), list);
        QCOMPARE(STournament::getInstance()->id(), id);
    }

    // Runs a control of the pop-up the way its view does.
    void runControl(GroupGameResult* result, const QString& control)
    {
        // The banner is an item with a click() of its own, so its click goes to the GroupBanner
        // found in the view and reaches the result from there. An unknown name fails the test
        // instead of passing as a control that does nothing.
        if (control == "ok")
            result->clickOk();
        else if (control == "close")
            result->clickClose();
        else if (control == "post")
            result->clickPost();
        else if (control == "escape")
            result->keyEscape();
        else if (control == "enter")
            result->keyEnter();
        else if (control == "avatar0")
            result->clickAvatar0();
        else if (control == "avatar1")
            result->clickAvatar1();
        else if (control == "banner")
            qobject_cast<GroupBanner*>(partOf(result, "banner"))->click();
        else
            QFAIL(qPrintable("no control " + control));
    }

private slots:
    void initTestCase()
    {
        // The social network becomes SocUnavailable, which keeps the last wall post for the tests
        // to read instead of publishing it.
        profile()->setSocClass([] { return static_cast<ISoc*>(SocUnavailable::getInstance()); });
        _wire.start();
        // Called for its effect alone: the banners' singleton exists before any test pushes
        // "setPopups".
        SBanners::getInstance();
        CC::GroupTournament.setClass<TournamentWindow>();
        _engine = new QQmlEngine(this);
        // Lets the import of the Tidewarden module below be found among the resources built into
        // the program.
        _engine->addImportPath(QStringLiteral("qrc:/"));
        ArtLibrary::getInstance()->setEngine(_engine);
        _window = std::make_unique<QQuickWindow>();
        _window->resize(960, 640);
        QQmlComponent component(_engine);
        component.setData("import Tidewarden\nPopUpLayer { width: 960; height: 640 }", QUrl());
        auto* layer = qobject_cast<QQuickItem*>(component.create());
        QVERIFY2(layer, qPrintable(component.errorString()));
        // Both parents are needed. The QObject parent owns the layer, which component.create()
        // leaves to its caller, and the parent item puts it into the window's scene; neither call
        // does the work of the other.
        layer->setParent(_window.get());
        layer->setParentItem(_window->contentItem());
        QCOMPARE(PopUpLayer::current(), layer);
        _window->show();
        // The tests check visibility and keyboard focus, so they may not start before the window
        // is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(_window.get()));
        SGlobal::getInstance()->setStage(_window.get());
        // The same size as the window and the layer above. thePlaceOnAPhone() counts on the height
        // of 640, so the three have to change together.
        SGlobal::getInstance()->setScreenSize(QSizeF(960, 640));
    }

    // Runs before each row of a data-driven test, not just once per test function, so a row cannot
    // lean on what the row before it left behind.
    void init()
    {
        _wire.emptyPopUps();
        SSounds::getInstance()->setDisabled(false);
        STournament::getInstance()->setEntered(false);
        social()->forgetWallPost();
        _hooksCalled.clear();
        // In no hall, none remembered, the three halls known.
        SHalls::getInstance()->reset();
        // The halls are sent again only when a test has changed them, as closingTheCurrentGame()
        // does when it empties the list for its "unknown" place.
        if (SHalls::getInstance()->acHalls()->count() != 3)
            setHalls(THREE_HALLS);
        // Comes last so that the test starts in game 501 with the state GAME, whatever the
        // previous test ended in; most controls of the pop-up leave for the lobby.
        startDuel();
    }

    // Runs even when a test returned early on a failed check, which lines at the end of the test
    // would not. That matters because a hook may refer to a local object of the test, as the one
    // for the host page does.
    void cleanup()
    {
        profile()->hooks().popUpBeforeGameResult.clear();
        profile()->hooks().quillan.clear();
        profile()->hooks().showLottery.clear();
    }

    void theOutcome_data()
    {
        QTest::addColumn<int>("ownStatus");
        QTest::addColumn<int>("opponentStatus");
        QTest::addColumn<bool>("soundsOff");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("sounds");
        QTest::newRow("win") << WON << LOST << false << "win" << "You win" << QStringList{"win"};
        QTest::newRow("loss") << LOST << WON << false << "lost" << "You lost" << QStringList{"loose"};
        QTest::newRow("draw") << DREW << DREW << false << "duce" << "Duce" << QStringList{"duce"};
        // Equal statuses make a draw even when both of them say LOST.
        QTest::newRow("draw of two losers") << LOST << LOST << false << "duce" << "Duce" << QStringList{"duce"};
        // Neither 5 nor 4 is one of the usual statuses, so this row passes only if the two are
        // compared with each other and not with fixed values.
        QTest::newRow("win by one") << 5 << 4 << false << "win" << "You win" << QStringList{"win"};
        QTest::newRow("win, sounds off") << WON << LOST << true << "win" << "You win" << QStringList{};
        QTest::newRow("loss, sounds off") << LOST << WON << true << "lost" << "You lost" << QStringList{};
        QTest::newRow("draw, sounds off") << DREW << DREW << true << "duce" << "Duce" << QStringList{};
    }

    // Shown hidden, so the pop-up sound stays silent; the outcome's sound and title instead, and
    // the pop-up appears a tenth of a second later.
    void theOutcome()
    {
        QFETCH(int, ownStatus);
        QFETCH(int, opponentStatus);
        QFETCH(bool, soundsOff);
        QFETCH(QString, status);
        QFETCH(QString, title);
        QFETCH(QStringList, sounds);
        SSounds::getInstance()->setDisabled(soundsOff);
        pushResult(own(ownStatus), rival(opponentStatus));
        QCOMPARE(queuedClasses(), QStringList{"GroupGameResult"});
        auto* queued = qobject_cast<GroupGameResult*>(popUps()->queued().first());
        // The outcome is known as soon as the message has arrived, but the title is filled in on
        // showing, so it is still empty while the pop-up waits in the queue.
        QCOMPARE(queued->status(), status);
        QCOMPARE(queued->title(), QString());
        // Made between the push and the showing, so that the sound of the outcome is counted from
        // its first start.
        Starts starts;
        GroupGameResult* result = showHead();
        QCOMPARE(result, queued);
        QCOMPARE(result->title(), title);
        QCOMPARE(starts.played(), sounds);
        QVERIFY(!result->visible());
        // One millisecond short of the delay and then the last one: together they pin the exact
        // moment at which the pop-up appears.
        Clock::get()->advance(GroupGameResult::SHOW_AFTER_MS - 1);
        QVERIFY(!result->visible());
        Clock::get()->advance(1);
        QVERIFY(result->visible());
        QVERIFY(viewOf(result)->isVisible());
        QCOMPARE(partOf(result, "labelTitle")->property("text").toString(), title);
        // Checked a second time because becoming visible is where the ordinary pop-up sound could
        // have started.
        QCOMPARE(starts.played(), sounds);
    }

    void theWindowOfTheOutcome_data()
    {
        QTest::addColumn<int>("ownStatus");
        QTest::addColumn<int>("opponentStatus");
        QTest::addColumn<QString>("window");
        QTest::newRow("win") << WON << LOST << "windowWin";
        QTest::newRow("loss") << LOST << WON << "windowLost";
        QTest::newRow("draw") << DREW << DREW << "windowDuce";
    }

    void theWindowOfTheOutcome()
    {
        QFETCH(int, ownStatus);
        QFETCH(int, opponentStatus);
        QFETCH(QString, window);
        GroupGameResult* result = openResult(own(ownStatus), rival(opponentStatus));
        QVERIFY(result);
        // Goes through all three windows, so the test also fails when a second one is visible
        // along with the right one.
        for (const char* name : {"windowWin", "windowLost", "windowDuce"})
            QCOMPARE(partOf(result, name)->isVisible(), window == QLatin1String(name));
    }

    // Suffix 0 is the opponent, suffix 1 the player, wherever the server puts the player.
    void theFieldsOfTheRecords_data()
    {
        QTest::addColumn<bool>("ownFirst");
        QTest::newRow("own record first") << true;
        QTest::newRow("own record second") << false;
    }

    void theFieldsOfTheRecords()
    {
        QFETCH(bool, ownFirst);
        // The two sides differ in every field, so a mix-up of the records shows in whichever
        // getter reads the wrong one.
        const Side self{SELF, "Corvina", WON, 250, 20, true, 1510};
        const Side opponent{RIVAL, "Brask", LOST, -250, 13, false, 1490};
        const int id = pushResult(self, opponent, GAME_ID, ownFirst);
        GroupGameResult* result = showHead();
        QVERIFY(result);
        QCOMPARE(result->notificationId(), id);
        QCOMPARE(result->gameId(), GAME_ID);
        QCOMPARE(result->userInfo0()->uid(), RIVAL);
        QCOMPARE(result->userInfo0()->name(), QStringLiteral("Brask"));
        QCOMPARE(result->userInfo0()->photo(), QStringLiteral("http://pictures/Brask"));
        QCOMPARE(result->userInfo1()->uid(), SELF);
        QCOMPARE(result->status0(), LOST);
        QCOMPARE(result->status1(), WON);
        QCOMPARE(result->money0(), -250.0);
        QCOMPARE(result->money1(), 250.0);
        QCOMPARE(result->points0(), 13);
        QCOMPARE(result->points1(), 20);
        QCOMPARE(result->VIP0(), false);
        QCOMPARE(result->VIP1(), true);
        QCOMPARE(result->ELO0(), 1490);
        QCOMPARE(result->ELO1(), 1510);
        QCOMPARE(result->status(), QStringLiteral("win"));
    }

    void theLinesOfTheView()
    {
        Side self{SELF, "Corvina", WON, 250, 20, true};
        GroupGameResult* result = openResult(self, rival(LOST, -250, 1));
        QVERIFY(result);
        QQuickItem* player = partOf(result, "player");
        QQuickItem* opponent = partOf(result, "opponent");
        QVERIFY(player && opponent);
        // Both sides have parts with the same object names, so the search has to start at one
        // side; from the whole view it would find just one of the two.
        const auto childText = [](QQuickItem* side, const char* name) {
            return side->findChild<QQuickItem*>(QString::fromLatin1(name))->property("text").toString();
        };
        QCOMPARE(childText(player, "labelName"), QStringLiteral("Corvina"));
        QCOMPARE(childText(opponent, "labelName"), QStringLiteral("Brask"));
        // The noun's form follows the number in the Russian way: 20 takes "очков" and 1 takes
        // "очко", while 3 and 21 in theWallPost() take "очка" and "очко".
        QCOMPARE(childText(player, "labelPoints"), QStringLiteral("You: 20 очков"));
        QCOMPARE(childText(opponent, "labelPoints"), QStringLiteral("Opponent: 1 очко"));
        QVERIFY(player->findChild<QQuickItem*>(QStringLiteral("vip"))->isVisible());
        QVERIFY(!opponent->findChild<QQuickItem*>(QStringLiteral("vip"))->isVisible());
        QCOMPARE(partOf(result, "labelMoney")->property("text").toString(), QStringLiteral("+250 фишек"));
        QCOMPARE(partOf(result, "labelText")->property("text").toString(), QStringLiteral("You sank the fleet of Brask"));
        QVERIFY(partOf(result, "buttonPost")->isVisible());
    }

    void theChipsLine_data()
    {
        QTest::addColumn<double>("money");
        QTest::addColumn<QString>("line");
        QTest::newRow("won") << 100.0 << "+100 фишек";
        // A loss is written with the minus sign U+2212, not with the hyphen of the keyboard, and
        // the noun follows the number without its sign: 2 gives "фишки". Zero gets no sign at all.
        QTest::newRow("lost") << -2.0 << "\u22122 фишки";
        QTest::newRow("neither") << 0.0 << "0 фишек";
        QTest::newRow("one") << 1.0 << "+1 фишка";
    }

    void theChipsLine()
    {
        QFETCH(double, money);
        QFETCH(QString, line);
        // The game is a draw in every row, so the sign and the number in the line can come from
        // the money alone.
        GroupGameResult* result = openResult(own(DREW, money), rival(DREW, -money));
        QVERIFY(result);
        QCOMPARE(result->moneyText(), line);
    }

    void aMoneyThatIsNoNumberShowsAsZero_data()
    {
        QTest::addColumn<QJsonValue>("money");
        QTest::newRow("text") << QJsonValue(QStringLiteral("lots"));
        QTest::newRow("null") << QJsonValue(QJsonValue::Null);
        QTest::newRow("object") << QJsonValue(QJsonObject{{"chips", 5}});
        // This text and the next name numbers that are not finite, so converting a text to a
        // number may well succeed with them; the line still has to show zero.
        QTest::newRow("text of not-a-number") << QJsonValue(QStringLiteral("nan"));
        QTest::newRow("text of an infinity") << QJsonValue(QStringLiteral("-Infinity"));
    }

    void aMoneyThatIsNoNumberShowsAsZero()
    {
        QFETCH(QJsonValue, money);
        Side self = own(DREW);
        self.moneySent = money;
        GroupGameResult* result = openResult(self, rival(DREW));
        QVERIFY(result);
        QCOMPARE(result->moneyText(), QStringLiteral("0 фишек"));
    }

    // Only a sunk own fleet tells why a game was lost; any other loss gets the plain line.
    void theLineOfALoss_data()
    {
        // With shipLeft one cell still holds a ship; with otherGame the fleet is sunk, but the
        // result names a different game.
        QTest::addColumn<bool>("shipLeft");
        QTest::addColumn<bool>("otherGame");
        QTest::addColumn<QString>("line");
        QTest::newRow("the fleet sunk") << false << false << "Brask sank your fleet";
        QTest::newRow("a ship afloat") << true << false << "You lost the game with Brask";
        QTest::newRow("the result of another game") << false << true << "You lost the game with Brask";
    }

    void theLineOfALoss()
    {
        QFETCH(bool, shipLeft);
        QFETCH(bool, otherGame);
        QFETCH(QString, line);
        // A board with hits at 0 and 44 and a miss at 22 has no ship cell left, so the fleet
        // counts as sunk. One CELL_SHIP at 44 is enough to keep it afloat.
        Cells::Codes codes{};
        codes[0] = Cells::CELL_HIT;
        codes[22] = Cells::CELL_MISS;
        codes[44] = shipLeft ? Cells::CELL_SHIP : Cells::CELL_HIT;
        game()->cells().setArShips(codes);
        // The board belongs to game 501. A result for 502 must not be explained by it, even though
        // the fleet on it is sunk.
        GroupGameResult* result = openResult(own(LOST), rival(WON), otherGame ? GAME_ID + 1 : GAME_ID);
        QVERIFY(result);
        QCOMPARE(result->resultText(), line);
        // The cells live in the game singleton, so they are cleared here to keep this fleet out of
        // later tests.
        game()->cells().clearShips();
    }

    void theLinesOfAWinAndADraw()
    {
        GroupGameResult* win = openResult(own(WON), rival(LOST));
        QCOMPARE(win->resultText(), QStringLiteral("You sank the fleet of Brask"));
        win->clickOk();
        showNext();
        // OK has led out of the game into the lobby, so the second result needs a running game
        // again to count as one of the current game.
        startDuel();
        GroupGameResult* draw = openResult(own(DREW), rival(DREW));
        QCOMPARE(draw->resultText(), QStringLiteral("A draw with Brask"));
    }

    // The game model ends the turn of the current game only, and shows each id once.
    void aResultIsShownOncePerNotification()
    {
        // Somebody must have the turn before the result comes, or its end could not be seen.
        game()->setTurnPositionUID(SELF);
        const int mark = _wire.mark();
        const int id = pushResult(own(WON), rival(LOST));
        QCOMPARE(game()->turnUserInfo(), nullptr);
        QCOMPARE(popUps()->length(), 1);
        // The turn is given back so that the repeated notification has something to spoil: it must
        // neither queue a second pop-up nor end this turn.
        game()->setTurnPositionUID(SELF);
        pushResult(own(WON), rival(LOST), GAME_ID, true, id);
        QCOMPARE(popUps()->length(), 1);
        QCOMPARE(game()->turnUserInfo()->uid(), SELF);
        // The repeat is acknowledged at once, the first showing when it closes, each once.
        const QString acknowledged = QStringLiteral("notificationReceived [%1]").arg(id);
        QCOMPARE(_wire.sentSince(mark), QStringList{acknowledged});
        showHead()->clickOk();
        QCOMPARE(_wire.sentSince(mark), (QStringList{acknowledged, "enterHall [1]"}));
    }

    void aResultOfAnotherGame()
    {
        game()->setTurnPositionUID(SELF);
        const int mark = _wire.mark();
        // The id 508 is not the running game 501. The pop-up is shown all the same, but closing it
        // just acknowledges the notification: no hall is entered, no rooms open and the state
        // stays GAME.
        const int id = pushResult(own(WON, 100), rival(LOST, -100), GAME_ID + 7);
        QCOMPARE(game()->turnUserInfo()->uid(), SELF);
        GroupGameResult* result = showHead();
        QVERIFY(result);
        result->clickOk();
        showNext();
        QCOMPARE(_wire.sentSince(mark), QStringList{QStringLiteral("notificationReceived [%1]").arg(id)});
        QCOMPARE(SGlobal::getInstance()->state(), int(SGlobal::GAME));
        QCOMPARE(popUps()->length(), 0);
    }

    void closingTheCurrentGame_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("ownStatus");
        QTest::addColumn<double>("money");
        // The place is "none" for a player outside the halls while three are known, "hall" for one
        // who is already in a hall, and "unknown" for an empty list of halls.
        QTest::addColumn<QString>("place");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<bool>("rooms");
        QTest::addColumn<QStringList>("sounds");
        // Hall 1 comes second in THREE_HALLS, so the choice goes by the bet; taking the first hall
        // of the list would send 3.
        const QStringList enterHall{"enterHall [1]"};
        const QStringList nothing;
        const QStringList click{"click"};
        const QStringList cancel{"clickCancel"};
        QTest::newRow("OK, in no hall") << "ok" << WON << 0.0 << "none" << enterHall << true << click;
        QTest::newRow("OK, in a hall") << "ok" << WON << 0.0 << "hall" << nothing << true << click;
        // With no halls there is nothing to enter and no room list to show, so the player ends in
        // the lobby with an empty queue.
        QTest::newRow("OK, no halls known") << "ok" << WON << 0.0 << "unknown" << nothing << false << click;
        QTest::newRow("close button") << "close" << LOST << 0.0 << "none" << enterHall << true << cancel;
        QTest::newRow("close button, no halls known") << "close" << LOST << 0.0 << "unknown" << nothing << false << cancel;
        QTest::newRow("Escape") << "escape" << DREW << 0.0 << "hall" << nothing << true << cancel;
        QTest::newRow("Enter on a loss") << "enter" << LOST << 0.0 << "none" << enterHall << true << click;
        QTest::newRow("Enter on a draw") << "enter" << DREW << 0.0 << "hall" << nothing << true << click;
        // Enter posts a win only when there are chips to tell of; here it does no more than close,
        // like the post button on a loss in the last row.
        QTest::newRow("Enter on a win without chips") << "enter" << WON << 0.0 << "none" << enterHall << true << click;
        QTest::newRow("post on a loss") << "post" << LOST << 0.0 << "none" << enterHall << true << click;
    }

    void closingTheCurrentGame()
    {
        QFETCH(QString, control);
        QFETCH(int, ownStatus);
        QFETCH(double, money);
        QFETCH(QString, place);
        QFETCH(QStringList, sent);
        QFETCH(bool, rooms);
        QFETCH(QStringList, sounds);
        if (place == "unknown")
            setHalls("[]");
        if (place == "hall")
            SHalls::getInstance()->setState(SHalls::ENTERED);
        // Set to a value other than NO, so that the reset on closing is a change the test can see.
        STables::getInstance()->setState(STables::CREATED);
        const int opponentStatus = ownStatus == WON ? LOST : ownStatus == LOST ? WON : DREW;
        GroupGameResult* result = openResult(own(ownStatus, money), rival(opponentStatus, -money));
        QVERIFY(result);
        // Taken after the pop-up is up, so that the list holds just what closing sends: the
        // acknowledgement first, then the entry to a hall where one is due.
        const int mark = _wire.mark();
        Starts starts;
        runControl(result, control);
        QCOMPARE(starts.played(), sounds);
        QCOMPARE(_wire.sentSince(mark), QStringList{QStringLiteral("notificationReceived [%1]").arg(result->notificationId())} + sent);
        QCOMPARE(SGlobal::getInstance()->state(), int(SGlobal::LOBBY));
        QCOMPARE(STables::getInstance()->state(), int(STables::NO));
        QCOMPARE(social()->lastWallPost().has_value(), false);
        showNext();
        QCOMPARE(queuedClasses(), rooms ? QStringList{"GroupRooms"} : QStringList{});
        if (rooms)
            QVERIFY(qobject_cast<GroupRooms*>(popUps()->selectedItem()));
    }

    // The keys of the view reach the pop-up while it has the keyboard.
    void theKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("posted");
        QTest::addColumn<QStringList>("sounds");
        QTest::newRow("Enter") << int(Qt::Key_Enter) << true << QStringList{"click"};
        QTest::newRow("Return") << int(Qt::Key_Return) << true << QStringList{"click"};
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false << QStringList{"clickCancel"};
    }

    void theKeys()
    {
        QFETCH(int, key);
        QFETCH(bool, posted);
        QFETCH(QStringList, sounds);
        GroupGameResult* result = openResult(own(WON, 100), rival(LOST, -100));
        QVERIFY(result);
        // A key reaches the view only when the window is active and the view has the focus. Both
        // may come some time after the request, so the test waits for each before it presses the
        // key.
        _window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(_window.get()));
        QTRY_VERIFY(viewOf(result)->hasActiveFocus());
        Starts starts;
        QTest::keyClick(_window.get(), Qt::Key(key));
        QCOMPARE(starts.played(), sounds);
        QCOMPARE(SGlobal::getInstance()->state(), int(SGlobal::LOBBY));
        QCOMPARE(social()->lastWallPost().has_value(), posted);
    }

    // A click on an avatar leaves for that player's profile instead of the rooms.
    void theAvatars_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("opponentName");
        QTest::addColumn<QString>("profileOf");
        QTest::newRow("the opponent") << "avatar0" << "Brask" << "Brask";
        QTest::newRow("the player") << "avatar1" << "Brask" << "Corvina";
        // The click still closes the result and enters a hall, but there is no profile to open,
        // and the rooms do not come in its place.
        QTest::newRow("an opponent without a name") << "avatar0" << "" << "";
    }

    void theAvatars()
    {
        QFETCH(QString, control);
        QFETCH(QString, opponentName);
        QFETCH(QString, profileOf);
        Side opponent = rival(LOST);
        opponent.name = opponentName;
        // A guest's record comes named by the dictionary's guest word; a record needs an id to have one.
        opponent.id = opponentName.isEmpty() ? 0 : RIVAL;
        GroupGameResult* result = openResult(own(WON), opponent);
        QVERIFY(result);
        const int mark = _wire.mark();
        Starts starts;
        runControl(result, control);
        QCOMPARE(starts.played(), QStringList{"click"});
        QCOMPARE(_wire.sentSince(mark),
                 (QStringList{QStringLiteral("notificationReceived [%1]").arg(result->notificationId()), "enterHall [1]"}));
        QCOMPARE(SGlobal::getInstance()->state(), int(SGlobal::LOBBY));
        // Carries out the pending deleteLater() calls now, so the profile has to show its user
        // info without leaning on objects deleted that way. The result may be gone from here on,
        // so its notification id is read above and it is not used again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        showNext();
        QCOMPARE(queuedClasses(), profileOf.isEmpty() ? QStringList{} : QStringList{"GroupUserInfo"});
        if (!profileOf.isEmpty()) {
            auto* shown = qobject_cast<GroupUserInfo*>(popUps()->selectedItem());
            QVERIFY(shown && shown->userInfo());
            QCOMPARE(shown->userInfo()->name(), profileOf);
        }
    }

    void theBanner_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("queued");
        QTest::addColumn<QStringList>("hooks");
        const QStringList rooms{"GroupRooms"};
        QTest::newRow("lottery") << int(Banner::LOTTERY) << QStringList{} << QStringList{"showLottery"};
        QTest::newRow("tournament") << int(Banner::TOURNAMENT) << QStringList{"TournamentWindow"} << QStringList{};
        QTest::newRow("single game") << int(Banner::SINGLE_GAME) << QStringList{} << QStringList{};
        QTest::newRow("VIP: the rooms after the shop") << int(Banner::VIP) << QStringList{"GroupShop", "GroupRooms"} << QStringList{};
        QTest::newRow("invite friends") << int(Banner::INVITE_FRIENDS) << rooms << QStringList{};
        QTest::newRow("happy hour") << int(Banner::HAPPY_HOUR) << rooms << QStringList{};
        // Type 0 means that no banner is sent. The banner item is then hidden, but its click still
        // closes the result and leads to the rooms.
        QTest::newRow("no banner") << 0 << rooms << QStringList{};
    }

    void theBanner()
    {
        QFETCH(int, type);
        QFETCH(QStringList, queued);
        QFETCH(QStringList, hooks);
        addHook(profile()->hooks().showLottery);
        // The tournament row gets an active tournament with id 31, and the others run with none.
        setTournament(type == Banner::TOURNAMENT ? 31 : 0);
        if (type != 0)
            selectBanner(type);
        else
            _wire.push(QStringLiteral("setPopups"), QJsonArray{});
        GroupGameResult* result = openResult(own(WON), rival(LOST));
        QVERIFY(result);
        QCOMPARE(SBanners::getInstance()->selectedItem() ? SBanners::getInstance()->selectedItem()->type() : 0, type);
        QCOMPARE(partOf(result, "banner")->isVisible(), type != 0);
        Starts starts;
        runControl(result, QStringLiteral("banner"));
        QCOMPARE(starts.played(), QStringList{"click"});
        QCOMPARE(_hooksCalled, hooks);
        QCOMPARE(SGlobal::getInstance()->state(), int(SGlobal::LOBBY));
        // The queue is filled at once by the click, so it can be compared without waiting for the
        // pause before the next pop-up.
        QCOMPARE(queuedClasses(), queued);
        // init() resets whether the tournament is entered but not the tournament itself, so it is
        // taken away here.
        setTournament(0);
    }

    void theBannerOfTheEvent_data()
    {
        QTest::addColumn<bool>("entered");
        QTest::addColumn<int>("type");
        QTest::newRow("a game") << false << int(Banner::HAPPY_HOUR);
        QTest::newRow("a tournament game") << true << int(Banner::INVITE_FRIENDS);
    }

    // Each event has its one banner; the other event is the one asked for before.
    void theBannerOfTheEvent()
    {
        QFETCH(bool, entered);
        QFETCH(int, type);
        SBanners* banners = SBanners::getInstance();
        _wire.push(QStringLiteral("setPopups"),
                   QJsonArray{QJsonObject{{"type", Banner::HAPPY_HOUR}, {"eventType", Banner::EVENT_GAME_OVER}},
                              QJsonObject{{"type", Banner::INVITE_FRIENDS}, {"eventType", Banner::EVENT_TOURNAMENT_GAME_OVER}}});
        // Selects the banner of the other event on purpose. Without this the right one might
        // already be selected, and the test would prove nothing.
        banners->next(entered ? Banner::EVENT_GAME_OVER : Banner::EVENT_TOURNAMENT_GAME_OVER);
        QVERIFY(banners->selectedItem() && banners->selectedItem()->type() != type);
        STournament::getInstance()->setEntered(entered);
        pushResult(own(WON), rival(LOST));
        // Queueing a result must not touch the selection; the banner is chosen when the pop-up is
        // shown, as the last comparison confirms.
        QVERIFY(banners->selectedItem()->type() != type);
        showHead();
        QCOMPARE(banners->selectedItem()->type(), type);
    }

    // The post empties the queue first; the close then leads to the lobby and the rooms.
    void postThenClose()
    {
        GroupGameResult* result = openResult(own(WON, 100, 14), rival(LOST, -100, 9));
        QVERIFY(result);
        QVERIFY(result->canPost());
        // This dialog waits behind the result and must be gone at the end, which shows that the
        // post really emptied the queue.
        popUps()->dialog({.text = QStringLiteral("queued behind")});
        const int mark = _wire.mark();
        runControl(result, QStringLiteral("post"));
        QVERIFY(social()->lastWallPost().has_value());
        QCOMPARE(_wire.sentSince(mark),
                 (QStringList{QStringLiteral("notificationReceived [%1]").arg(result->notificationId()), "enterHall [1]"}));
        QCOMPARE(SGlobal::getInstance()->state(), int(SGlobal::LOBBY));
        showNext();
        QCOMPARE(queuedClasses(), QStringList{"GroupRooms"});
        QVERIFY(qobject_cast<GroupRooms*>(popUps()->selectedItem()));
    }

    // Enter closes first, queueing the rooms, and the post then empties the queue.
    void enterClosesThenPosts()
    {
        // The same game as in postThenClose(), with the same messages and a wall post as well; the
        // order of closing and posting makes the one difference, in what is left in the queue.
        GroupGameResult* result = openResult(own(WON, 100, 14), rival(LOST, -100, 9));
        QVERIFY(result);
        const int mark = _wire.mark();
        runControl(result, QStringLiteral("enter"));
        QVERIFY(social()->lastWallPost().has_value());
        QCOMPARE(_wire.sentSince(mark),
                 (QStringList{QStringLiteral("notificationReceived [%1]").arg(result->notificationId()), "enterHall [1]"}));
        QCOMPARE(SGlobal::getInstance()->state(), int(SGlobal::LOBBY));
        showNext();
        QCOMPARE(queuedClasses(), QStringList{});
    }

    // A post needs a win, chips and an opponent with a name. The first row has all three, and each
    // later row lacks one of them.
    void whatCanBePosted_data()
    {
        QTest::addColumn<int>("ownStatus");
        QTest::addColumn<double>("money");
        QTest::addColumn<QString>("opponentName");
        QTest::addColumn<bool>("posted");
        QTest::newRow("a win with chips") << WON << 100.0 << "Brask" << true;
        QTest::newRow("a win without chips") << WON << 0.0 << "Brask" << false;
        QTest::newRow("a loss") << LOST << 100.0 << "Brask" << false;
        QTest::newRow("a draw") << DREW << 100.0 << "Brask" << false;
        QTest::newRow("an opponent without a name") << WON << 100.0 << "" << false;
    }

    void whatCanBePosted()
    {
        QFETCH(int, ownStatus);
        QFETCH(double, money);
        QFETCH(QString, opponentName);
        QFETCH(bool, posted);
        Side opponent = rival(ownStatus == WON ? LOST : ownStatus == LOST ? WON : DREW, -money);
        opponent.name = opponentName;
        opponent.id = opponentName.isEmpty() ? 0 : RIVAL;
        GroupGameResult* result = openResult(own(ownStatus, money), opponent);
        QVERIFY(result);
        QCOMPARE(result->canPost(), posted);
        QCOMPARE(partOf(result, "buttonPost")->isVisible(), posted);
        // Called even where the button is hidden, so the pop-up itself has to refuse the post and
        // may not rely on its view.
        result->clickPost();
        QCOMPARE(social()->lastWallPost().has_value(), posted);
    }

    void theWallPost_data()
    {
        QTest::addColumn<QString>("messageText");
        QTest::addColumn<QString>("descriptionText");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("loserPoints");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("sameInTheGivenOrder");
        // An empty text means that the test leaves the dictionary's own text in place.
        const QString byDefault;
        QTest::newRow("the default texts") << byDefault << byDefault << 14 << 9 << "Я победил Brask и выиграл 250 фишек!"
                                           << "You got 14 очков! Play Tidewarden and get the best score!" << true;
        // Without points the sentence about them is dropped from the description, rather than
        // telling of zero points.
        QTest::newRow("the default texts, no points") << byDefault << byDefault << 0 << 9 << "Я победил Brask и выиграл 250 фишек!"
                                                      << "Play Tidewarden and get the best score!" << true;
        QTest::newRow("every placeholder in the given order")
            << "_name _num _chips _gameName _numPoints _points _numLoserPoints _loserPoints"
            << "_numPoints _points _numLoserPoints _loserPoints _gameName" << 21 << 3
            << "Brask 250 фишек Tidewarden 21 очко 3 очка" << "21 очко 3 очка Tidewarden" << true;
        // The points before the chips: the chips' "_num" must not take the start of "_numPoints".
        QTest::newRow("the points named first")
            << "With _numPoints _points against _numLoserPoints _loserPoints I beat _name for _num _chips in _gameName"
            << byDefault << 21 << 3 << "With 21 очко against 3 очка I beat Brask for 250 фишек in Tidewarden"
            << "You got 21 очко! Play Tidewarden and get the best score!" << false;
        // Only the first occurrence of a placeholder is replaced: the second "_name" and the
        // second "_num" stay in the text as they are.
        QTest::newRow("each placeholder once") << "_name, _name: _num and _num _chips" << "_gameName _gameName" << 5 << 1
                                               << "Brask, _name: 250 and _num фишек" << "Tidewarden _gameName" << true;
    }

    void theWallPost()
    {
        QFETCH(QString, messageText);
        QFETCH(QString, descriptionText);
        QFETCH(int, points);
        QFETCH(int, loserPoints);
        QFETCH(QString, message);
        QFETCH(QString, description);
        QFETCH(bool, sameInTheGivenOrder);
        SLocals* locals = SLocals::getInstance();
        // Kept to be put back at the end, because the dictionary is shared with the rows and tests
        // that follow.
        const QString defaultMessage = locals->text(QStringLiteral("socialPostWinGame"));
        const QString defaultDescription = locals->text(QStringLiteral("wallPostDescriptionWinGame"));
        if (!messageText.isEmpty())
            locals->setText(QStringLiteral("socialPostWinGame"), messageText);
        if (!descriptionText.isEmpty())
            locals->setText(QStringLiteral("wallPostDescriptionWinGame"), descriptionText);
        GroupGameResult* result = openResult(own(WON, 250, points), rival(LOST, -250, loserPoints));
        QVERIFY(result);
        result->clickPost();
        QVERIFY(social()->lastWallPost().has_value());
        const SocUnavailable::WallPost post = *social()->lastWallPost();
        QCOMPARE(post.message, message);
        QCOMPARE(post.description, description);
        QCOMPARE(post.image, profile()->postIconWinGame());
        QCOMPARE(post.confirmMessage, text("socialPostConfirm"));
        QCOMPARE(post.link, profile()->appURL());
        QCOMPARE(post.name, QStringLiteral("Tidewarden"));
        // Replacing in the order the placeholders are listed gives the same but where "_num"
        // comes upon "_numPoints" first.
        const QString inTheGivenOrder = SLocals::replacePlaceholders(
            locals->text(QStringLiteral("socialPostWinGame")),
            {{"_name", "Brask"}, {"_num", "250"}, {"_chips", locals->suffix("chip", 250)}, {"_gameName", "Tidewarden"},
             {"_numPoints", QString::number(points)}, {"_points", locals->suffix("point", points)},
             {"_numLoserPoints", QString::number(loserPoints)}, {"_loserPoints", locals->suffix("point", loserPoints)}});
        // With the points named first, the listed order replaces "_num" inside "_numPoints" and
        // gives "With 250Points", and the "_num" meant for the chips stays unreplaced. The post
        // must not do that, so the two texts differ in that row and agree in the others.
        QCOMPARE(inTheGivenOrder == message, sameInTheGivenOrder);
        // Put back only now, since the comparison above reads the changed text from the
        // dictionary.
        locals->setText(QStringLiteral("socialPostWinGame"), defaultMessage);
        locals->setText(QStringLiteral("wallPostDescriptionWinGame"), defaultDescription);
    }

    // Centred, then lowered on a phone by 16 design units at the pop-ups' scale, after every
    // centring.
    void thePlaceOnAPhone()
    {
        // The extra 16 units are for phones, so the positions below hold only if the profile says
        // it is one.
        QVERIFY(profile()->isMobile());
        GroupGameResult* result = openResult(own(WON), rival(LOST));
        QVERIFY(result);
        const double scale = SGlobal::getInstance()->scale();
        QCOMPARE(result->scaleY(), scale);
        QCOMPARE(result->height(), GroupGameResult::DESIGN_HEIGHT);
        QCOMPARE(result->y(), 640 / 2 - result->height() / 2 * scale + 16 * scale);
        result->setHeight(300);
        // The new height centres the pop-up again, and the shift has to be added once more,
        // neither lost nor doubled. At a scale of 1 this gives 320 - 150 + 16 = 186.
        QCOMPARE(result->y(), 640 / 2 - 300 / 2 * scale + 16 * scale);
    }

    // The extra pop-up goes ahead of the result under two conditions: the player is in a game, and
    // the result is of that game. The last two rows each break one of them.
    void aPopUpBeforeTheResult_data()
    {
        QTest::addColumn<bool>("inGame");
        QTest::addColumn<bool>("currentGame");
        QTest::addColumn<QStringList>("queued");
        QTest::newRow("the current game") << true << true << QStringList{"GroupPopUp", "GroupGameResult"};
        QTest::newRow("another game") << true << false << QStringList{"GroupGameResult"};
        QTest::newRow("in the lobby") << false << true << QStringList{"GroupGameResult"};
    }

    void aPopUpBeforeTheResult()
    {
        QFETCH(bool, inGame);
        QFETCH(bool, currentGame);
        QFETCH(QStringList, queued);
        // The cast gives the lambda the return type QObject*, which is what the hook's callers get
        // to see.
        addHook(profile()->hooks().popUpBeforeGameResult, [] { return static_cast<QObject*>(new GroupPopUp()); });
        if (!inGame)
            SGlobal::getInstance()->setState(SGlobal::LOBBY);
        pushResult(own(WON), rival(LOST), currentGame ? GAME_ID : GAME_ID + 1);
        QCOMPARE(queuedClasses(), queued);
    }

    void theScoreGoesToTheHostPage()
    {
        HostPage page;
        // The lambda returns the address of a local object, so the hook may not stay set after the
        // test; cleanup() clears it.
        addHook(profile()->hooks().quillan, [&page] { return static_cast<QObject*>(&page); });
        pushResult(own(LOST, -100, 17), rival(WON, 100, 20));
        // The player's own 17 points are submitted, not the opponent's 20, and exactly once. It
        // happens on a loss too and as soon as the message arrives, as nothing here shows the
        // pop-up.
        QCOMPARE(page.scoreBoard->submitted, QList<int>{17});
    }
};

// Supplies main(), which runs the private slots above, with init() and cleanup() around each data
// row. The moc output is included below because classes with Q_OBJECT are defined in this source
// and not in a header.
QTEST_MAIN(TestGameResult)
#include "tst_gameresult.moc"

/*
 * Puts the tops panel and the duel chat of a signed-in client through their states in the real
 * window and hands each one to saveScreenshot. A fake server pushes the tops, the tournament and
 * the chat messages, while slides are moved on by advancing Clock instead of waiting. The test
 * slots share one client and one panel, and Qt Test runs them in the order they are declared, so
 * each starts from the position, tab and scroll left by the one before. The duel stands last,
 * since nothing here ends it once it is restored.
 */
#include "ClientSync.h"
#include "FakeServer.h"
#include "LobbyWire.h"
#include "ScreenClient.h"
#include "Screenshots.h"
#include "TimeScale.h"

#include "SocState.h"
#include "TidewardenProfile.h"
#include "components/chat/GroupChat.h"
#include "components/chat/GroupSmiles.h"
#include "components/StripPager.h"
#include "components/popups/SPopUps.h"
#include "components/tops/GroupTops.h"
#include "connections/servers/STops.h"
#include "connections/servers/Top.h"
#include "game/SChat.h"
#include "game/SGame.h"
#include "global/SGlobal.h"
#include "platform/Clock.h"
#include "sockets/SSocketHTTP.h"
#include "tidewarden.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace {
constexpr double SELF = 1234567;
constexpr double RIVAL = 77001;
constexpr int TOURNAMENT_ID = 7;

QJsonObject row(double id, const QString& name, int money, int place, bool online, bool vip)
{
    return {{"id", id}, {"name", name}, {"avatarUrl", ""}, {"socialId", ""}, {"money", money},
            {"place", place}, {"online", online}, {"vip", vip}};
}

QJsonObject player(double id, const QString& name)
{
    return {{"id", id}, {"name", name}, {"avatarUrl", ""}, {"socialId", ""}};
}

// Searches depth first and returns the first match, the root itself included, or nullptr when no
// item bears the name. It follows childItems, the visual tree, so an item is found even if its
// QObject parent lies elsewhere.
QQuickItem* itemNamed(QQuickItem* root, const QString& name)
{
    if (root->objectName() == name)
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = itemNamed(child, name))
            return found;
    }
    return nullptr;
}

GroupTops* panel()
{
    return tidewarden::getInstance()->groupMain()->groupTops();
}
}

// The tops panel in the client's real window: lowered in the lobby, raised on each of its tabs,
// half-way while it slides, and in a duel with the chat above it. With TW_SCREENSHOTS set to a
// folder, each is saved there as tops-<scene>.png and chat-<scene>.png (run under Xvfb with
// QT_QPA_PLATFORM=xcb to see the real window).
class TestTopsScreens : public QObject
{
    Q_OBJECT

    FakeServer _server;
    // The profile gets a pointer to this object, so it has to outlive the client's use of it; as a
    // member it lasts through all the slots.
    FakeSocialNetwork _social;

    void save(const QString& name) { QVERIFY(saveScreenshot(tidewarden::getInstance()->window(), name)); }
    void push(const QString& method, const QJsonValue& params) { QVERIFY(pushAndSync(_server, method, params)); }
    QQuickItem* panelView() const
    {
        return itemNamed(tidewarden::getInstance()->window()->contentItem(), QStringLiteral("groupTops"));
    }
    // Starts the slide with a pointer move and finishes it by advancing the clock a full
    // SLIDE_TOPS_MS; a shorter step would leave y between the two stops. A failed check returns
    // from this helper only: Qt Test records the failure, but the calling test goes on.
    void raise()
    {
        panel()->onPointerMove();
        Clock::get()->advance(tidewarden::SLIDE_TOPS_MS);
        QCOMPARE(panel()->y(), GroupTops::Y_RAISED);
    }
    void chooseTab(int topId)
    {
        // The panel selects by position in acTops, not by id, so the top is looked up first and
        // its index passed on.
        panel()->onChangeListTops(STops::getInstance()->acTops()->indexOf(STops::getInstance()->getTop(topId)));
        QCOMPARE(STops::getInstance()->selectedTop()->id(), topId);
    }

    // A duel in progress, restored at the sign-in.
    void restoreADuel()
    {
        // Counted before the new sign-in, because the client has already signed in once at
        // start-up. Waiting for the count to grow makes sure that last() below is the new request
        // and not the old one.
        const qsizetype sent = _server.receivedMessages(QStringLiteral("auth")).size();
        SSocketHTTP::getInstance()->auth();
        QTRY_VERIFY(_server.receivedMessages(QStringLiteral("auth")).size() > sent);
        const QJsonObject game{{"id", 31}, {"bet", 500}, {"prize", 0}, {"winPoints", 0}, {"history", QJsonArray{}},
                               {"turnTimeout", 30000},
                               {"players", QJsonArray{player(SELF, "Corvina"), player(RIVAL, "Brask")}},
                               {"state", QJsonObject{{"currentPlayer", SELF}, {"timer", 20000}}}};
        // The answer has to carry the id of the request it belongs to. The game object inside it
        // is what brings the client into the GAME state, here with SELF to move.
        _server.answer(_server.receivedMessages(QStringLiteral("auth")).last().value("id").toInt(),
                       QJsonObject{{"userId", SELF}, {"authToken", "t0k"}, {"game", game}});
        QTRY_COMPARE(SGlobal::getInstance()->state(), int(SGlobal::GAME));
        QTRY_VERIFY(SChat::getInstance()->visible());
    }

private slots:
    void initTestCase()
    {
        _social.setState(SocState::INITIALIZED);
        _social.setInvitableFriends({QStringLiteral("Olwen"), QStringLiteral("Tarik")});
        FakeSocialNetwork* social = &_social;
        TidewardenProfile::getInstance()->setSocClass([social] { return static_cast<ISoc*>(social); });
        startSignedInClient(_server, QSize(960, 640), SELF);
        _social.announceInvitableFriends();
        push(QStringLiteral("setTournaments"),
             QJsonArray{QJsonObject{{"id", TOURNAMENT_ID}, {"name", R"({"en_US":"Harbour Cup","ru_RU":"Кубок гавани"})"},
                                    {"fee", 500}, {"startMoney", 500}, {"rejoinFeeRise", 0.5}, {"beginTime", 0},
                                    {"endTime", 0}, {"prizes", QJsonArray{}}, {"isActive", true}}});
        // The first element of the list is the id of the top, and the rows follow it.
        push(QStringLiteral("setTop"),
             QJsonArray{STops::FRIENDS_TOP_ID, row(SELF, "Corvina", 12400, 1, true, true), row(501, "Maren", 8800, 2, true, false),
                        row(502, "Hollis", 5150, 3, false, true), row(503, "Ines", 900, 4, false, false)});
        QJsonArray tournament{TOURNAMENT_ID};
        const QStringList names{"Brask", "Odile", "Pike", "Sunniva", "Teodor", "Ulla", "Vance", "Wren", "Yorick", "Zora"};
        // Ids run from 601 to 610, and money falls from 3690 at place 1 to 900 at place 10. Places
        // 3, 6 and 9 are offline and place 2 alone is a vip, so one picture shows the different
        // kinds of row.
        for (int place = 1; place <= names.size(); ++place)
            tournament.append(row(600 + place, names.at(place - 1), 4000 - 310 * place, place, place % 3 != 0, place == 2));
        push(QStringLiteral("setTop"), tournament);
        QCOMPARE(STops::getInstance()->acTops()->count(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(tidewarden::getInstance()->screensReady(), TimeScale::ms(10000));
        QVERIFY(panelView());
    }

    void theLoweredPanelShowsItsTabs()
    {
        QCOMPARE(panel()->y(), GroupTops::Y_LOWERED);
        QVERIFY(panelView()->isVisible());
        save(QStringLiteral("tops-lowered"));
    }

    void theFriendsTab()
    {
        chooseTab(STops::FRIENDS_TOP_ID);
        raise();
        save(QStringLiteral("tops-friends"));
    }

    void theTournamentTabPagedToItsEnd()
    {
        chooseTab(TOURNAMENT_ID);
        raise();
        save(QStringLiteral("tops-tournament"));
        panel()->onClickButtonRight();
        Clock::get()->advance(StripPager::PAGE_MS);
        QCOMPARE(panel()->scrollX(), 574.0);
        save(QStringLiteral("tops-tournament-page2"));
        panel()->onClickButtonLeft();
        Clock::get()->advance(1000);
    }

    void slidingInAndOut()
    {
        tidewarden::getInstance()->hideTops();
        Clock::get()->advance(tidewarden::SLIDE_TOPS_MS);
        panel()->onPointerMove();
        Clock::get()->advance(tidewarden::SLIDE_TOPS_MS / 2);
        // Y_RAISED is the smaller value, as y grows downwards. Lying strictly between the two
        // shows that the panel was caught in mid-slide.
        QVERIFY(panel()->y() < GroupTops::Y_LOWERED && panel()->y() > GroupTops::Y_RAISED);
        save(QStringLiteral("tops-sliding-in"));
        Clock::get()->advance(tidewarden::SLIDE_TOPS_MS / 2);
        panel()->onClickButtonClose();
        Clock::get()->advance(tidewarden::SLIDE_TOPS_MS / 2);
        save(QStringLiteral("tops-sliding-out"));
        Clock::get()->advance(tidewarden::AUTO_HIDE_TOPS_MS);
    }

    void theChatOfADuel()
    {
        restoreADuel();
        Clock::get()->advance(1000);
        push(QStringLiteral("imReceived"), QJsonArray{RIVAL, "Good luck, captain!"});
        GroupChat* chat = panel()->groupChat();
        chat->textInput()->edit(QStringLiteral("You too. Mind the <b>reefs</b>"));
        chat->clickSend();
        QTRY_VERIFY(!_server.receivedMessages(QStringLiteral("sendIM")).isEmpty());
        _server.answer(_server.receivedMessages(QStringLiteral("sendIM")).last().value("id").toInt(), true);
        push(QStringLiteral("imReceived"), QJsonArray{RIVAL, ":D"});
        push(QStringLiteral("giftReceived"), QJsonArray{4100, 0, RIVAL, "Brask", "", 0, 0, R"({"en_US":"Shell"})",
                                                         _server.httpBase() + "/tidewarden/images/gifts/shell.png", 0});
        // Two messages from the rival, the player's own answer and the gift make four entries.
        QTRY_COMPARE(SChat::getInstance()->acChat()->count(), 4);
        // Clears the pop-ups so that none lies over the chat in the pictures that follow.
        SPopUps::getInstance()->removeAll();
        Clock::get()->advance(1000);
        chat->textInput()->edit(QStringLiteral("Ready when you are"));
        save(QStringLiteral("chat"));
        chat->groupSmiles()->pointerOverOpener();
        Clock::get()->advance(100);
        save(QStringLiteral("chat-smileys"));
        chat->groupSmiles()->hide();
        chat->toggleDisable(true);
        Clock::get()->advance(100);
        save(QStringLiteral("chat-off"));
        chat->toggleDisable(false);
        raise();
        save(QStringLiteral("chat-panel-raised"));
    }
};

QTEST_MAIN(TestTopsScreens)
#include "tst_topsscreens.moc"

/*
 * Drives the lobby screen, its menu and its backdrops through server messages, clicks and profile
 * hooks, and reads the result from item properties and the queues of the pop-ups. LobbyWire plays
 * the server: tests push messages or answer calls through it and look at what the client sent.
 * Time stands under the tests' control, as tweens move when Clock is advanced, so opacities and
 * positions can be checked at exact milliseconds. Lobby, player, profile and registry are shared
 * by all tests; init() brings back the balance, the halls and the resting labels, while tests that
 * change profile hooks restore them themselves. The last test closes the connection and has to
 * stay last.
 */
#include "LobbyWire.h"

#include "components/CC.h"
#include "components/filters/BlurFilter.h"
#include "components/lobby/GLobbyMenuBg.h"
#include "components/lobby/GroupLobbyBg.h"
#include "components/lobby/GroupLobbyMenu.h"
#include "components/lobby/rooms/GroupRooms.h"
#include "components/popups/GroupPopUp.h"
#include "components/popups/SPopUps.h"
#include "components/shop/GroupShop.h"
#include "components/shop/SProducts.h"
#include "components/userinfo/GroupUserInfo.h"
#include "global/SGlobal.h"
#include "lobby/GroupLobby.h"
#include "lobby/SHalls.h"
#include "lobby/SLobby.h"
#include "platform/Clock.h"
#include "platform/Mouse.h"
#include "platform/Tweens.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/MovieClip.h"
#include "popupsSmall/GroupPopUpSmall.h"
#include "popupsSmall/SPopUpsSmall2.h"
#include "sockets/SSocketHTTP.h"
#include "sounds/SSounds.h"
#include "TidewardenProfile.h"
#include "tidewarden.h"
#include "tournament/STournament.h"
#include "userinfo/UserInfoGorm.h"

#include <QJsonDocument>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>
#include <memory>

namespace {
// Text that does not parse gives an empty array and no error, which a test would take for "no
// halls".
QJsonArray json(const char* text)
{
    return QJsonDocument::fromJson(text).array();
}

// The lowest bet is 100.
const char* const TWO_HALLS = R"([{"id": 3, "bet": 500}, {"id": 1, "bet": 100}])";
// The last of eleven pulses of the shop links: at its low point, then back.
constexpr int LAST_LOW_MS = 4400;
// The pulses come every 400 ms with the low point first: the eleventh is low at 11 x 400 = 4400 ms
// and back 200 ms later. The Play button's sixth pulse fits the same rhythm with 2400 and 2600 ms.
constexpr int LAST_BACK_MS = 4600;
// The opacity at the low point of a pulse; at rest it is 1.
constexpr double LOW = 0.2;

// The one shared record of the player, so a balance set in a test stays until init() sets it
// again.
UserInfoGorm* player()
{
    return SLobby::getInstance()->userInfo();
}

// Keeps the table's order, which the smiley test compares too.
QStringList smileTexts()
{
    QStringList texts;
    for (const CC::Smile& smile : CC::acSmiles)
        texts << smile.text;
    return texts;
}

// Looks for the exact text and gives an empty string when the table does not have it.
QString smileIconOf(const QString& text)
{
    for (const CC::Smile& smile : CC::acSmiles) {
        if (smile.text == text)
            return smile.icon;
    }
    return {};
}

// A picture's class: its library name, or the name of the QML type that a picture declares.
QString pictureName(const QQuickItem* picture)
{
    if (!picture)
        return {};
    // A MovieClip without a class name falls through to the type name below, just like an item
    // that is no MovieClip.
    if (const auto* clip = qobject_cast<const MovieClip*>(picture); clip && !clip->className().isEmpty())
        return clip->className();
    // QML types declared in files carry a suffix with a running number, for example
    // ArtSvg_QMLTYPE_12. Cutting at the suffix leaves "ArtSvg"; a plain C++ class name has no such
    // part and stays whole.
    return QString::fromUtf8(picture->metaObject()->className()).section(QStringLiteral("_QMLTYPE"), 0, 0);
}

// Lists the queue in order and with repeats, so that two shops opened one after the other appear
// as two entries.
QStringList queuedClasses()
{
    QStringList names;
    for (QObject* popUp : SPopUps::getInstance()->queued())
        names << QString::fromUtf8(popUp->metaObject()->className());
    return names;
}
}

// The lobby screen: the registry it fills, the music, the low-money attention rule, its shown
// and hidden reactions and its controls; its menu with the sizing by the profile's hooks; and
// both backdrops with the profile's pictures and the logo's drop.
class TestLobby : public QObject
{
    Q_OBJECT

private:
    LobbyWire _wire;
    // The state of each slot before GroupLobby was built. It has to be recorded in initTestCase(),
    // because by the time a test runs the lobby has filled the slots.
    QList<bool> _slotsBeforeTheLobby;
    GroupLobby* _lobby = nullptr;
    QQmlEngine* _engine = nullptr;
    std::unique_ptr<QQuickWindow> _window;
    // Bare items take the place of the two shop links: the lobby only has to animate their
    // opacity, and the tests only read it.
    QQuickItem* _labelShop = nullptr;
    QQuickItem* _labelChips = nullptr;

    // Builds a QML item from a snippet and hands it to the caller, who owns it. The result is null
    // when the QML has an error or its root is not a T. Items made this way die at the end of the
    // test, so the lobby must not keep pointers to them.
    template <class T>
    std::unique_ptr<T> create(const QByteArray& qml)
    {
        QQmlComponent component(_engine);
        component.setData("import QtQuick\nimport Tidewarden\n" + qml, QUrl());
        std::unique_ptr<T> item(qobject_cast<T*>(component.create()));
        if (!item)
            qWarning() << component.errorString();
        return item;
    }

    // Puts the item on the stage: into a window's scene.
    void addToStage(QQuickItem* item) { item->setParentItem(_window->contentItem()); }

    // Runs the clock past the end of a full series of pulses, which also finishes one that an
    // earlier test started a moment ago. Afterwards no tween may be left, since linksStill() would
    // take an old one for a new pulse.
    void settleLabels()
    {
        Clock::get()->advance(LAST_BACK_MS);
        QVERIFY(!Tweens::hasTweens(_labelShop) && !Tweens::hasTweens(_labelChips));
        QCOMPARE(_labelShop->opacity(), 1.0);
    }

    // Whether both shop links pulse eleven times from now.
    bool linksPulseEleven()
    {
        // The times count from the trigger, so this must be called straight after it, with the
        // labels at rest. A shorter series would be back at full opacity by 4400 ms and fail the
        // first check. The low value is the result of a calculation and is compared loosely, the
        // end value exactly. The clock ends up 4600 ms further on.
        Clock::get()->advance(LAST_LOW_MS);
        const bool low = qFuzzyCompare(_labelShop->opacity(), LOW) && qFuzzyCompare(_labelChips->opacity(), LOW);
        Clock::get()->advance(LAST_BACK_MS - LAST_LOW_MS);
        return low && _labelShop->opacity() == 1.0 && _labelChips->opacity() == 1.0;
    }

    // Looks for tweens without moving the clock, so a pulse that has been started but not yet
    // drawn counts as well.
    bool linksStill() { return !Tweens::hasTweens(_labelShop) && !Tweens::hasTweens(_labelChips); }

    // Gives the first count menu entries a function that does nothing and clears the rest; 0
    // clears them all. The menu only looks at whether a hook is set. The hooks belong to the
    // shared profile, so a test ends its use with setProfileHooks(0).
    void setProfileHooks(int count)
    {
        const QList<ProfileHook<void()>*> hooks = TidewardenProfile::getInstance()->hooks().menuEntries();
        for (int i = 0; i < hooks.size(); ++i) {
            if (i < count)
                hooks.at(i)->set([] {});
            else
                hooks.at(i)->clear();
        }
    }

private slots:
    void initTestCase()
    {
        // Must come before the lobby is made, which fills these slots.
        for (CCSlot* slot : CC::allSlots())
            _slotsBeforeTheLobby << bool(*slot);
        _engine = new QQmlEngine(this);
        _engine->addImportPath(QStringLiteral("qrc:/"));
        ArtLibrary::getInstance()->setEngine(_engine);
        _window = std::make_unique<QQuickWindow>();
        // As in the start-up: the lobby screen is built before the services are called up.
        _lobby = new GroupLobby(this);
        _wire.start();
        // The window's content item owns both labels and puts them into its scene.
        _labelShop = new QQuickItem(_window->contentItem());
        _labelChips = new QQuickItem(_window->contentItem());
        _lobby->setLabelShop(_labelShop);
        _lobby->setLabelChips(_labelChips);
    }

    // Qt Test calls this before each test and also before each data row. It takes the player out
    // of any tournament and sets 1000 chips against a lowest bet of 100, far from the low-money
    // limit. Settling comes last, so that it also covers pulses that these very steps might start.
    void init()
    {
        _wire.emptyPopUps();
        STournament::getInstance()->setEntered(false);
        player()->setMoney(1000);
        _wire.push(QStringLiteral("setHalls"), json(TWO_HALLS));
        settleLabels();
    }

    void everySlotIsEmptyBeforeTheLobby()
    {
        QCOMPARE(_slotsBeforeTheLobby, QList<bool>(CC::allSlots().size(), false));
    }

    // Each row pairs a slot with the class it must make. The pictures are checked by their name in
    // the art library, the groups by their C++ class.
    void theRegistryHoldsTheClassesOfTheClient_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("made");
        QTest::newRow("GroupRooms") << "GroupRooms" << "GroupRooms";
        QTest::newRow("GroupShop") << "GroupShop" << "GroupShop";
        QTest::newRow("GroupPopUpSmall") << "GroupPopUpSmall" << "GroupPopUpSmall";
        QTest::newRow("GroupPopUp") << "GroupPopUp" << "GroupPopUp";
        QTest::newRow("GroupUserInfo") << "GroupUserInfo" << "GroupUserInfo";
        QTest::newRow("GroupGameResult") << "GroupGameResult" << "GroupGameResult";
        for (const char* popUp : {"GroupTournament", "GroupTournamentWin", "GroupTournamentFinished", "GroupBecomeLeader",
                                  "GroupNotLeader"})
            QTest::newRow(popUp) << popUp << popUp;
        QTest::newRow("GInviteFriends") << "GInviteFriends" << "GInviteFriends";
        QTest::newRow("GPopUpLoginToFB") << "GPopUpLoginToFB" << "GPopUpLoginToFB";
        for (const char* picture : {"MCIconVIP", "McIconError", "MCIconMoney", "MCChipIcon", "MCVipBigger", "MCQuestNew",
                                    "MCQuestEnd", "check"})
            QTest::newRow(picture) << picture << picture;
    }

    void theRegistryHoldsTheClassesOfTheClient()
    {
        QFETCH(QString, slot);
        QFETCH(QString, made);
        // The names stand in the order of CC::allSlots(), because a name's position picks the
        // slot: "GroupPopUp" is at 6 and so selects slot 6. Seven names, such as "GroupQuests",
        // have no data row and are there to keep the positions right. A new slot needs its name at
        // the same place here; the size check catches a forgotten one.
        const QStringList names{"GroupRooms", "GroupShop", "GroupPopUpSmall", "GroupHaveVisitBonus", "GroupVisitBonus",
                                "GroupTournament", "GroupPopUp", "MCIconVIP", "McIconError", "MCIconMoney",
                                "GroupGiftPurchased", "GroupGiftReceived", "GroupDuelRefuse", "GroupDuelRequest",
                                "GroupUserInfo", "GroupQuests", "MCChipIcon", "MCVipBigger", "GroupBecomeLeader",
                                "GroupNotLeader", "MCQuestNew", "MCQuestEnd", "check", "GroupTournamentFinished",
                                "GroupTournamentWin", "GroupGameResult", "GInviteFriends", "GPopUpLoginToFB"};
        QCOMPARE(names.size(), CC::allSlots().size());
        CCSlot* registered = CC::allSlots().at(names.indexOf(slot));
        QVERIFY(*registered);
        QObject* instance = registered->create();
        QVERIFY(instance);
        // The deletion waits for the event loop, so the instance can still be used below, and it
        // is cleaned up even if one of the checks ends the test early.
        instance->deleteLater();
        QVERIFY(registered->isInstance(instance));
        auto* picture = qobject_cast<MovieClip*>(instance);
        // All pictures share the C++ class MovieClip and differ only in their library name, so
        // that name is compared for them.
        QCOMPARE(picture ? picture->className() : QString::fromUtf8(instance->metaObject()->className()), made);
    }

    void theSmileyTable()
    {
        QCOMPARE(smileTexts(), (QStringList{"(angry)", "(beer)", "(coffee)", "(confised)", "8-)", ";(", "(devil)", ":D",
                                            "(inlove)", ":(", ":$", ":)", ":/", ":p", ":|", ";)"}));
        QCOMPARE(smileIconOf("8-)"), QStringLiteral("MCSmileCool"));
        QCOMPARE(smileIconOf("(inlove)"), QStringLiteral("MCSmileLove"));
        // The lookup knows no variants: ":)" is in the table, ":-)" is not.
        QCOMPARE(smileIconOf(":-)"), QString());
        for (const CC::Smile& smile : CC::acSmiles)
            QVERIFY2(ArtLibrary::getInstance()->has(smile.icon), qPrintable(smile.icon));
    }

    void eachFillingMakesANewSmileyList()
    {
        // QList shares its data between copies, so this copy points to the same memory as the
        // table. Had InitCC() left the table alone, the pointers would still be equal below. The
        // copy also keeps the old block alive, so the new list cannot land on the same address by
        // chance.
        const QList<CC::Smile> before = CC::acSmiles;
        GroupLobby::InitCC();
        QCOMPARE(CC::acSmiles, before);
        QVERIFY(CC::acSmiles.constData() != before.constData());
    }

    void theLobbyMusicFollowsTheGlobalState()
    {
        const QString url = TidewardenProfile::getInstance()->lobbyMusicURL();
        SSounds* sounds = SSounds::getInstance();
        SGlobal::getInstance()->setState(SGlobal::LOBBY);
        QVERIFY(sounds->activePlayer());
        QCOMPARE(sounds->activePlayer()->url(), url);
        QVERIFY(sounds->activePlayer()->isPlaying());
        // Leaving the lobby ends the active player, but the player for the address can still be
        // looked up and plays again on the return. The test ends in the LOBBY state, with the
        // lobby visible for the tests after it.
        SGlobal::getInstance()->setState(SGlobal::GAME);
        QVERIFY(!sounds->activePlayer());
        QVERIFY(!sounds->playerFor(url)->isPlaying());
        QVERIFY(!_lobby->visible());
        SGlobal::getInstance()->setState(SGlobal::LOBBY);
        QVERIFY(sounds->playerFor(url)->isPlaying());
        QVERIFY(_lobby->visible());
    }

    void theLowMoneyRule_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("money");
        QTest::addColumn<bool>("halls");
        QTest::addColumn<bool>("tournament");
        QTest::addColumn<bool>("pulse");
        // The limit is strict: 100 chips still pay the lowest bet of 100, 99 do not.
        QTest::newRow("at the lowest bet") << 1000 << 100 << true << false << false;
        QTest::newRow("one chip below") << 1000 << 99 << true << false << true;
        QTest::newRow("rising to the lowest bet") << 50 << 100 << true << false << false;
        // Only the new balance counts and not its direction: going up from 50 to 60 still leaves
        // the player short, while 50 to 100 is enough.
        QTest::newRow("still below") << 50 << 60 << true << false << true;
        // Without halls there is no lowest bet to compare with, so even 10 chips start nothing.
        QTest::newRow("no halls known") << 1000 << 10 << false << false << false;
        QTest::newRow("in a tournament") << 1000 << 10 << true << true << false;
    }

    void theLowMoneyRule()
    {
        QFETCH(int, before);
        QFETCH(int, money);
        QFETCH(bool, halls);
        QFETCH(bool, tournament);
        QFETCH(bool, pulse);
        // Only sets the starting balance. The pulse that the row expects has to come from the
        // updateMoney message below.
        player()->setMoney(before);
        // init() has already pushed two halls; an empty list replaces them.
        if (!halls)
            _wire.push(QStringLiteral("setHalls"), QJsonArray());
        STournament::getInstance()->setEntered(tournament);
        // The test reads the balance as the account state has just set it.
        _wire.push(QStringLiteral("updateMoney"), QJsonArray{QJsonObject{{"money", money}, {"entry_count", 1}}});
        // Makes sure that the message reached the account, or a row without a pulse would pass for
        // the wrong reason.
        QCOMPARE(player()->money(), money);
        if (pulse)
            QVERIFY(linksPulseEleven());
        else
            QVERIFY(linksStill());
    }

    void aTournamentPurseRunsTheTestOnTheBalance()
    {
        // The message carries an id and 5000 chips, far above the lowest bet, while the player's
        // own balance is 40. The links pulse, so it is the 40 that was compared and not the purse.
        player()->setMoney(40);
        _wire.push(QStringLiteral("updateMoney"), QJsonArray{QJsonObject{{"id", 77}, {"money", 5000}, {"entry_count", 1}}});
        QVERIFY(linksPulseEleven());
    }

    // Only code 201 starts the pulses, for creating as for joining. The balance is 1000 here, so
    // the low-money rule cannot be what starts them.
    void missingChipsForATable_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("pulse");
        QTest::newRow("create, 201") << "createTable" << 201 << true;
        QTest::newRow("join, 201") << "joinTable" << 201 << true;
        QTest::newRow("join, 401") << "joinTable" << 401 << false;
        QTest::newRow("create, 500") << "createTable" << 500 << false;
    }

    void missingChipsForATable()
    {
        QFETCH(QString, method);
        QFETCH(int, code);
        QFETCH(bool, pulse);
        // The call has to be made first, so that the error arrives as the answer to a request of
        // this client.
        SSocketHTTP::getInstance()->call(method, QJsonArray());
        _wire.answerError(method, code);
        if (pulse)
            QVERIFY(linksPulseEleven());
        else
            QVERIFY(linksStill());
        _wire.emptyPopUps();
    }

    void showingAndHidingTheLobby_data()
    {
        QTest::addColumn<bool>("halls");
        QTest::addColumn<bool>("playPulses");
        QTest::newRow("halls known") << true << true;
        QTest::newRow("no halls") << false << false;
    }

    void showingAndHidingTheLobby()
    {
        QFETCH(bool, halls);
        QFETCH(bool, playPulses);
        // The Play button is a bare item, as the test reads nothing but its opacity.
        auto menu = create<GroupLobbyMenu>("GroupLobbyMenuBase { buttonPlay: Item {} }");
        auto backdrop = create<GroupLobbyBg>("GroupLobbyBgBase { width: 730; height: 537 }");
        _lobby->setGroupMenu(menu.get());
        _lobby->setGLobbyBg(backdrop.get());
        if (!halls)
            _wire.push(QStringLiteral("setHalls"), QJsonArray());
        QQuickItem* holder = backdrop->logoHolder();
        QVERIFY(holder);
        QQuickItem* play = menu->buttonPlay();
        // Hiding comes before showing, so the loop ends with the lobby on view, and the logo and
        // the Play button have just been started by setVisible(true).
        for (const bool visible : {false, true}) {
            SPopUpsSmall2::getInstance()->push(new GroupPopUpSmall());
            // A small pop-up is shown only after a delay; once that has passed the length is 1,
            // and its fall to 0 can be put down to setVisible().
            Clock::get()->advance(SPopUpsSmall2::SHOW_NEXT_DELAY_MS);
            QCOMPARE(SPopUpsSmall2::getInstance()->length(), 1);
            // The pointer is hidden only before the lobby is shown, which has to bring it back.
            if (visible)
                Mouse::hide();
            _lobby->setVisible(visible);
            QCOMPARE(SPopUpsSmall2::getInstance()->length(), 0);
            QCOMPARE(Mouse::isHidden(), false);
        }
        // The clock has not moved since the lobby was shown, so the logo is still at the top of
        // its drop.
        QCOMPARE(holder->y(), GroupLobbyBg::LOGO_START_Y);
        // The sixth pulse is at its low point 2.4 s on, and back 0.2 s later.
        Clock::get()->advance(2400);
        QCOMPARE(qFuzzyCompare(play->opacity(), LOW), playPulses);
        Clock::get()->advance(200);
        QCOMPARE(play->opacity(), 1.0);
        QVERIFY(!Tweens::hasTweens(play));
        // Menu and backdrop are deleted when this function returns, so the lobby has to let go of
        // them first.
        _lobby->setGroupMenu(nullptr);
        _lobby->setGLobbyBg(nullptr);
    }

    void anAuthenticationAnswerClearsTheDuelToasts()
    {
        SPopUpsSmall2::getInstance()->push(new GroupPopUpSmall());
        SSocketHTTP::getInstance()->auth();
        // Even an error as the answer clears the toasts; the login does not have to succeed.
        _wire.answerError(QStringLiteral("auth"), 999);
        QCOMPARE(SPopUpsSmall2::getInstance()->length(), 0);
        // Logs the player in again, since the error answer would leave the later tests without an
        // authenticated connection.
        _wire.authAgain(QJsonObject{{"userId", LobbyWire::PLAYER_UID}});
    }

    void theShopLinksOpenTheShopOnTheirTab_data()
    {
        QTest::addColumn<int>("tab");
        QTest::newRow("chips") << int(SProducts::TAB_CHIPS);
        QTest::newRow("VIP") << int(SProducts::TAB_VIP);
    }

    void theShopLinksOpenTheShopOnTheirTab()
    {
        QFETCH(int, tab);
        // Selects another tab first, 1 for tab 0 and 0 for any other, so the right tab at the end
        // must come from openShop().
        SProducts::getInstance()->setSelectedIndexTab(tab == 0 ? 1 : 0);
        _lobby->openShop(tab);
        _lobby->openShop(tab);
        // Each click queues a shop of its own, even while one is already waiting.
        QCOMPARE(queuedClasses(), (QStringList{"GroupShop", "GroupShop"}));
        QCOMPARE(SProducts::getInstance()->selectedIndexTab(), tab);
    }

    void theHelpButtonOpensTheHelpPage()
    {
        // Drops addresses opened by earlier tests, because the whole list is compared.
        _wire.social->openedUrls.clear();
        _lobby->clickHelp();
        QCOMPARE(_wire.social->openedUrls, QStringList{TidewardenProfile::getInstance()->helpURL()});
    }

    // The sizes go down in steps: the main item shrinks from 55 to 45 at the third hook, the font
    // from 30 to 24 at the second and to 20 at the fourth. The height of the ordinary items stays
    // at 30 throughout.
    void theMenuSizing_data()
    {
        QTest::addColumn<int>("hooks");
        QTest::addColumn<int>("heightMainItem");
        QTest::addColumn<int>("heightItem");
        QTest::addColumn<int>("fontSize");
        QTest::newRow("none") << 0 << 55 << 30 << 30;
        QTest::newRow("one") << 1 << 55 << 30 << 30;
        QTest::newRow("two") << 2 << 55 << 30 << 24;
        QTest::newRow("three") << 3 << 45 << 30 << 24;
        QTest::newRow("all four") << 4 << 45 << 30 << 20;
    }

    void theMenuSizing()
    {
        QFETCH(int, hooks);
        QFETCH(int, heightMainItem);
        QFETCH(int, heightItem);
        QFETCH(int, fontSize);
        setProfileHooks(hooks);
        auto menu = create<GroupLobbyMenu>("GroupLobbyMenuBase {}");
        // The hooks are already set, yet the menu has no entries and no height: it reads them only
        // when it enters a scene.
        QCOMPARE(menu->length(), 0);
        QCOMPARE(menu->heightMainItem(), 0);
        QCOMPARE(menu->fontSize(), int(GroupLobbyMenu::START_FONT_SIZE));
        addToStage(menu.get());
        // The menu took its values on entering, so clearing the hooks now does not change them.
        // Doing it before the comparisons keeps the shared profile in order even if one of them
        // fails.
        setProfileHooks(0);
        QCOMPARE(menu->length(), hooks);
        QCOMPARE(menu->hooks().size(), hooks);
        QCOMPARE(menu->heightMainItem(), heightMainItem);
        QCOMPARE(menu->heightItem(), heightItem);
        QCOMPARE(menu->fontSize(), fontSize);
    }

    void theMenuSizesItselfAgainOnEachEntry()
    {
        auto menu = create<GroupLobbyMenu>("GroupLobbyMenuBase {}");
        addToStage(menu.get());
        // Expects at most one hook to be set at this point, as theMenuSizing() leaves none behind.
        QCOMPARE(menu->fontSize(), 30);
        setProfileHooks(4);
        // Taking the menu out of the scene and putting it back makes a second entry, in which the
        // four hooks set meanwhile are counted: the font goes from 30 to 20.
        menu->setParentItem(nullptr);
        addToStage(menu.get());
        setProfileHooks(0);
        QCOMPARE(menu->fontSize(), 20);
        QCOMPARE(menu->hooks(), (QStringList{"showSingleGame", "showSpecialOffers", "showLottery", "showTraining"}));
    }

    void theMenuItems()
    {
        auto menu = create<GroupLobbyMenu>("GroupLobbyMenuBase {}");
        QStringList called;
        ProfileHook<void()>& showLottery = TidewardenProfile::getInstance()->hooks().showLottery;
        showLottery.set([&called] { called << QStringLiteral("showLottery"); });
        menu->clickHook(QStringLiteral("showLottery"));
        // The function holds a reference to the local list called, so it must be gone from the
        // profile before this test returns.
        showLottery.clear();
        QCOMPARE(called, QStringList{"showLottery"});

        menu->clickThisUserInfo();
        QCOMPARE(queuedClasses(), QStringList{"GroupUserInfo"});
        auto* profile = qobject_cast<GroupUserInfo*>(SPopUps::getInstance()->queued().first());
        QCOMPARE(profile->userInfo(), player());

        _wire.emptyPopUps();
        // Play inside a tournament first tells the server that the player leaves, with no
        // arguments, and then opens the rooms. The mark limits the comparison to what this click
        // sent.
        STournament::getInstance()->setEntered(true);
        const int mark = _wire.mark();
        menu->clickPlay();
        QCOMPARE(_wire.sentSince(mark), QStringList{"leaveTournament []"});
        QCOMPARE(queuedClasses(), QStringList{"GroupRooms"});
    }

    void theLogoDrop()
    {
        auto backdrop = create<GroupLobbyBg>("GroupLobbyBgBase { width: 730; height: 537 }");
        QQuickItem* holder = backdrop->logoHolder();
        QVERIFY(holder);
        backdrop->moveLogo();
        QCOMPARE(holder->y(), GroupLobbyBg::LOGO_START_Y);
        QCOMPARE(backdrop->logoBlur()->blurY(), GroupLobbyBg::LOGO_START_BLUR);
        // Half-way the logo must have moved but not arrived, so the next call really interrupts a
        // running drop.
        Clock::get()->advance(GroupLobbyBg::LOGO_DROP_MS / 2);
        const double falling = holder->y();
        QVERIFY(falling > GroupLobbyBg::LOGO_START_Y);
        // Shown again while falling: the drop starts over from the top.
        backdrop->moveLogo();
        QCOMPARE(holder->y(), GroupLobbyBg::LOGO_START_Y);
        // The time counts anew from the second call. One millisecond before the end the logo may
        // lie less than one pixel beyond its final place; the last millisecond must bring it there
        // exactly, opaque and without blur.
        Clock::get()->advance(GroupLobbyBg::LOGO_DROP_MS - 1);
        QVERIFY(holder->y() < GroupLobbyBg::LOGO_END_Y + 1);
        Clock::get()->advance(1);
        QCOMPARE(holder->y(), GroupLobbyBg::LOGO_END_Y);
        QCOMPARE(holder->opacity(), 1.0);
        QCOMPARE(backdrop->logoBlur()->blurY(), 0.0);
    }

    void theBackdropTakesTheProfilePictures_data()
    {
        QTest::addColumn<bool>("lobbyBg");
        QTest::addColumn<bool>("mcLogo");
        QTest::addColumn<QString>("backdrop");
        QTest::addColumn<QString>("logo");
        QTest::newRow("both") << true << true << "MCLobbyBgTW" << "MCLogoVorn";
        QTest::newRow("only the logo") << false << true << "MCLobbyBg" << "MCLogoVorn";
        // The logo hook is cleared here, yet MCLogoVorn is still expected with this backdrop,
        // unlike with the default one in the next row.
        QTest::newRow("only the backdrop") << true << false << "MCLobbyBgTW" << "MCLogoVorn";
        // The default backdrop's holder carries its own emblem, drawn straight from its SVG.
        QTest::newRow("neither") << false << false << "MCLobbyBg" << "ArtSvg";
    }

    void theBackdropTakesTheProfilePictures()
    {
        QFETCH(bool, lobbyBg);
        QFETCH(bool, mcLogo);
        QFETCH(QString, backdrop);
        QFETCH(QString, logo);
        ProfileHooks& hooks = TidewardenProfile::getInstance()->hooks();
        // A copy by value, so that the hooks cleared for a row can be put back whole.
        const ProfileHooks profileHooks = hooks;
        if (!lobbyBg)
            hooks.lobbyBg.clear();
        if (!mcLogo)
            hooks.mcLogo.clear();
        auto group = create<GroupLobbyBg>("GroupLobbyBgBase { width: 730; height: 537 }");
        // Before it enters the scene the group shows the default backdrop, whatever the hooks say;
        // the profile's picture is taken on entry.
        QCOMPARE(group->backdrop()->className(), QStringLiteral("MCLobbyBg"));
        addToStage(group.get());
        // Restored right after the entry, when the hooks have been read, and before any comparison
        // that could end the test early.
        hooks = profileHooks;
        // One child means that the profile's backdrop has replaced the default one and does not
        // merely cover it.
        QCOMPARE(group->childItems().size(), 1);
        QCOMPARE(group->backdrop()->className(), backdrop);
        QCOMPARE(group->backdrop()->objectName(), GroupLobbyBg::BACKDROP_NAME);
        QCOMPARE(group->backdrop()->size(), QSizeF(730, 537));
        auto* holder = qobject_cast<MovieClip*>(group->logoHolder());
        QVERIFY(holder);
        QCOMPARE(pictureName(holder->getChildAt(0)), logo);
        // The logo drops in as soon as the backdrop is on the stage.
        QCOMPARE(holder->y(), GroupLobbyBg::LOGO_START_Y);
        Clock::get()->advance(GroupLobbyBg::LOGO_DROP_MS);
        QCOMPARE(holder->y(), GroupLobbyBg::LOGO_END_Y);
    }

    void theMenuBackdropTakesTheProfilePicture_data()
    {
        QTest::addColumn<bool>("mcMenuBg");
        QTest::addColumn<QString>("backdrop");
        QTest::newRow("the profile's") << true << "MCLobbyMenuBgTW";
        QTest::newRow("the default") << false << "MCLobbyMenuBgNew";
    }

    void theMenuBackdropTakesTheProfilePicture()
    {
        QFETCH(bool, mcMenuBg);
        QFETCH(QString, backdrop);
        ProfileHooks& hooks = TidewardenProfile::getInstance()->hooks();
        const ProfileHooks profileHooks = hooks;
        if (!mcMenuBg)
            hooks.mcMenuBg.clear();
        auto group = create<GLobbyMenuBg>("GLobbyMenuBgBase { width: 200; height: 300 }");
        // The menu's backdrop reads its hook while it is being created and needs no scene, unlike
        // the lobby's, so the hooks can be restored at once.
        hooks = profileHooks;
        QCOMPARE(group->childItems().size(), 1);
        QCOMPARE(group->backdrop()->className(), backdrop);
        QCOMPARE(group->backdrop()->size(), QSizeF(200, 300));
        // The picture has to follow later changes of size and not just take the size at creation.
        group->setSize(QSizeF(220, 320));
        QCOMPARE(group->backdrop()->size(), QSizeF(220, 320));
    }

    // Last: the connection closes here.
    void theMenuDoesNothingBeforeTheAuthentication()
    {
        // The menu is made while the connection is still open, so only the clicks themselves meet
        // the closed one.
        auto menu = create<GroupLobbyMenu>("GroupLobbyMenuBase {}");
        SSocketHTTP::getInstance()->close();
        QVERIFY(!SSocketHTTP::getInstance()->connectedAndAuth());
        menu->clickPlay();
        menu->clickTournaments();
        // Runs what is due at this moment without moving time on, so a pop-up put off to the next
        // tick would be noticed too.
        Clock::get()->advance(0);
        QCOMPARE(queuedClasses(), QStringList());
    }
};

// Qt Test runs the slots in the order of their declaration, which the closing test above depends
// on; a new test belongs before it.
QTEST_MAIN(TestLobby)
#include "tst_lobby.moc"

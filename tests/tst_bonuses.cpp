/*
 * Follows the bonus notifications from a server push to the pop-up queue and back to the requests
 * the client sends. A test pushes a method with its JSON params through LobbyWire, looks at what
 * SPopUps has queued or selected, answers by calling ok() or cancel(), and compares the requests
 * sent since a mark. Advancing the Clock is what brings a queued pop-up to the front. The queue,
 * the texts, the user info and the bonus service are singletons that outlive a test, so init()
 * resets the common state, each bonus takes a new id, and changed texts are put back.
 */
#include "LobbyWire.h"

#include "SocState.h"
#include "components/CC.h"
#include "components/lobby/bonuses/GroupHaveVisitBonus.h"
#include "components/lobby/bonuses/GroupVisitBonus.h"
#include "components/lobby/bonuses/SBonuses.h"
#include "components/popups/GroupPopUp.h"
#include "components/popups/PopUp.h"
#include "components/popups/SPopUps.h"
#include "global/SGlobal.h"
#include "lobby/SLobby.h"
#include "locals/SLocals.h"
#include "platform/Clock.h"
#include "platform/HostPage.h"
#include "platform/art/MovieClip.h"
#include "sockets/SSocketHTTP.h"
#include "userinfo/UserInfoGorm.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

// A tournament window that records that its close action ran.
class TournamentWindow : public PopUp
{
    Q_OBJECT
public:
    // Static because the windows are built through CC::GroupTournament and removed by the client,
    // so a test holds no pointer to ask. init() sets it back to 0.
    static inline int closes = 0;
    Q_INVOKABLE void close() override
    {
        ++closes;
        PopUp::close();
    }
};

// A host page whose offer wall the test reports ready or completed, and which records the
// script functions the client calls.
class TestHostPage : public HostPage
{
    Q_OBJECT
public:
    bool isAvailable() const override { return true; }
    // Keeps the function's name only, without its arguments, and answers with an invalid QVariant.
    QVariant call(const QString& function, const QVariantList&) override
    {
        calls.append(function);
        return {};
    }
    // Plays the page's side: emits the signal by which the host page reports an entry point to the
    // client.
    void enter(const QString& entryPoint) { emit entryPointCalled(entryPoint); }
    QStringList calls;
};

namespace {
SPopUps* popUps()
{
    return SPopUps::getInstance();
}

SBonuses* bonuses()
{
    return SBonuses::getInstance();
}

QJsonArray ints(std::initializer_list<int> values)
{
    QJsonArray array;
    for (const int value : values)
        array.append(value);
    return array;
}

// Builds the rows in the form dataProvider() returns them; the triple is chips, lottery, day, so
// {200, 1, 2} is 200 chips and a lottery of 1 on day 2.
QVariantList rowsOf(const QList<std::array<int, 3>>& rows)
{
    QVariantList list;
    for (const auto& [chips, lottery, day] : rows)
        list.append(QVariantMap{{"chips", chips}, {"lottery", lottery}, {"day", day}});
    return list;
}

// The acknowledgement as the wire records it: ack(701) is "notificationReceived [701]".
QString ack(int id)
{
    return QStringLiteral("notificationReceived [%1]").arg(id);
}
}

// The bonus pushes on the wire and the two visit-bonus pop-ups, driven as the player drives them.
class TestBonuses : public QObject
{
    Q_OBJECT

private:
    LobbyWire _wire;
    // Shown and acknowledged ids are remembered from one test to the next, so a reused id would
    // open nothing. The first id handed out is 701.
    int _nextId = 700;
    TestHostPage _hostPage;

    int newId() { return ++_nextId; }

    // [id, -, day, chips, lottery, -, friends, friends' chips]
    QJsonArray visitBonus(int id, int day = 2, const QJsonArray& chips = ints({100, 200, 300}),
                          const QJsonArray& lottery = ints({0, 1, 0}))
    {
        return QJsonArray{id, 0, day, chips, lottery, 0, 4, 250};
    }

    // The queued pop-ups of one class, in the queue's order, so with two pushes first() is the
    // earlier one.
    template <class T>
    QList<T*> queuedOf()
    {
        QList<T*> found;
        for (QObject* popUp : popUps()->queued()) {
            if (auto* typed = qobject_cast<T*>(popUp))
                found.append(typed);
        }
        return found;
    }

    // After a pop-up is removed the queue waits this long before it selects the next one; for the
    // first pop-up in an empty queue advance(0) is enough.
    void showNext() { Clock::get()->advance(SPopUps::SHOW_NEXT_AFTER_REMOVAL_MS); }

    // What was sent since the mark but the log lines, which an error report adds.
    QStringList sentSince(int mark)
    {
        QStringList sent = _wire.sentSince(mark);
        sent.removeIf([](const QString& request) { return request.startsWith(QStringLiteral("log ")); });
        return sent;
    }

private slots:
    void initTestCase()
    {
        // Asked for before the wire starts, so that the bonus service exists when the first push
        // arrives.
        bonuses();
        _wire.start();
        // From here on the client and the tests both get the counting window when they create a
        // tournament window.
        CC::GroupTournament.setClass<TournamentWindow>();
        // Gives the VIP dialog a plain MovieClip as its picture, which
        // theVipBonusDialogInTheLobby() looks for in imageLeft().
        CC::MCIconVIP.setClass<MovieClip>();
    }

    void init()
    {
        _wire.emptyPopUps();
        // Objects released with deleteLater() stay until their deferred delete is handled. This
        // handles it at once, after the queue was emptied, so that no old pop-up lives on into the
        // next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SGlobal::getInstance()->setState(SGlobal::LOBBY);
        _wire.social->setState(SocState::WAIT);
        _wire.social->invitations.clear();
        // Takes the test's page away; hostPage() then still returns a page, one that is not
        // available. The calls recorded by _hostPage are not cleared here, so a test that compares
        // them clears them itself.
        bonuses()->setHostPage(nullptr);
        TournamentWindow::closes = 0;
    }

    void theVisitBonusNeedsExactlyEightParams_data()
    {
        QTest::addColumn<int>("extra");
        QTest::addColumn<bool>("opens");
        QTest::newRow("8 params") << 0 << true;
        QTest::newRow("7 params") << -1 << false;
        QTest::newRow("9 params") << 1 << false;
    }

    // Seven params lack the friends' chips, nine carry a spare value at the end; both are refused
    // as a whole.
    void theVisitBonusNeedsExactlyEightParams()
    {
        QFETCH(int, extra);
        QFETCH(bool, opens);
        const int id = newId();
        QJsonArray params = visitBonus(id);
        if (extra < 0)
            params.removeLast();
        else if (extra > 0)
            params.append(9);
        const int mark = _wire.mark();
        _wire.push(QStringLiteral("visitBonus"), params);
        const QList<GroupVisitBonus*> opened = queuedOf<GroupVisitBonus>();
        QCOMPARE(opened.size(), opens ? 1 : 0);
        // Holds for all three rows: neither opening the bonus nor refusing it acknowledges the id.
        QCOMPARE(sentSince(mark), QStringList());
        if (!opens)
            return;
        GroupVisitBonus* popUp = opened.first();
        QCOMPARE(popUp->notificationId(), id);
        // The wire gives two parallel arrays without days; the days are numbered from 1 by
        // position.
        QCOMPARE(popUp->dataProvider(), rowsOf({{100, 0, 1}, {200, 1, 2}, {300, 0, 3}}));
        QCOMPARE(popUp->day(), 2);
        QCOMPARE(popUp->friendCount(), 4);
        QCOMPARE(popUp->friendMoney(), 250);
    }

    // An id shown before opens nothing; show() acknowledges it unless it was acknowledged already.
    void aVisitBonusShownBeforeOpensNothing()
    {
        const int id = newId();
        _wire.push(QStringLiteral("visitBonus"), visitBonus(id));
        QCOMPARE(queuedOf<GroupVisitBonus>().size(), 1);
        int mark = _wire.mark();
        // The first pop-up is still open: the repeat adds no second one but is acknowledged at
        // once.
        _wire.push(QStringLiteral("visitBonus"), visitBonus(id));
        QCOMPARE(queuedOf<GroupVisitBonus>().size(), 1);
        QCOMPARE(sentSince(mark), QStringList{ack(id)});
        mark = _wire.mark();
        // The id was acknowledged by the repeat above, so neither this cancel nor the third push
        // sends it again.
        queuedOf<GroupVisitBonus>().first()->cancel();
        _wire.push(QStringLiteral("visitBonus"), visitBonus(id));
        QCOMPARE(sentSince(mark), QStringList());
        QCOMPARE(queuedOf<GroupVisitBonus>().size(), 0);
    }

    // A malformed push is refused before its id counts as shown, so that the server's repeat of
    // the same bonus still shows; the tournament window stays meanwhile.
    void mismatchedArraysLeaveTheIdToARepeat()
    {
        popUps()->push(CC::GroupTournament.create());
        Clock::get()->advance(0);
        const int id = newId();
        const int mark = _wire.mark();
        // Three chips against two lottery values: the rows cannot be paired up.
        _wire.push(QStringLiteral("visitBonus"), visitBonus(id, 2, ints({100, 200, 300}), ints({0, 0})));
        QCOMPARE(queuedOf<GroupVisitBonus>().size(), 0);
        QCOMPARE(TournamentWindow::closes, 0);
        QCOMPARE(queuedOf<TournamentWindow>().size(), 1);
        QCOMPARE(sentSince(mark), QStringList());

        // The same id with matching arrays. Only now does the tournament window give way, its
        // close action run once.
        _wire.push(QStringLiteral("visitBonus"), visitBonus(id));
        QCOMPARE(queuedOf<GroupVisitBonus>().size(), 1);
        QCOMPARE(TournamentWindow::closes, 1);
        QCOMPARE(queuedOf<TournamentWindow>().size(), 0);
        showNext();
        QVERIFY(qobject_cast<GroupVisitBonus*>(popUps()->selectedItem()));
        // The mark was taken before both pushes, so this covers showing the bonus as well: the
        // acknowledgement waits until the player closes it.
        QCOMPARE(sentSince(mark), QStringList());
    }

    // Unlike the tournament window, an ordinary dialog is not pushed aside: the bonus waits behind
    // it until it is answered and the pause after a removal has passed.
    void theVisitBonusFollowsTheShownPopUp()
    {
        DialogOptions hello;
        hello.text = QStringLiteral("hello");
        auto* dialog = popUps()->dialog(hello);
        Clock::get()->advance(0);
        _wire.push(QStringLiteral("visitBonus"), visitBonus(newId()));
        QCOMPARE(popUps()->selectedItem(), dialog);
        dialog->ok();
        showNext();
        QVERIFY(qobject_cast<GroupVisitBonus*>(popUps()->selectedItem()));
    }

    // Each way out acknowledges the notification; OK invites friends once the network has started.
    void closingTheVisitBonus_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("socialState");
        QTest::addColumn<int>("invitations");
        QTest::newRow("OK, the network not started") << "ok" << int(SocState::WAIT) << 0;
        QTest::newRow("OK, the network failed") << "ok" << int(SocState::ERROR) << 0;
        QTest::newRow("OK, the network starting") << "ok" << int(SocState::INITIALIZING) << 1;
        QTest::newRow("OK, logged in") << "ok" << int(SocState::LOGGED) << 1;
        QTest::newRow("Cancel") << "cancel" << int(SocState::LOGGED) << 0;
        QTest::newRow("removed with its close") << "removeByClass" << int(SocState::LOGGED) << 0;
    }

    void closingTheVisitBonus()
    {
        QFETCH(QString, how);
        QFETCH(int, socialState);
        QFETCH(int, invitations);
        _wire.social->setState(socialState);
        SLocals* locals = SLocals::getInstance();
        const QString title = locals->text(QStringLiteral("socialInviteFriendsTitle"));
        // The placeholder stands here twice to pin down that only the first one is replaced: the
        // message becomes "Sail Tidewarden, _gameName".
        locals->setText(QStringLiteral("socialInviteFriendsTitle"), QStringLiteral("Sail _gameName, _gameName"));
        const int id = newId();
        _wire.push(QStringLiteral("visitBonus"), visitBonus(id));
        Clock::get()->advance(0);
        auto* popUp = qobject_cast<GroupVisitBonus*>(popUps()->selectedItem());
        QVERIFY(popUp);
        const int mark = _wire.mark();
        if (how == "ok")
            popUp->ok();
        else if (how == "cancel")
            popUp->cancel();
        else
            popUps()->removeByClass(CC::GroupVisitBonus);
        // Put back before the comparisons below, because a failing QCOMPARE leaves the function at
        // once.
        locals->setText(QStringLiteral("socialInviteFriendsTitle"), title);
        QCOMPARE(popUps()->length(), 0);
        // Exactly one acknowledgement, whichever way the pop-up was closed.
        QCOMPARE(sentSince(mark), QStringList{ack(id)});
        QCOMPARE(_wire.social->invitations.size(), invitations);
        if (invitations) {
            const FakeSocialNetwork::Invitation& invitation = _wire.social->invitations.first();
            QCOMPARE(invitation.message, QStringLiteral("Sail Tidewarden, _gameName"));
            QCOMPARE(invitation.title, locals->text(QStringLiteral("socialInviteFriendsText")));
            QCOMPARE(invitation.uid, QStringLiteral("all"));
        }
    }

    // Without a visible day the table marks none; the last row is the last row however short.
    void theDayTablePicksItsRenderers_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("day");
        QTest::addColumn<QStringList>("renderers");
        const QString item = VisitBonusPopUp::RENDERER_ITEM;
        const QString selected = VisitBonusPopUp::RENDERER_ITEM_SELECTED;
        const QString last = VisitBonusPopUp::RENDERER_ITEM_LAST;
        const QString lastSelected = VisitBonusPopUp::RENDERER_ITEM_LAST_SELECTED;
        // All days up to the current one are marked, not just that day: day 3 marks rows 1 to 3.
        QTest::newRow("7 rows, day 3") << 7 << 3 << QStringList{selected, selected, selected, item, item, item, last};
        QTest::newRow("7 rows, day 7") << 7 << 7 << (QStringList(6, selected) << lastSelected);
        // A day past the end of the table marks every row, just as day 7 does.
        QTest::newRow("7 rows, day 12") << 7 << 12 << (QStringList(6, selected) << lastSelected);
        QTest::newRow("7 rows, day 0") << 7 << 0 << (QStringList(6, item) << last);
        QTest::newRow("one row, day 0") << 1 << 0 << QStringList{last};
        QTest::newRow("one row, day 1") << 1 << 1 << QStringList{lastSelected};
    }

    void theDayTablePicksItsRenderers()
    {
        QFETCH(int, rows);
        QFETCH(int, day);
        // The pop-up is never queued; the renderers depend on its rows and its day alone.
        // rendererOf() counts days from 1.
        GroupVisitBonus popUp;
        QVariantList list;
        for (int i = 1; i <= rows; ++i)
            list.append(QVariantMap{{"chips", i * 100}, {"lottery", 0}, {"day", i}});
        popUp.setDataProvider(list);
        popUp.setDay(day);
        QStringList renderers;
        for (int i = 1; i <= rows; ++i)
            renderers.append(popUp.rendererOf(i));
        QTEST(renderers, "renderers");
    }

    // The word after a number is chosen by that number: 2 takes "friend2", 1 takes "chip1" and 5
    // takes "day3".
    void theTextsOfTheVisitBonus()
    {
        GroupVisitBonus popUp;
        SLocals* locals = SLocals::getInstance();
        const QString friends = locals->text(QStringLiteral("popUpVisitBonusTextFriends"));
        locals->setText(QStringLiteral("popUpVisitBonusTextFriends"), QStringLiteral("_numFriends _friends: _numChips _chips"));
        popUp.setFriendCount(2);
        popUp.setFriendMoney(1);
        QCOMPARE(popUp.labelFriends(), QStringLiteral("2 %1: 1 %2").arg(locals->text("friend2"), locals->text("chip1")));
        QCOMPARE(popUp.dayLabel(5), QStringLiteral("5 ") + locals->text("day3"));
        locals->setText(QStringLiteral("popUpVisitBonusTextFriends"), friends);
    }

    // Every push opens its own pop-up, with nothing to acknowledge; one engagement of the offer
    // wall clears the offer, so the second pop-up's OK does nothing.
    void theOfferWallVisitBonus()
    {
        bonuses()->setHostPage(&_hostPage);
        _hostPage.calls.clear();
        // These params start with the day, not with an id, which is why nothing is acknowledged
        // when the pop-ups close.
        const QJsonArray params{3, ints({100, 200, 300, 400}), ints({0, 0, 0, 1}), 0, 1, 50};
        const int mark = _wire.mark();
        _wire.push(QStringLiteral("haveVisitBonus"), params);
        _wire.push(QStringLiteral("haveVisitBonus"), params);
        QList<GroupHaveVisitBonus*> opened = queuedOf<GroupHaveVisitBonus>();
        QCOMPARE(opened.size(), 2);
        QCOMPARE(opened.first()->day(), 3);
        QCOMPARE(opened.first()->dataProvider(), rowsOf({{100, 0, 1}, {200, 0, 2}, {300, 0, 3}, {400, 1, 4}}));
        QCOMPARE(opened.first()->friendCount(), 1);
        QCOMPARE(opened.first()->friendMoney(), 50);
        QVERIFY(bonuses()->haveVisitBonus());
        Clock::get()->advance(0);

        // The page has not reported the wall ready yet: OK calls no script and leaves both pop-ups
        // in the queue.
        opened.first()->ok();
        QCOMPARE(popUps()->length(), 2);
        QCOMPARE(_hostPage.calls, QStringList());

        _hostPage.enter(SBonuses::ENTRY_WAVELORN_READY);
        // With the wall ready, the same button calls the script, closes its pop-up and uses up
        // both the offer and the readiness.
        opened.first()->ok();
        QCOMPARE(_hostPage.calls, QStringList{SBonuses::SCRIPT_ENGAGE_WAVELORN});
        QCOMPARE(popUps()->length(), 1);
        QVERIFY(!bonuses()->haveVisitBonus());
        QVERIFY(!bonuses()->wavelornReady());
        showNext();
        // No offer is left for the second pop-up, so OK keeps it open; only Cancel takes it away.
        opened.last()->ok();
        QCOMPARE(popUps()->length(), 1);
        opened.last()->cancel();
        QCOMPARE(popUps()->length(), 0);
        QCOMPARE(_hostPage.calls.size(), 1);
        QCOMPARE(sentSince(mark), QStringList());
    }

    // init() has removed the test's page, so the page here is the default one. OK has no wall to
    // engage and the pop-up stays selected until it is cancelled.
    void theOfferWallIsAbsentOnThisBuild()
    {
        QVERIFY(!bonuses()->hostPage()->isAvailable());
        _wire.push(QStringLiteral("haveVisitBonus"), QJsonArray{1, ints({100}), ints({0}), 0, 0, 0});
        Clock::get()->advance(0);
        auto* popUp = qobject_cast<GroupHaveVisitBonus*>(popUps()->selectedItem());
        QVERIFY(popUp);
        popUp->ok();
        QCOMPARE(popUps()->selectedItem(), popUp);
        popUp->cancel();
        QCOMPARE(popUps()->length(), 0);
    }

    // The offer is taken before the rows are checked: the wall can still be engaged for it.
    void anOfferWallBonusWithMismatchedArraysStillCountsAsOffered()
    {
        bonuses()->setHostPage(&_hostPage);
        _hostPage.calls.clear();
        _hostPage.enter(SBonuses::ENTRY_WAVELORN_READY);
        // Two chips against one lottery value: no pop-up opens, yet the offer is noted.
        _wire.push(QStringLiteral("haveVisitBonus"), QJsonArray{1, ints({100, 200}), ints({0}), 0, 0, 0});
        QCOMPARE(popUps()->length(), 0);
        QVERIFY(bonuses()->haveVisitBonus());
        QVERIFY(bonuses()->engageWavelorn());
        QCOMPARE(_hostPage.calls, QStringList{SBonuses::SCRIPT_ENGAGE_WAVELORN});
    }

    void aCompletedOfferAsksForTheBonus()
    {
        // The page is set before enter(), since a signal emitted while nobody is connected is
        // lost.
        bonuses()->setHostPage(&_hostPage);
        const int mark = _wire.mark();
        _hostPage.enter(SBonuses::ENTRY_WAVELORN_COMPLETED);
        QCOMPARE(sentSince(mark), QStringList{"visitBonusEarned []"});
    }

    // The form of each word follows its number, not only its last digit: 21 takes the first form
    // and 22 the second, but 11 and 12 take the third, as 0 and 5 do.
    void theVipBonusDialogInTheLobby_data()
    {
        QTest::addColumn<int>("games");
        QTest::addColumn<int>("gifts");
        QTest::addColumn<QString>("text");
        QTest::newRow("1 game, 3 gifts") << 1 << 3 << "1 g1 and 3 f2";
        QTest::newRow("5 games, 21 gifts") << 5 << 21 << "5 g3 and 21 f1";
        QTest::newRow("12 games, 0 gifts") << 12 << 0 << "12 g3 and 0 f3";
        QTest::newRow("22 games, 11 gifts") << 22 << 11 << "22 g2 and 11 f3";
    }

    void theVipBonusDialogInTheLobby()
    {
        QFETCH(int, games);
        QFETCH(int, gifts);
        QFETCH(QString, text);
        SLocals* locals = SLocals::getInstance();
        const QStringList keys{"popUpVipBonusText", "game1", "game2", "game3", "freeGift1", "freeGift2", "freeGift3"};
        // Short texts that tell the three forms apart, so the expected sentence shows which one
        // was chosen for each number.
        const QStringList values{"_numFreeGames _freeGames and _numFreeGifts _freeGifts", "g1", "g2", "g3", "f1", "f2", "f3"};
        QStringList kept;
        for (int i = 0; i < keys.size(); ++i) {
            kept.append(locals->text(keys[i]));
            locals->setText(keys[i], values[i]);
        }
        const int id = newId();
        const int mark = _wire.mark();
        // The params are the id, an unused 0, the games and the gifts.
        _wire.push(QStringLiteral("vipBonus"), QJsonArray{id, 0, games, gifts});
        // The texts are put back before the dialog is examined, so the check of its text also
        // requires the sentence to have been composed during the push.
        for (int i = 0; i < keys.size(); ++i)
            locals->setText(keys[i], kept[i]);
        // The gifts count from the push on, without waiting for the player's OK.
        QCOMPARE(SLobby::getInstance()->userInfo()->freeGifts(), gifts);
        QCOMPARE(popUps()->length(), 1);
        auto* dialog = qobject_cast<GroupPopUp*>(popUps()->queued().first());
        QVERIFY(dialog);
        QCOMPARE(dialog->text(), text);
        QCOMPARE(dialog->title(), locals->text(QStringLiteral("popUpVipBonusTitle")));
        QCOMPARE(dialog->labelOk(), locals->text(QStringLiteral("buttonOk")));
        QVERIFY(dialog->okOnly());
        QVERIFY(qobject_cast<MovieClip*>(dialog->imageLeft()));
        QCOMPARE(dialog->notificationId(), id);
        // In the lobby the dialog holds the id back; it is acknowledged by the OK below.
        QCOMPARE(sentSince(mark), QStringList());
        Clock::get()->advance(0);
        dialog->ok();
        QCOMPARE(sentSince(mark), QStringList{ack(id)});
    }

    // Outside the lobby the gifts are set and the id acknowledged at once; a repeat does nothing.
    void theVipBonusOutsideTheLobby()
    {
        SGlobal::getInstance()->setState(SGlobal::GAME);
        const int id = newId();
        const int mark = _wire.mark();
        _wire.push(QStringLiteral("vipBonus"), QJsonArray{id, 0, 2, 7});
        QCOMPARE(SLobby::getInstance()->userInfo()->freeGifts(), 7);
        QCOMPARE(popUps()->length(), 0);
        QCOMPARE(sentSince(mark), QStringList{ack(id)});
        // Sets the gifts to a value the push does not carry, so that handling the repeat again
        // would show as 7.
        SLobby::getInstance()->userInfo()->setFreeGifts(0);
        // Back in the lobby a new id would open the dialog, so the empty queue below shows that
        // the id was remembered.
        SGlobal::getInstance()->setState(SGlobal::LOBBY);
        _wire.push(QStringLiteral("vipBonus"), QJsonArray{id, 0, 2, 7});
        QCOMPARE(SLobby::getInstance()->userInfo()->freeGifts(), 0);
        QCOMPARE(popUps()->length(), 0);
        // Still counted from the first mark: one acknowledgement for both pushes.
        QCOMPARE(sentSince(mark), QStringList{ack(id)});
    }

    // The bonus service hears the VIP bonus first, so a later listener finds the gifts set.
    void theVipBonusIsHeardBeforeTheDefaultListeners()
    {
        int seen = -1;
        QObject owner;
        // Added long after the bonus service was set up. It reads the gifts at the moment it is
        // called, so seen would not be 4 if this listener ran first.
        SSocketHTTP::getInstance()->addListener(QStringLiteral("vipBonus"), &owner, [&seen](const SocketEvent&) {
            seen = SLobby::getInstance()->userInfo()->freeGifts();
        });
        _wire.push(QStringLiteral("vipBonus"), QJsonArray{newId(), 0, 1, 4});
        QCOMPARE(seen, 4);
    }

    void pushesThatShowNothingAreAcknowledgedAtOnce_data()
    {
        QTest::addColumn<QString>("method");
        QTest::newRow("registration bonus") << "registrationBonus";
        QTest::newRow("first game") << "firstGamePlayed";
        QTest::newRow("first game today") << "firstGamePlayedToday";
    }

    // The second push repeats the id: it must be neither acknowledged again nor shown.
    void pushesThatShowNothingAreAcknowledgedAtOnce()
    {
        QFETCH(QString, method);
        const int id = newId();
        const int mark = _wire.mark();
        _wire.push(method, QJsonArray{id});
        _wire.push(method, QJsonArray{id});
        QCOMPARE(sentSince(mark), QStringList{ack(id)});
        QCOMPARE(popUps()->length(), 0);
    }
};

QTEST_MAIN(TestBonuses)
#include "tst_bonuses.moc"

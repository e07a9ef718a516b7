/*
 * Plays the part of the server and of the player to check how the duel service and its pop-ups
 * handle challenges, refusals, withdrawals and the bet. A test pushes a message or taps a pop-up,
 * moves the manual clock, then looks at the pop-up queue, the toasts and the requests sent since a
 * mark. The services, the queue and the clock are shared by all tests, so init() brings them back
 * to a free player in the lobby. Pop-ups appear through the clock: advancing by 0 shows one in an
 * empty queue, and showNext() is needed after another has closed.
 */
#include "LobbyWire.h"

#include "components/CC.h"
#include "components/lobby/duels/GroupDuelCanceled.h"
#include "components/lobby/duels/GroupDuelInvite.h"
#include "components/lobby/duels/GroupDuelRefuse.h"
#include "components/lobby/duels/GroupDuelRequest.h"
#include "components/lobby/duels/GroupDuelWaiting.h"
#include "components/popups/GroupPopUp.h"
#include "components/popups/SPopUps.h"
#include "components/userinfo/GroupUserInfo.h"
#include "global/SGlobal.h"
#include "lobby/SDuels.h"
#include "lobby/SHalls.h"
#include "lobby/SLobby.h"
#include "lobby/STables.h"
#include "locals/SLocals.h"
#include "platform/Clock.h"
#include "popupsSmall/GroupPopUpSmall.h"
#include "popupsSmall/SPopUpsSmall2.h"
#include "sockets/SSocketHTTP.h"
#include "userinfo/UserInfoGorm.h"

#include <QPointer>
#include <QtTest>
#include <type_traits>

// The tournament window, as far as the duel service needs to recognise it.
class TournamentWindow : public PopUp
{
    Q_OBJECT
};

namespace {
// A double, like the numbers of a JSON message. It is written without a fraction, so the requests
// expected below read [501].
constexpr double ANNA = 501;
// Limit for the checks of the chips: the usual bets stay at or below it, and a challenge for one
// chip more must raise the alert.
constexpr int PLAYER_MONEY = 5000;

SPopUps* popUps()
{
    return SPopUps::getInstance();
}

SPopUpsSmall2* toasts()
{
    return SPopUpsSmall2::getInstance();
}

QString text(const char* key)
{
    return SLocals::getInstance()->text(QString::fromLatin1(key));
}

// The params of a duel message by position: id, name, picture address, bet. The pushes of a
// challenge and of a refusal share this form.
QJsonArray challengeFromAnna(int bet)
{
    return {ANNA, "Anna", "http://127.0.0.1/anna.png", bet};
}

// Keeps the order of the queue, so last() on the result is the pop-up added latest. The class
// asked for must have its own Q_OBJECT, or qobject_cast could not tell it from its base.
template <class PopUpClass>
QList<PopUpClass*> queuedOf()
{
    QList<PopUpClass*> found;
    for (QObject* popUp : popUps()->queued()) {
        if (auto* typed = qobject_cast<PopUpClass*>(popUp))
            found.append(typed);
    }
    return found;
}

// Gives null when the pop-up in front is of another class. A test that uses the result directly
// relies on having moved the clock far enough for the pop-up to be shown.
template <class PopUpClass>
PopUpClass* shown()
{
    return qobject_cast<PopUpClass*>(popUps()->selectedItem());
}

GroupPopUp* dialogShown()
{
    return shown<GroupPopUp>();
}
}

// The duel service and the five duel pop-ups against the halls and tables models, on the wire.
class TestDuels : public QObject
{
    Q_OBJECT

private:
    LobbyWire _wire;

    // Makes a new record at each call, so setting one player online or off line does not touch the
    // record of another pop-up. The 7000 chips return in the text of the invite.
    UserInfoGorm* anna()
    {
        auto* record = new UserInfoGorm(ANNA, QStringLiteral("Anna"), QStringLiteral("http://127.0.0.1/anna.png"));
        record->setMoney(7000);
        return record;
    }

    // After a pop-up is removed the manager pauses before it shows the next. Without this step a
    // check of the front pop-up would come too early.
    void showNext() { Clock::get()->advance(SPopUps::SHOW_NEXT_AFTER_REMOVAL_MS); }

    // Pushes the pop-up directly, past the duel service, so no duel event happens and no sweep
    // starts. It is in front on return if the queue was empty; behind another one it merely waits.
    template <class PopUpClass>
    PopUpClass* open(int bet = 0)
    {
        auto* popUp = new PopUpClass();
        popUp->setUserInfo(anna());
        // The invite takes its bet from the selected stake and not from a setter. With if
        // constexpr the call is not compiled for that class, so it needs no setBet().
        if constexpr (!std::is_same_v<PopUpClass, GroupDuelInvite>)
            popUp->setBet(bet);
        popUps()->push(popUp);
        Clock::get()->advance(0);
        return popUp;
    }

    GroupDuelWaiting* openWaiting(int bet)
    {
        GroupDuelWaiting* waiting = open<GroupDuelWaiting>(bet);
        // Comes before the pop-up listens, so that the later switch to off line is a real change
        // and is noticed.
        waiting->userInfo()->setOnline(true);
        waiting->addEventListeners();
        return waiting;
    }

    // Anna's challenge shown as the request pop-up.
    GroupDuelRequest* challenged(int bet)
    {
        _wire.push(QStringLiteral("gameRequested"), challengeFromAnna(bet));
        Clock::get()->advance(0);
        return shown<GroupDuelRequest>();
    }

    void setTablesState(int state)
    {
        // An own table is made through a real request and its answer, so that the models know of
        // it; setting the state alone would not give them that. The other states are simply set.
        if (state == STables::CREATED) {
            SSocketHTTP::getInstance()->call(QStringLiteral("createTable"));
            _wire.answer(QStringLiteral("createTable"), LobbyWire::PLAYER_UID);
        }
        STables::getInstance()->setState(STables::State(state));
    }

    void showTournamentWindow()
    {
        // The service knows this window by the class that initTestCase() registers for the
        // tournament window; any other pop-up class would count as an ordinary one.
        popUps()->push(new TournamentWindow());
        Clock::get()->advance(0);
    }

    void showDialog()
    {
        popUps()->dialog({.text = QStringLiteral("A plain dialog")});
        Clock::get()->advance(0);
    }

    // The answer to the last request of the method, then the pause after the pop-up it closed.
    void answer(const QString& method, const QJsonValue& result)
    {
        _wire.answer(method, result);
        showNext();
    }

    void answerError(const QString& method, int code)
    {
        _wire.answerError(method, code);
        showNext();
    }

    // Checks the pointer first, because callers pass what shown() returned, which may be null. A
    // bet below 0 means that the bet is not compared, while 0 is compared like any other.
    static void verifyRecord(const DuelPopUp* popUp, int bet = -1)
    {
        QVERIFY(popUp);
        QVERIFY(popUp->userInfo());
        QCOMPARE(popUp->userInfo()->uid(), ANNA);
        QCOMPARE(popUp->userInfo()->name(), QStringLiteral("Anna"));
        if (const auto* withBet = qobject_cast<const DuelBetPopUp*>(popUp); withBet && bet >= 0)
            QCOMPARE(withBet->bet(), bet);
    }

private slots:
    void initTestCase()
    {
        _wire.start();
        // Has to precede the first challenge, since the service recognises the tournament window
        // through this entry.
        CC::GroupTournament.setClass<TournamentWindow>();
        // The chips words of the English dictionary.
        SLocals* locals = SLocals::getInstance();
        locals->setText(QStringLiteral("chip1"), QStringLiteral("chip"));
        locals->setText(QStringLiteral("chip2"), QStringLiteral("chips"));
        locals->setText(QStringLiteral("chip3"), QStringLiteral("chips"));
    }

    // In the lobby, in hall 1 at no table, nothing queued, with chips for the usual bets.
    void init()
    {
        _wire.emptyPopUps();
        toasts()->removeAll();
        // Runs out a sweep that the test before may have left pending. It could otherwise fire in
        // the middle of the next test and remove its refusals.
        Clock::get()->advance(SDuels::SWEEP_AFTER_MS);
        SGlobal::getInstance()->setState(SGlobal::LOBBY);
        SLobby::getInstance()->userInfo()->setMoney(PLAYER_MONEY);
        _wire.push(QStringLiteral("setHalls"), QJsonArray{QJsonObject{{"id", 1}, {"bet", 100}}});
        // The hall is entered by a request and its answer, so the models go through the same steps
        // as in play. The table state comes last and clears what an earlier test has set.
        SSocketHTTP::getInstance()->call(QStringLiteral("enterHall"), QJsonArray{1});
        _wire.answer(QStringLiteral("enterHall"), true);
        STables::getInstance()->setState(STables::NO);
    }

    // Where the player is decides, in this order: in a game the challenge is refused unseen; at
    // a table or before the tournament window it is refused and still shown as a toast; behind
    // any other pop-up it waits as a toast; otherwise the request pop-up opens.
    void aChallengeIsAnsweredByWhereThePlayerIs_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("table");
        QTest::addColumn<QString>("queue");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("toast");
        QTest::addColumn<bool>("request");
        // The enum values are taken over as int because a row must give exactly the type of its
        // column.
        const int lobby = SGlobal::LOBBY;
        const int game = SGlobal::GAME;
        QTest::newRow("free") << lobby << int(STables::NO) << "" << false << false << true;
        QTest::newRow("behind a dialog") << lobby << int(STables::NO) << "dialog" << false << true << false;
        QTest::newRow("tournament window") << lobby << int(STables::NO) << "tournament" << true << true << false;
        QTest::newRow("own table") << lobby << int(STables::CREATED) << "" << true << true << false;
        // Separates two rules: behind a dialog alone the challenge would wait unanswered, but
        // being at a table comes first and refuses it.
        QTest::newRow("joined table, dialog") << lobby << int(STables::JOINED) << "dialog" << true << true << false;
        QTest::newRow("in a game") << game << int(STables::NO) << "" << true << false << false;
        // With all the conditions at once the game wins: the challenge is refused and no toast
        // appears.
        QTest::newRow("in a game, at a table, tournament") << game << int(STables::CREATED) << "tournament" << true
                                                          << false << false;
    }

    void aChallengeIsAnsweredByWhereThePlayerIs()
    {
        QFETCH(int, state);
        QFETCH(int, table);
        QFETCH(QString, queue);
        QFETCH(bool, refused);
        QFETCH(bool, toast);
        QFETCH(bool, request);
        setTablesState(table);
        if (queue == "dialog")
            showDialog();
        else if (queue == "tournament")
            showTournamentWindow();
        SGlobal::getInstance()->setState(SGlobal::State(state));
        // Taken after the preparations, so that a createTable sent for an own table does not count
        // among the requests caused by the challenge.
        const int mark = _wire.mark();
        _wire.push(QStringLiteral("gameRequested"), challengeFromAnna(2000));
        Clock::get()->advance(0);
        QCOMPARE(_wire.sentSince(mark), refused ? QStringList{"refuseGameRequest [501]"} : QStringList());
        QCOMPARE(toasts()->length(), toast ? 1 : 0);
        const QList<GroupDuelRequest*> requests = queuedOf<GroupDuelRequest>();
        QCOMPARE(requests.size(), request ? 1 : 0);
        if (request) {
            QCOMPARE(popUps()->selectedItem(), requests.first());
            verifyRecord(requests.first(), 2000);
            QVERIFY(requests.first()->userInfo()->online());
            // The challenge is a duel event and so starts the sweep; later tests depend on this
            // when they let it run out first.
            QVERIFY(SDuels::getInstance()->isSweepPending());
        }
    }

    void aChallengeWithoutItsChallengerIsLoggedAndIgnored_data()
    {
        QTest::addColumn<QJsonValue>("params");
        QTest::newRow("no params") << QJsonValue();
        QTest::newRow("empty params") << QJsonValue(QJsonArray());
    }

    void aChallengeWithoutItsChallengerIsLoggedAndIgnored()
    {
        QFETCH(QJsonValue, params);
        const int mark = _wire.mark();
        _wire.server.sendJson(QJsonObject{{"method", "gameRequested"}});
        if (!params.isUndefined())
            _wire.push(QStringLiteral("gameRequested"), params);
        _wire.sync();
        Clock::get()->advance(0);
        const QStringList sent = _wire.sentSince(mark);
        // Log lines travel to the server as requests, so they show up among the sent ones. The
        // first must be the error, and the loop below makes sure that no refusal or other request
        // was sent.
        QVERIFY2(!sent.isEmpty() && sent.first().startsWith("log [1,"), qPrintable(sent.join('\n')));
        QVERIFY(sent.first().contains("SDuels.onGameRequested; !event.params"));
        for (const QString& line : sent)
            QVERIFY2(line.startsWith("log "), qPrintable(line));
        QCOMPARE(popUps()->length(), 0);
        QCOMPARE(toasts()->length(), 0);
        // The connection goes on: the next challenge opens its pop-up.
        QVERIFY(challenged(100));
    }

    void theToastShowsTheBetInShortAndStaysUntilTapped_data()
    {
        QTest::addColumn<int>("bet");
        QTest::addColumn<QString>("label");
        QTest::newRow("100") << 100 << "100";
        QTest::newRow("1000") << 1000 << "1K";
        QTest::newRow("50000") << 50000 << "50K";
        QTest::newRow("1000000") << 1000000 << "1M";
    }

    void theToastShowsTheBetInShortAndStaysUntilTapped()
    {
        QFETCH(int, bet);
        QFETCH(QString, label);
        // A pop-up in front is what turns the challenge into a toast; on a free screen the request
        // pop-up would open instead.
        showDialog();
        _wire.push(QStringLiteral("gameRequested"), challengeFromAnna(bet));
        QCOMPARE(toasts()->length(), 1);
        // A QPointer turns null when the toast is destroyed, so the last check tells a living
        // toast from a deleted one.
        const QPointer<GroupPopUpSmall> toast = toasts()->queued().first();
        QCOMPARE(toast->label(), label);
        QCOMPARE(toast->imageUrl(), QStringLiteral("http://127.0.0.1/anna.png"));
        QCOMPARE(toast->sound(), SDuels::DUEL_CALL);
        QCOMPARE(toast->timeToClose(), 0.0);
        // Reports the picture as loaded by hand, so that the minute that follows tests a toast in
        // its final state.
        toast->iconStatus(GroupPopUpSmall::ImageReady);
        _wire.advance(60000);
        QCOMPARE(toasts()->length(), 1);
        QVERIFY(toast);
    }

    void aSecondChallengeReplacesTheToast()
    {
        showDialog();
        _wire.push(QStringLiteral("gameRequested"), challengeFromAnna(100));
        // Boris's challenge must take the place of Anna's: there is still one toast, now with his
        // bet, and 20000 is written as 20K.
        _wire.push(QStringLiteral("gameRequested"), QJsonArray{777, "Boris", "", 20000});
        QCOMPARE(toasts()->length(), 1);
        QCOMPARE(toasts()->queued().first()->label(), QStringLiteral("20K"));
    }

    // Every open pop-up closes with its close action (a waiting pop-up withdraws its own
    // challenge), and then the request pop-up for the challenge of the toast opens.
    void tappingTheToastClosesEveryPopUpAndOpensTheRequest()
    {
        // The waiting pop-up is in front and the dialog waits behind it, so the tap has to close
        // both a shown pop-up and one that was never on screen.
        openWaiting(300);
        bool dialogClosed = false;
        popUps()->dialog({.text = QStringLiteral("waiting")})->setOnClose([&] { dialogClosed = true; });
        _wire.push(QStringLiteral("gameRequested"), challengeFromAnna(4000));
        QCOMPARE(toasts()->length(), 1);
        // The one request after this mark is the withdrawal of the player's own challenge. Anna's
        // is not refused, since it is about to be shown.
        const int mark = _wire.mark();
        toasts()->queued().first()->tap();
        QCOMPARE(_wire.sentSince(mark), QStringList{"cancelGameRequest []"});
        QVERIFY(dialogClosed);
        QCOMPARE(toasts()->length(), 0);
        showNext();
        // The bet of 4000 comes from the challenge behind the toast, not from the withdrawn one of
        // 300.
        verifyRecord(shown<GroupDuelRequest>(), 4000);
        QCOMPARE(popUps()->length(), 1);
    }

    // A refusal restarts the sweep, which removes every refusal pop-up, shown or waiting, 4 s
    // after the last duel event; a refusal on screen closes itself 6 s after it is shown.
    void refusalsAreSweptFourSecondsAfterTheLastDuelEvent()
    {
        _wire.push(QStringLiteral("gameRequestRefused"), challengeFromAnna(100));
        Clock::get()->advance(0);
        const QPointer<GroupDuelRefuse> first = shown<GroupDuelRefuse>();
        verifyRecord(first, 100);
        QVERIFY(first->isCloseTimerRunning());
        // The first refusal came at 0 and would be swept at 4000. The second comes at 3000 and
        // moves the sweep to 7000, so at 4000 both are still there.
        Clock::get()->advance(3000);
        _wire.push(QStringLiteral("gameRequestRefused"), challengeFromAnna(200));
        QCOMPARE(queuedOf<GroupDuelRefuse>().size(), 2);
        const QPointer<GroupDuelRefuse> second = queuedOf<GroupDuelRefuse>().last();
        Clock::get()->advance(1000);
        QCOMPARE(queuedOf<GroupDuelRefuse>().size(), 2);
        // Now at 6000 the first refusal closes by its own timer, and the sweep has yet to come.
        Clock::get()->advance(2000);
        QCOMPARE(queuedOf<GroupDuelRefuse>(), QList<GroupDuelRefuse*>{second});
        showNext();
        QCOMPARE(shown<GroupDuelRefuse>(), second.data());
        // After the pause the second refusal is shown, and 800 ms later, at 7000, the sweep takes
        // it. Its own 6 s have hardly begun, so nothing else can have closed it.
        Clock::get()->advance(799);
        QCOMPARE(popUps()->length(), 1);
        Clock::get()->advance(1);
        QCOMPARE(popUps()->length(), 0);
    }

    // Its 6 s count from the moment it is on screen, not from the moment it was queued.
    void aRefusalLeftAloneClosesSixSecondsAfterItIsShown()
    {
        showDialog();
        GroupDuelRefuse* refusal = open<GroupDuelRefuse>(500);
        QVERIFY(!refusal->isCloseTimerRunning());
        // Longer than the 6 s of the refusal. A timer that ran from the moment of queuing would
        // have removed it behind the dialog.
        _wire.advance(10000);
        dialogShown()->close();
        showNext();
        QCOMPARE(shown<GroupDuelRefuse>(), refusal);
        Clock::get()->advance(GroupDuelRefuse::CLOSE_AFTER_MS - 1);
        QCOMPARE(popUps()->length(), 1);
        Clock::get()->advance(1);
        QCOMPARE(popUps()->length(), 0);
    }

    // The refusal that the player is told of: only while the guard holds.
    void aRefusalShowsWhereTheGuardHolds_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("shownToPlayer");
        QTest::newRow("lobby") << "lobby" << true;
        QTest::newRow("in a game") << "game" << false;
        QTest::newRow("at a table") << "table" << false;
        QTest::newRow("tournament window") << "tournament" << false;
    }

    void aRefusalShowsWhereTheGuardHolds()
    {
        QFETCH(QString, where);
        QFETCH(bool, shownToPlayer);
        if (where == "game")
            SGlobal::getInstance()->setState(SGlobal::GAME);
        else if (where == "table")
            setTablesState(STables::CREATED);
        else if (where == "tournament")
            showTournamentWindow();
        _wire.push(QStringLiteral("gameRequestRefused"), challengeFromAnna(300));
        // Counts the queue instead of looking at the front: a refusal behind the tournament window
        // would not be on screen but would still be wrong.
        QCOMPARE(queuedOf<GroupDuelRefuse>().size(), shownToPlayer ? 1 : 0);
    }

    void theInviteOffersTheStakesFrom100ToAMillion()
    {
        // The 21 stakes have the indexes 0 to 20. Other tests choose by index, so the order
        // matters: 2 is 300, 3 is 400 and 5 is 1000.
        const QVariantList expected{100,   200,   300,   400,    500,    1000,   2000,   3000,   4000,   5000,   10000,
                                    20000, 30000, 40000, 50000,  100000, 200000, 300000, 400000, 500000, 1000000};
        GroupDuelInvite* invite = open<GroupDuelInvite>();
        QCOMPARE(invite->acBets(), expected);
        QCOMPARE(invite->selectedIndex(), 0);
        QCOMPARE(invite->bet(), 100);
        // An index outside the list is held to its nearest end: -1 gives the smallest stake and 99
        // the largest.
        invite->setSelectedIndex(-1);
        QCOMPARE(invite->bet(), 100);
        invite->setSelectedIndex(99);
        QCOMPARE(invite->bet(), 1000000);
        QCOMPARE(invite->text(), QStringLiteral("Chose a bet to invite Anna to a game"));
        QCOMPARE(invite->chipsText(), QStringLiteral("Anna has 7000 chips"));
    }

    // The bet against the player's chips: equal is enough, one chip less is the alert.
    void theInviteChecksThePlayersChips_data()
    {
        QTest::addColumn<int>("money");
        QTest::addColumn<bool>("sent");
        QTest::newRow("exactly the bet") << 300 << true;
        QTest::newRow("one chip less") << 299 << false;
    }

    void theInviteChecksThePlayersChips()
    {
        QFETCH(int, money);
        QFETCH(bool, sent);
        SLobby::getInstance()->userInfo()->setMoney(money);
        // The dialog is there to turn Boris's challenge into a toast and is then closed to make
        // room for the invite. The toast shows later whether the challenge went out: sending
        // removes it, the alert leaves it.
        showDialog();
        _wire.push(QStringLiteral("gameRequested"), QJsonArray{777, "Boris", "", 100});
        dialogShown()->close();
        showNext();
        GroupDuelInvite* invite = open<GroupDuelInvite>();
        invite->setSelectedIndex(2);
        const int mark = _wire.mark();
        // Enter does the same as the invite button. Index 2 is the stake of 300, so 300 chips are
        // enough and 299 are not.
        invite->keyEnter();
        if (sent) {
            QCOMPARE(_wire.sentSince(mark), QStringList{"requestGame [501,300]"});
            // The client-side data stays in the client.
            QCOMPARE(_wire.lastRequest("requestGame").keys(), (QStringList{"id", "method", "params"}));
            QVERIFY(invite->requesting());
            QCOMPARE(toasts()->length(), 0);
            QCOMPARE(popUps()->selectedItem(), invite);
        } else {
            QCOMPARE(_wire.sentSince(mark), QStringList());
            QCOMPARE(toasts()->length(), 1);
            showNext();
            QCOMPARE(dialogShown()->text(), text("popUpNotEnoughtMoney"));
            // The alert stands alone, so the invite has closed and does not wait behind it.
            QCOMPARE(popUps()->length(), 1);
        }
    }

    void aSuccessfulChallengeOpensTheWaitingPopUp()
    {
        GroupDuelInvite* invite = open<GroupDuelInvite>();
        invite->setSelectedIndex(5);
        invite->clickInvite();
        answer(QStringLiteral("requestGame"), true);
        // One pop-up in the queue shows that the waiting pop-up has replaced the invite and not
        // joined it.
        QCOMPARE(popUps()->length(), 1);
        GroupDuelWaiting* waiting = shown<GroupDuelWaiting>();
        verifyRecord(waiting, 1000);
        QVERIFY(waiting->userInfo()->online());
        QCOMPARE(waiting->text(), QStringLiteral("Wait for Anna to play the game, the game bet is 1000 chips"));
    }

    // A failed challenge closes the invite; the refusal names the player and the bet that the
    // request carried, unless the player is in a game or before the tournament window.
    void aFailedChallengeShowsTheRefusal_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("refusal");
        QTest::newRow("lobby") << "lobby" << true;
        // The halls model has left the table on the answer before the service sees it.
        QTest::newRow("at a table") << "table" << true;
        QTest::newRow("in a game") << "game" << false;
    }

    void aFailedChallengeShowsTheRefusal()
    {
        QFETCH(QString, where);
        QFETCH(bool, refusal);
        if (where == "table")
            setTablesState(STables::CREATED);
        // Index 3 below is the stake of 400, which the refusal must show although the error answer
        // holds no bet.
        GroupDuelInvite* invite = open<GroupDuelInvite>();
        invite->setSelectedIndex(3);
        invite->clickInvite();
        // The game begins between the request and its answer. What counts is where the player is
        // when the answer comes, not when the challenge was sent.
        if (where == "game")
            SGlobal::getInstance()->setState(SGlobal::GAME);
        answerError(QStringLiteral("requestGame"), 404);
        QVERIFY(queuedOf<GroupDuelInvite>().isEmpty());
        QCOMPARE(popUps()->length(), refusal ? 1 : 0);
        if (refusal)
            verifyRecord(shown<GroupDuelRefuse>(), 400);
    }

    // Every way of closing the waiting pop-up withdraws the challenge but the server's own ends
    // of it; a pop-up that the manager dropped sends nothing ever after.
    void theWaitingPopUpWithdrawsUnlessTheServerEndedIt_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("withdrawn");
        QTest::newRow("Cancel") << "cancel" << true;
        QTest::newRow("close button") << "close" << true;
        QTest::newRow("Escape") << "escape" << true;
        QTest::newRow("Enter") << "enter" << true;
        QTest::newRow("avatar") << "avatar" << true;
        QTest::newRow("closed by the manager") << "removeAll" << true;
        QTest::newRow("the other player goes off line") << "offline" << true;
        // Here and in the next row the name of the case is also the method that the server pushes,
        // so a changed text would send another message.
        QTest::newRow("refused") << "gameRequestRefused" << false;
        QTest::newRow("game started") << "startGame" << false;
        // The manager removes this pop-up without its close action. The events that follow must
        // find no listener left, or a withdrawal would be sent for a pop-up that is gone.
        QTest::newRow("dropped, then refused") << "dropped" << false;
    }

    void theWaitingPopUpWithdrawsUnlessTheServerEndedIt()
    {
        QFETCH(QString, how);
        QFETCH(bool, withdrawn);
        const QPointer<GroupDuelWaiting> waiting = openWaiting(200);
        // Taken before the pop-up is closed, because its record can no longer be read from it
        // afterwards.
        const QPointer<UserInfoGorm> player = waiting->userInfo();
        const int mark = _wire.mark();
        if (how == "cancel")
            waiting->clickCancel();
        else if (how == "close")
            waiting->clickClose();
        else if (how == "escape")
            waiting->keyEscape();
        else if (how == "enter")
            waiting->keyEnter();
        else if (how == "avatar")
            waiting->clickAvatar();
        else if (how == "removeAll")
            popUps()->removeAll(true);
        else if (how == "offline")
            player->setOnline(false);
        else if (how == "dropped") {
            // The false here and the true in the case above differ in the close action: with true
            // it runs and withdraws the challenge, with false it does not.
            popUps()->removeAll(false);
            player->setOnline(false);
            _wire.push(QStringLiteral("gameRequestRefused"), challengeFromAnna(200));
        } else
            _wire.push(how, how == "startGame" ? QJsonValue(QJsonArray()) : QJsonValue(challengeFromAnna(200)));
        QCOMPARE(_wire.sentSince(mark), withdrawn ? QStringList{"cancelGameRequest []"} : QStringList());
        QVERIFY(queuedOf<GroupDuelWaiting>().isEmpty());
        if (how == "avatar") {
            showNext();
            QVERIFY(CC::GroupUserInfo.isInstance(popUps()->selectedItem()));
            // The profile must show the very same record object, not a copy with the same id.
            QCOMPARE(popUps()->selectedItem()->property("userInfo").value<QObject*>(), player.data());
        }
        // Objects released with deleteLater() live until the event loop handles the deletion.
        // Sending these events by hand makes the check of the QPointer meaningful.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(!waiting, "a closed or dropped pop-up is destroyed");
    }

    // Accepting: at no table at once; at a table after the question whether to leave it, whose
    // OK leaves an own table first and whose Cancel refuses.
    void acceptingAsksToLeaveATableFirst_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("no table") << int(STables::NO) << "" << QStringList{"acceptGameRequest [501]"};
        // The order matters: the own table is left before the challenge is accepted. At a joined
        // table, two rows down, no leaveTable is sent.
        QTest::newRow("own table, OK") << int(STables::CREATED) << "ok"
                                       << QStringList{"leaveTable []", "acceptGameRequest [501]"};
        QTest::newRow("own table, Cancel") << int(STables::CREATED) << "cancel" << QStringList{"refuseGameRequest [501]"};
        QTest::newRow("joined table, OK") << int(STables::JOINED) << "ok" << QStringList{"acceptGameRequest [501]"};
    }

    void acceptingAsksToLeaveATableFirst()
    {
        QFETCH(int, table);
        QFETCH(QString, answer);
        QFETCH(QStringList, sent);
        // The challenge has to arrive before the table state is set; at a table it would be
        // refused and no request pop-up would open.
        GroupDuelRequest* request = challenged(1000);
        QVERIFY(request);
        setTablesState(table);
        const int mark = _wire.mark();
        request->clickAccept();
        if (answer.isEmpty()) {
            // Without a question the request stays on screen and marks itself as accepting until
            // the server answers.
            QVERIFY(request->accepting());
            QCOMPARE(popUps()->selectedItem(), request);
        } else {
            // As long as the question is open nothing may have been sent, neither the acceptance
            // nor the leaving of the table.
            QCOMPARE(_wire.sentSince(mark), QStringList());
            showNext();
            GroupPopUp* question = dialogShown();
            QVERIFY(question);
            QCOMPARE(question->text(), text("popUpLeaveTable"));
            if (answer == "ok")
                question->ok();
            else
                question->cancel();
        }
        QCOMPARE(_wire.sentSince(mark), sent);
    }

    void acceptingWithoutTheChipsShowsTheAlert()
    {
        // 5001 against the 5000 chips from init(), one too many, so Enter must not send the
        // acceptance.
        GroupDuelRequest* request = challenged(PLAYER_MONEY + 1);
        const int mark = _wire.mark();
        request->keyEnter();
        QCOMPARE(_wire.sentSince(mark), QStringList());
        showNext();
        QCOMPARE(dialogShown()->text(), text("popUpNotEnoughtMoney"));
    }

    // The answer to accepting: the request closes; 217 and 213 are the challenger's refusal
    // (bet 0), any other error the chips alert; a success restarts the sweep.
    void theAnswerToAcceptingTellsWhatHappened_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("follows");
        // An error of 0 stands for a successful answer in this table.
        QTest::newRow("accepted") << 0 << "";
        QTest::newRow("217") << 217 << "refusal";
        QTest::newRow("213") << 213 << "refusal";
        QTest::newRow("201") << 201 << "alert";
        QTest::newRow("500") << 500 << "alert";
    }

    void theAnswerToAcceptingTellsWhatHappened()
    {
        QFETCH(int, error);
        QFETCH(QString, follows);
        GroupDuelRequest* request = challenged(2000);
        request->clickAccept();
        // The challenge itself started a sweep. It has to run out first, so that a pending sweep
        // after the answer can come from nothing but the answer.
        Clock::get()->advance(SDuels::SWEEP_AFTER_MS);
        QVERIFY(!SDuels::getInstance()->isSweepPending());
        if (error)
            answerError(QStringLiteral("acceptGameRequest"), error);
        else
            answer(QStringLiteral("acceptGameRequest"), true);
        QVERIFY(queuedOf<GroupDuelRequest>().isEmpty());
        if (follows.isEmpty()) {
            QCOMPARE(popUps()->length(), 0);
            QVERIFY(SDuels::getInstance()->isSweepPending());
        } else if (follows == "refusal") {
            // The refusal carries a bet of 0 although the challenge was for 2000, and
            // verifyRecord() does compare a bet of 0.
            verifyRecord(shown<GroupDuelRefuse>(), 0);
        } else {
            QCOMPARE(dialogShown()->text(), text("popUpNotEnoughtMoney"));
        }
        QCOMPARE(popUps()->length(), follows.isEmpty() ? 0 : 1);
    }

    void theGameStartClosesTheAcceptingRequest()
    {
        GroupDuelRequest* request = challenged(2000);
        request->clickAccept();
        // The start of the game may come before any answer to the acceptance, and the request must
        // close on it alone.
        _wire.push(QStringLiteral("startGame"), QJsonArray());
        QVERIFY(queuedOf<GroupDuelRequest>().isEmpty());
    }

    void refusingSendsTheRefusal_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Refuse") << "refuse";
        QTest::newRow("close button") << "close";
        QTest::newRow("Escape") << "escape";
    }

    void refusingSendsTheRefusal()
    {
        QFETCH(QString, how);
        GroupDuelRequest* request = challenged(100);
        const int mark = _wire.mark();
        if (how == "refuse")
            request->clickRefuse();
        else if (how == "close")
            request->clickClose();
        else
            request->keyEscape();
        // Each way of closing gives one refusal. A click that refused and then ran the close
        // action as well would send two.
        QCOMPARE(_wire.sentSince(mark), QStringList{"refuseGameRequest [501]"});
        QCOMPARE(popUps()->length(), 0);
    }

    // Change bet refuses the challenge first and opens the invite for the challenger at 100;
    // at an own table after the question, whose OK leaves the table first.
    void changeBetRefusesFirstAndInvitesBack_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("no table") << int(STables::NO) << QStringList{"refuseGameRequest [501]"};
        QTest::newRow("own table") << int(STables::CREATED) << QStringList{"leaveTable []", "refuseGameRequest [501]"};
    }

    void changeBetRefusesFirstAndInvitesBack()
    {
        QFETCH(int, table);
        QFETCH(QStringList, sent);
        GroupDuelRequest* request = challenged(3000);
        // Set after the challenge was shown, as a challenge that comes at a table opens no request
        // pop-up.
        setTablesState(table);
        const int mark = _wire.mark();
        request->clickChangeBet();
        showNext();
        if (table != STables::NO) {
            // At a table the click just asks. The refusal and the leaving wait for OK, and the
            // pause after the question is needed before the invite is in front.
            QCOMPARE(_wire.sentSince(mark), QStringList());
            dialogShown()->ok();
            showNext();
        }
        QCOMPARE(_wire.sentSince(mark), sent);
        GroupDuelInvite* invite = shown<GroupDuelInvite>();
        verifyRecord(invite);
        // The invite starts at the smallest stake and does not take over the 3000 of the refused
        // challenge.
        QCOMPARE(invite->bet(), 100);
        QCOMPARE(popUps()->length(), 1);
    }

    void aWithdrawnChallengeReplacesTheRequestWithTheCanceledPopUp()
    {
        GroupDuelRequest* request = challenged(20000);
        QVERIFY(request);
        // The message carries the id alone, so the name and the bet of 20000 in the new pop-up
        // must come from the request it replaces.
        _wire.push(QStringLiteral("gameRequestCanceled"), QJsonArray{ANNA});
        QVERIFY(queuedOf<GroupDuelRequest>().isEmpty());
        showNext();
        GroupDuelCanceled* canceled = shown<GroupDuelCanceled>();
        verifyRecord(canceled, 20000);
        QCOMPARE(canceled->text(), QStringLiteral("Anna cancel his request to play, the game bet is 20000 chips"));
        QVERIFY(SDuels::getInstance()->isSweepPending());
        // No sweep and no timer of its own: it stays until the player closes it.
        _wire.advance(60000);
        QCOMPARE(shown<GroupDuelCanceled>(), canceled);
        canceled->clickButtonClose();
        QCOMPARE(popUps()->length(), 0);
    }

    void theProfileOfAnotherPlayerOffersTheDuel()
    {
        auto* profile = new GroupUserInfo();
        profile->setUserInfo(anna());
        popUps()->push(profile);
        Clock::get()->advance(0);
        QVERIFY(profile->canDuel());
        profile->clickDuel();
        // The profile closes on the click, so the invite appears after the pause between two
        // pop-ups.
        showNext();
        GroupDuelInvite* invite = shown<GroupDuelInvite>();
        verifyRecord(invite);
        QCOMPARE(invite->bet(), 100);

        // The lobby's own record marks the profile as the player's, where a duel is not offered.
        // This pop-up is never pushed to the manager, so the test deletes it itself.
        auto* ownProfile = new GroupUserInfo();
        ownProfile->setUserInfo(SLobby::getInstance()->userInfo());
        QVERIFY(!ownProfile->canDuel());
        delete ownProfile;
    }
};

QTEST_MAIN(TestDuels)
#include "tst_duels.moc"

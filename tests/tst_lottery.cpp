/*
 * Plays the lottery through its pop-up against a fake server and compares the messages sent, the
 * label texts, the sounds and the pop-up queue with what is expected. Messages travel over a real
 * socket, so sync() and flush() wait until one direction or the other has been handled, while the
 * lottery's timed steps move on when a test advances the manual Clock. Most tests open a pop-up
 * with openLottery() or throwPaid(), let the server answer the play and then step through the
 * result. The connection and the singletons are shared by the whole run, so init() puts price,
 * free plays, draws, hook and queue back before each test.
 */
#include "EnglishTexts.h"
#include "FakeServer.h"
#include "SocUnavailable.h"

#include "TidewardenProfile.h"
#include "components/popups/GroupPopUp.h"
#include "components/popups/SPopUps.h"
#include "connections/servers/Banner.h"
#include "game/lottery/GroupLottery.h"
#include "game/lottery/SLottery.h"
#include "lobby/SLobby.h"
#include "locals/SLocals.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/Tweens.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/SoundAsset.h"
#include "sockets/SSocketHTTP.h"
#include "sounds/SSounds.h"
#include "sounds/SSoundsGame.h"
#include "tidewarden.h"
#include "userinfo/UserInfoGorm.h"

#include <QJsonArray>
#include <QQuickItem>
#include <QtTest>
#include <memory>

namespace {
// Every start of the sounds a test listens to, in order.
class SoundLog
{
public:
    // Puts the starts of several sounds into one list, which shows their order across sounds;
    // separate spies would give just a count for each.
    explicit SoundLog(const QStringList& sounds)
    {
        for (const QString& sound : sounds) {
            // The connection is tied to _context, so it ends with this log and the lambda can't
            // reach a destroyed object when the sound, which belongs to the library, starts again
            // later.
            QObject::connect(ArtLibrary::getInstance()->sound(sound), &SoundAsset::started, &_context,
                             [this, sound] { _started.append(sound); });
        }
    }
    const QStringList& started() const { return _started; }
    void clear() { _started.clear(); }

private:
    QObject _context;
    QStringList _started;
};

// A little past the 0.4 s after which the first pulse rises, so that the check falls while the
// button is being tweened.
constexpr int FLASH_PULSE_MS = 450;

const QStringList RESULT_SOUNDS{SSoundsGame::hit, SSoundsGame::down, SSoundsGame::miss, SSounds::win, SSounds::loose};

// A pop-up of the profile's own with a text, as a lottery win may lead to.
class WinBanner : public PopUp
{
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER text)
public:
    // The lottery can't know this class, so it has to set the text by property name; the last test
    // reads it back.
    QString text;
};
}

// The lottery on the wire: the price and the free plays from the server, the choice of play, the
// answer's clips, texts and sounds on the stepped clock, and the ways the pop-up closes.
class TestLottery : public QObject
{
    Q_OBJECT

private:
    FakeServer _server;
    // Counts up for both sync() and flush(), so no marker is used twice and an old one can't end a
    // new wait.
    int _marker = 0;
    // The last marker the client has received, written by the listener that initTestCase() adds.
    int _seen = 0;
    int _crossPromos = 0;

    SLottery* lottery() { return SLottery::getInstance(); }
    SPopUps* popUps() { return SPopUps::getInstance(); }
    ProfileHooks& hooks() { return TidewardenProfile::getInstance()->hooks(); }
    UserInfoGorm* player() { return SLobby::getInstance()->userInfo(); }

    // Waits until the client has handled what the server sent so far. Messages on one connection
    // arrive in order, so once the marker is seen, the ones before it have been delivered. It
    // works only after initTestCase() has added the listener.
    void sync()
    {
        const int marker = ++_marker;
        _server.push(QStringLiteral("testMarker"), QJsonArray{marker});
        QVERIFY(QTest::qWaitFor([&] { return _seen == marker; }, 3000));
    }

    void pushAndSync(const QString& method, const QJsonValue& params)
    {
        _server.push(method, params);
        sync();
    }

    // Everything the client sent has reached the server.
    void flush()
    {
        // The opposite direction to sync(): when this numbered call has arrived, the calls made
        // before it have arrived too. Without it, a check that nothing was sent could pass merely
        // because it ran too early.
        SSocketHTTP::getInstance()->call(QStringLiteral("testFlush"), QJsonArray{++_marker});
        QVERIFY(QTest::qWaitFor([&] {
            const QList<QJsonObject> flushes = _server.receivedMessages(QStringLiteral("testFlush"));
            return !flushes.isEmpty() && flushes.last().value("params").toArray().at(0).toInt() == _marker;
        }, 3000));
    }

    // Counts over the whole run, not the current test, so tests compare it with a number taken
    // before the action.
    int sent(const QString& method) const { return int(_server.receivedMessages(method).size()); }

    // The id of the newest request with this method, which a reply must carry to be matched to its
    // call. At least one such request must have arrived, since last() needs a list that isn't
    // empty.
    int lastId(const QString& method) const
    {
        return _server.receivedMessages(method).last().value("id").toInt();
    }

    // Replies to the newest play with the chips won and the free plays left, and returns once the
    // client has handled the reply. A win of 0 is a loss.
    void answer(const QString& method, int win, int free)
    {
        _server.answer(lastId(method), QJsonObject{{"money", win}, {"free", free}});
        sync();
    }

    // A lottery on screen, with the throw button of a view for its flash.
    GroupLottery* openLottery(bool autoThrow = false)
    {
        // Returns null when the new pop-up is not the selected one, so callers check the result
        // before they use it.
        auto* popUp = new GroupLottery();
        popUp->setAutoThrow(autoThrow);
        auto* view = new QQuickItem();
        // Makes the view a child object of the pop-up, so it is deleted with it and buttonOf() can
        // find the button by searching the pop-up's children.
        view->setParent(popUp);
        auto* button = new QQuickItem(view);
        button->setObjectName(QStringLiteral("buttonThrow"));
        popUp->viewCreated(view);
        popUps()->push(popUp);
        // Runs the steps that are due already without letting time pass, so the delay of an
        // automatic throw still lies wholly ahead.
        Clock::get()->advance(0);
        return popUps()->selectedItem() == popUp ? popUp : nullptr;
    }

    QQuickItem* buttonOf(GroupLottery* popUp)
    {
        return popUp->findChild<QQuickItem*>(QStringLiteral("buttonThrow"));
    }

    // A paid play sent and waiting for its answer.
    GroupLottery* throwPaid()
    {
        // With no free play and 1000 chips against the price of 100 from init(), the throw has to
        // be a paid one. The result is null unless exactly one more "playLottery" has reached the
        // server.
        lottery()->setFreeLottery(0);
        player()->setMoney(1000);
        GroupLottery* popUp = openLottery();
        if (!popUp)
            return nullptr;
        const int before = sent(QStringLiteral("playLottery"));
        popUp->clickThrow();
        flush();
        return sent(QStringLiteral("playLottery")) == before + 1 ? popUp : nullptr;
    }

    // Counts the pop-ups of one type in the whole queue, both the one on screen and those waiting
    // behind it.
    template <class T>
    int queuedCount()
    {
        int count = 0;
        for (QObject* popUp : popUps()->queued())
            count += qobject_cast<T*>(popUp) ? 1 : 0;
        return count;
    }

    // Recognises the dialog by its localised text, wherever it stands in the queue, because
    // GroupPopUp may carry other messages as well.
    bool notEnoughMoneyShown()
    {
        for (QObject* popUp : popUps()->queued()) {
            if (auto* dialog = qobject_cast<GroupPopUp*>(popUp); dialog && dialog->text() == SLocals::getInstance()->text(QStringLiteral("popUpNotEnoughtMoney")))
                return true;
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        TidewardenProfile::getInstance()->setSocClass([] { return static_cast<ISoc*>(SocUnavailable::getInstance()); });
        QVERIFY(chooseEnglish(_server));
        // Switched over before the screens are built, so that steps they put on the Clock wait for
        // advance().
        Clock::get()->useManual();
        tidewarden::getInstance()->buildScreens();
        // Counts the requests for a cross promotion instead of showing one.
        hooks().showCrossPromo.set([this] { ++_crossPromos; });
        lottery();
        SSocketHTTP* socket = SSocketHTTP::getInstance();
        socket->connectAndAuth(QString(), QStringLiteral("127.0.0.1"), _server.tcpPort());
        QVERIFY(_server.waitForMethod(QStringLiteral("auth")));
        // The test plays the server's part in the login; without this answer connectedAndAuth()
        // would not become true below.
        _server.answer(lastId(QStringLiteral("auth")), QJsonObject{{"userId", 1234567}, {"authToken", "token-1"}});
        QVERIFY(QTest::qWaitFor([socket] { return socket->connectedAndAuth(); }, 3000));
        socket->addListener(QStringLiteral("testMarker"), this,
                            [this](const SocketEvent& e) { _seen = e.params.toArray().at(0).toInt(); });
    }

    // Qt Test calls this before each test function and again before each data row.
    void init()
    {
        popUps()->removeAll();
        // Lets the pause that follows a removal run out, so that the next pop-up pushed can be
        // selected straight away.
        Clock::get()->advance(SPopUps::SHOW_NEXT_AFTER_REMOVAL_MS);
        pushAndSync(QStringLiteral("setLottery"), QJsonArray{100, 0});
        // Needed besides the push above, because the second value of setLottery does not set the
        // free plays, as the rows of the next test show.
        lottery()->setFreeLottery(0);
        // An empty script drops draws that an earlier test left unused.
        Random::get()->script({});
        hooks().popUpWhenLotteryWin.clear();
        _crossPromos = 0;
    }

    void theServerSetsThePriceAndTheFreePlays_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QJsonValue>("params");
        QTest::addColumn<int>("bet");
        QTest::addColumn<int>("freeLottery");
        QTest::newRow("a price and more") << "setLottery" << QJsonValue(QJsonArray{250, 1}) << 250 << 0;
        QTest::newRow("no lottery") << "setLottery" << QJsonValue(QJsonArray{0, 5}) << 0 << 0;
        // One value is not enough: the push is ignored and the price stays at the 100 set by
        // init(). The row without params ends the same way.
        QTest::newRow("a price alone") << "setLottery" << QJsonValue(QJsonArray{250}) << 100 << 0;
        QTest::newRow("a price as text") << "setLottery" << QJsonValue(QJsonArray{"300", 0}) << 300 << 0;
        QTest::newRow("no params") << "setLottery" << QJsonValue() << 100 << 0;
        QTest::newRow("free plays") << "haveFreeLottery" << QJsonValue(QJsonArray{3}) << 100 << 3;
        QTest::newRow("free plays without a count") << "haveFreeLottery" << QJsonValue(QJsonArray{}) << 100 << 0;
        // Of the four values the third one, 2, becomes the number of free plays, and the price is
        // left alone.
        QTest::newRow("the VIP bonus's free games") << "vipBonus" << QJsonValue(QJsonArray{-1, 0, 2, 1}) << 100 << 2;
    }

    void theServerSetsThePriceAndTheFreePlays()
    {
        QFETCH(QString, method);
        QFETCH(QJsonValue, params);
        pushAndSync(method, params);
        QTEST(lottery()->bet(), "bet");
        QTEST(lottery()->freeLottery(), "freeLottery");
    }

    void theLotteryOpensOnlyWithAPrice_data()
    {
        QTest::addColumn<int>("bet");
        QTest::addColumn<bool>("opens");
        QTest::newRow("a price") << 100 << true;
        QTest::newRow("no lottery") << 0 << false;
    }

    // At a price of 0 the hook does nothing at all: no pop-up is queued and not even the click is
    // heard.
    void theLotteryOpensOnlyWithAPrice()
    {
        QFETCH(int, bet);
        QFETCH(bool, opens);
        pushAndSync(QStringLiteral("setLottery"), QJsonArray{bet, 0});
        QSignalSpy click(ArtLibrary::getInstance()->sound(SSounds::click), &SoundAsset::started);
        hooks().showLottery();
        Clock::get()->advance(0);
        QCOMPARE(queuedCount<GroupLottery>(), opens ? 1 : 0);
        QCOMPARE(click.count(), opens ? 1 : 0);
    }

    void theInvitationTellsThePriceOrTheFreePlay_data()
    {
        QTest::addColumn<int>("bet");
        QTest::addColumn<int>("free");
        QTest::addColumn<QString>("text");
        QTest::newRow("a hundred") << 100 << 0 << "Game price is 100 chips";
        QTest::newRow("one") << 1 << 0 << "Game price is 1 chip";
        // A free play takes precedence over the price: the 100 is still set but is not mentioned.
        QTest::newRow("a free play") << 100 << 2 << "This lottery is free";
    }

    void theInvitationTellsThePriceOrTheFreePlay()
    {
        QFETCH(int, bet);
        QFETCH(int, free);
        pushAndSync(QStringLiteral("setLottery"), QJsonArray{bet, 0});
        lottery()->setFreeLottery(free);
        GroupLottery* popUp = openLottery();
        QVERIFY(popUp);
        QTEST(popUp->labelText(), "text");
        QVERIFY(popUp->buttonThrowEnabled());
    }

    // An empty method means that no play may be sent, and an empty sound means that the sound is
    // not checked. The rows at 100 and 99 chips fix the limit: having exactly the price is enough.
    void aThrowChoosesThePlay_data()
    {
        QTest::addColumn<int>("free");
        QTest::addColumn<int>("money");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("sound");
        QTest::newRow("a free play without chips") << 1 << 0 << "playFreeLottery" << QString();
        QTest::newRow("chips just covering the price") << 0 << 100 << "playLottery" << SSoundsGame::fire;
        QTest::newRow("chips short of the price") << 0 << 99 << QString() << SSounds::click;
    }

    void aThrowChoosesThePlay()
    {
        QFETCH(int, free);
        QFETCH(int, money);
        QFETCH(QString, method);
        QFETCH(QString, sound);
        lottery()->setFreeLottery(free);
        player()->setMoney(money);
        GroupLottery* popUp = openLottery();
        QVERIFY(popUp);
        // The pop-up closes itself when the chips fall short and may then be deleted, so it is
        // held by a pointer that turns null.
        QPointer<GroupLottery> shown = popUp;
        std::unique_ptr<QSignalSpy> soundSpy;
        if (!sound.isEmpty())
            soundSpy = std::make_unique<QSignalSpy>(ArtLibrary::getInstance()->sound(sound), &SoundAsset::started);
        const int free0 = sent(QStringLiteral("playFreeLottery"));
        const int paid0 = sent(QStringLiteral("playLottery"));
        // Enter has to do the same as a click on the throw button.
        popUp->keyEnter();
        flush();
        QCOMPARE(sent(QStringLiteral("playFreeLottery")) - free0, method == "playFreeLottery" ? 1 : 0);
        QCOMPARE(sent(QStringLiteral("playLottery")) - paid0, method == "playLottery" ? 1 : 0);
        if (soundSpy)
            QCOMPARE(soundSpy->count(), 1);
        // Without enough chips the lottery is replaced by the dialog and a cross promotion is
        // asked for once. Otherwise it stays open with its button disabled until the answer comes.
        if (method.isEmpty()) {
            QVERIFY(!popUps()->queued().contains(shown.data()));
            QVERIFY(notEnoughMoneyShown());
            QCOMPARE(_crossPromos, 1);
        } else {
            QVERIFY(!shown->buttonThrowEnabled());
            QVERIFY(popUps()->queued().contains(shown.data()));
        }
    }

    void enterSendsNoSecondPlayBeforeTheAnswer()
    {
        GroupLottery* popUp = throwPaid();
        QVERIFY(popUp);
        QVERIFY(popUp->waitingForAnswer());
        const int before = sent(QStringLiteral("playLottery"));
        popUp->keyEnter();
        popUp->keyEnter();
        flush();
        QCOMPARE(sent(QStringLiteral("playLottery")), before);
        // The answer ends the wait, so the next Enter counts as a new throw; the chips from
        // throwPaid() easily cover a second price.
        answer(QStringLiteral("playLottery"), 0, 0);
        QVERIFY(!popUp->waitingForAnswer());
        popUp->keyEnter();
        flush();
        QCOMPARE(sent(QStringLiteral("playLottery")), before + 1);
    }

    // Follows one win along the clock: the clip and its sounds come with the answer, the text at
    // RESULT_TEXT_MS, then the flash, and the invitation at INVITATION_AFTER_WIN_MS. Each change
    // of text is checked one millisecond early and again on time.
    void aWinShowsTheHitThenItsTextThenTheInvitation()
    {
        lottery()->setFreeLottery(1);
        GroupLottery* popUp = openLottery();
        QVERIFY(popUp);
        popUp->clickThrow();
        flush();
        SoundLog sounds(RESULT_SOUNDS);
        answer(QStringLiteral("playFreeLottery"), 150, 0);
        QCOMPARE(popUp->clip(), GroupLottery::HIT);
        QVERIFY(popUp->buttonThrowEnabled());
        // The count drops as soon as the answer is handled, while the label keeps its old text
        // until its own step is due.
        QCOMPARE(lottery()->freeLottery(), 0);
        QCOMPARE(sounds.started(), (QStringList{SSoundsGame::hit, SSoundsGame::down}));
        QCOMPARE(popUp->labelText(), QStringLiteral("This lottery is free"));
        Clock::get()->advance(GroupLottery::RESULT_TEXT_MS - 1);
        QCOMPARE(popUp->labelText(), QStringLiteral("This lottery is free"));
        Clock::get()->advance(1);
        QCOMPARE(popUp->labelText(), QStringLiteral("You win 150 chips"));
        QCOMPARE(sounds.started().last(), SSounds::win);
        QVERIFY(!Tweens::isTweening(buttonOf(popUp)));
        // The flash starts at 1 s; its first pulse rises 0.4 s later.
        Clock::get()->advance(GroupLottery::FLASH_MS + FLASH_PULSE_MS - GroupLottery::RESULT_TEXT_MS);
        QVERIFY(Tweens::isTweening(buttonOf(popUp)));
        // The advances so far add up to FLASH_MS + FLASH_PULSE_MS since the answer, so this one
        // brings the clock to INVITATION_AFTER_WIN_MS - 1.
        Clock::get()->advance(GroupLottery::INVITATION_AFTER_WIN_MS - GroupLottery::FLASH_MS - FLASH_PULSE_MS - 1);
        QCOMPARE(popUp->labelText(), QStringLiteral("You win 150 chips"));
        Clock::get()->advance(1);
        // The last free play is gone: the price is back.
        QCOMPARE(popUp->labelText(), QStringLiteral("Game price is 100 chips"));
    }

    void aLossShowsOneOfTheMisses_data()
    {
        QTest::addColumn<double>("draw");
        QTest::addColumn<GroupLottery::Clip>("clip");
        QTest::newRow("above a half") << 0.51 << GroupLottery::MISS1;
        // The limit belongs to the second clip: a draw must be above 0.5 to give MISS1.
        QTest::newRow("a half") << 0.5 << GroupLottery::MISS2;
        QTest::newRow("below a half") << 0.1 << GroupLottery::MISS2;
    }

    void aLossShowsOneOfTheMisses()
    {
        QFETCH(double, draw);
        GroupLottery* popUp = throwPaid();
        QVERIFY(popUp);
        // Scripted after the throw, so that nothing before the answer can use up the single draw.
        Random::get()->script({draw});
        SoundLog sounds(RESULT_SOUNDS);
        answer(QStringLiteral("playLottery"), 0, 0);
        QTEST(popUp->clip(), "clip");
        QCOMPARE(sounds.started(), QStringList{SSoundsGame::miss});
        Clock::get()->advance(GroupLottery::RESULT_TEXT_MS);
        QCOMPARE(popUp->labelText(), QStringLiteral("You win nothing"));
        QCOMPARE(sounds.started().last(), SSounds::loose);
        // Stops one millisecond before the invitation is due, counted from the answer and not from
        // the text.
        Clock::get()->advance(GroupLottery::INVITATION_AFTER_LOSS_MS - GroupLottery::RESULT_TEXT_MS - 1);
        QCOMPARE(popUp->labelText(), QStringLiteral("You win nothing"));
        Clock::get()->advance(1);
        QCOMPARE(popUp->labelText(), QStringLiteral("Game price is 100 chips"));
    }

    // Both results put timed steps on the clock. The second throw follows 300 ms after the win,
    // before the win's text is due, and from then on just the loss may speak.
    void aSecondResultCancelsTheFirstOnesSteps()
    {
        GroupLottery* popUp = throwPaid();
        QVERIFY(popUp);
        // Listens to the two sounds that go with the texts, so the hit and miss sounds that come
        // with the answers don't count.
        SoundLog sounds({SSounds::win, SSounds::loose});
        answer(QStringLiteral("playLottery"), 500, 0);
        Clock::get()->advance(300);
        popUp->clickThrow();
        flush();
        answer(QStringLiteral("playLottery"), 0, 0);
        Clock::get()->advance(GroupLottery::RESULT_TEXT_MS);
        QCOMPARE(popUp->labelText(), QStringLiteral("You win nothing"));
        QCOMPARE(sounds.started(), QStringList{SSounds::loose});
        Clock::get()->advance(GroupLottery::INVITATION_AFTER_LOSS_MS - GroupLottery::RESULT_TEXT_MS);
        QCOMPARE(popUp->labelText(), QStringLiteral("Game price is 100 chips"));
        // Moves past the time at which the win's own invitation would have come, to show that none
        // of its steps is still pending.
        Clock::get()->advance(GroupLottery::INVITATION_AFTER_WIN_MS);
        QCOMPARE(popUp->labelText(), QStringLiteral("Game price is 100 chips"));
        QCOMPARE(sounds.started(), QStringList{SSounds::loose});
    }

    void theServerRefusingTheChipsClosesTheLottery()
    {
        QPointer<GroupLottery> popUp = throwPaid();
        QVERIFY(popUp);
        // Error 201 is treated like a shortage noticed before the throw: the lottery closes, the
        // dialog appears and one cross promotion is asked for.
        _server.answerError(lastId(QStringLiteral("playLottery")), 201, QStringLiteral("Not enough money"));
        sync();
        QVERIFY(!popUps()->queued().contains(popUp.data()));
        QVERIFY(notEnoughMoneyShown());
        QCOMPARE(_crossPromos, 1);
    }

    // An error other than 201 leaves the pop-up open with its text unchanged and gives the button
    // back, so the play can be tried again.
    void anotherErrorLetsThePlayerThrowAgain()
    {
        GroupLottery* popUp = throwPaid();
        QVERIFY(popUp);
        const QString text = popUp->labelText();
        _server.answerError(lastId(QStringLiteral("playLottery")), 500, QStringLiteral("Busy"));
        sync();
        QVERIFY(popUps()->queued().contains(popUp));
        QVERIFY(popUp->buttonThrowEnabled());
        QVERIFY(!popUp->waitingForAnswer());
        QCOMPARE(popUp->labelText(), text);
        QVERIFY(!notEnoughMoneyShown());
        QCOMPARE(_crossPromos, 0);
    }

    void closingShowsTheInterstitialButTakingOffByClassDoesNot_data()
    {
        QTest::addColumn<bool>("byToast");
        QTest::addColumn<int>("crossPromos");
        QTest::newRow("the close button") << false << 1;
        QTest::newRow("a toast's click") << true << 0;
    }

    void closingShowsTheInterstitialButTakingOffByClassDoesNot()
    {
        QFETCH(bool, byToast);
        QPointer<GroupLottery> popUp = openLottery();
        QVERIFY(popUp);
        QSignalSpy cancel(ArtLibrary::getInstance()->sound(SSounds::clickCancel), &SoundAsset::started);
        // The hook takes the lottery out of the queue without going through its close button, so
        // neither the cancel sound nor the cross promotion follows.
        if (byToast)
            hooks().closePopUpsWhenClickOnSmallPopUp();
        else
            popUp->clickClose();
        QCOMPARE(queuedCount<GroupLottery>(), 0);
        QTEST(_crossPromos, "crossPromos");
        QCOMPARE(cancel.count(), byToast ? 0 : 1);
    }

    void anAnswerAfterTheLotteryClosedChangesNothing()
    {
        QPointer<GroupLottery> popUp = throwPaid();
        QVERIFY(popUp);
        // Closed while the play is still unanswered, so the reply comes in for a pop-up that has
        // left the queue.
        popUp->clickClose();
        answer(QStringLiteral("playLottery"), 1000, 4);
        // Deletion may need another turn of the event loop, hence the retry. The 4 free plays in
        // the late answer must not be taken over.
        QTRY_VERIFY(!popUp);
        QCOMPARE(lottery()->freeLottery(), 0);
        QCOMPARE(queuedCount<GroupLottery>(), 0);
    }

    void theLotteryBannerWaitsWhileALotteryIsQueued_data()
    {
        QTest::addColumn<bool>("lotteryQueued");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("required");
        QTest::newRow("the lottery's, with a lottery") << true << int(Banner::LOTTERY) << false;
        QTest::newRow("the lottery's, without one") << false << int(Banner::LOTTERY) << true;
        // Just the lottery's own type is held back; the next type number stands for any other
        // banner.
        QTest::newRow("another one, with a lottery") << true << int(Banner::LOTTERY) + 1 << true;
    }

    void theLotteryBannerWaitsWhileALotteryIsQueued()
    {
        QFETCH(bool, lotteryQueued);
        QFETCH(int, type);
        if (lotteryQueued)
            popUps()->push(new GroupLottery());
        QTEST(hooks().isRequiredBanner(type), "required");
    }

    // The delay runs from the moment the pop-up shows, and the button stays disabled meanwhile.
    // The flush() before the first count makes sure that a throw sent too early would be noticed.
    void anAutomaticLotteryThrowsASecondAfterItShows()
    {
        lottery()->setFreeLottery(1);
        const int before = sent(QStringLiteral("playFreeLottery"));
        GroupLottery* popUp = openLottery(true);
        QVERIFY(popUp);
        QVERIFY(!popUp->buttonThrowEnabled());
        Clock::get()->advance(GroupLottery::AUTO_THROW_MS - 1);
        flush();
        QCOMPARE(sent(QStringLiteral("playFreeLottery")), before);
        Clock::get()->advance(1);
        flush();
        QCOMPARE(sent(QStringLiteral("playFreeLottery")), before + 1);
    }

    void aWinLeadsToTheProfilesPopUpAndANewLottery()
    {
        QPointer<WinBanner> banner = new WinBanner();
        // Has to be set before the answer, which already decides by it whether the button comes
        // back. init() clears it for whichever test runs next.
        hooks().popUpWhenLotteryWin.set([banner] { return banner.data(); });
        QPointer<GroupLottery> popUp = throwPaid();
        QVERIFY(popUp);
        answer(QStringLiteral("playLottery"), 250, 0);
        // Unlike after a plain win, the button stays disabled, because this pop-up is about to
        // give way to the banner.
        QVERIFY(!popUp->buttonThrowEnabled());
        Clock::get()->advance(GroupLottery::BANNER_MS - 1);
        QVERIFY(popUps()->queued().contains(popUp.data()));
        Clock::get()->advance(1);
        QVERIFY(!popUps()->queued().contains(popUp.data()));
        QCOMPARE(_crossPromos, 1);
        // The banner comes first and a fresh lottery waits behind it, so the player gets back to
        // the game by closing the banner. That lottery must not throw by itself.
        const QList<QObject*> queued = popUps()->queued();
        QCOMPARE(queued.size(), 2);
        QCOMPARE(queued.at(0), banner.data());
        QCOMPARE(banner->text, QStringLiteral("Play again"));
        auto* next = qobject_cast<GroupLottery*>(queued.at(1));
        QVERIFY(next && !next->autoThrow());
    }
};

// QTEST_MAIN creates a GUI application, which the QQuickItem objects used here need.
QTEST_MAIN(TestLottery)
#include "tst_lottery.moc"

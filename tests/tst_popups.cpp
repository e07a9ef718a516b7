/*
 * Drives the SPopUps queue over a real connection to a FakeServer, with the Clock switched to
 * manual so that showings, pauses and close times move when a test advances it. initTestCase fills
 * the CC slots with test classes and signs the client in once; init then empties the queue and
 * renews the connection before each test. A typical test pushes pop-ups, advances by 0 so that the
 * head is shown, acts, and compares the shown item, the queue and the list of closed names. The
 * singletons, that static list and the messages the server has received outlive a single test, so
 * checks on the wire compare with an earlier count or list.
 */
#include "ErrorLines.h"
#include "FakeServer.h"

#include "components/CC.h"
#include "components/popups/GroupPopUp.h"
#include "components/popups/PopUp.h"
#include "components/popups/SPopUps.h"
#include "components/shop/GroupShop.h"
#include "components/shop/SProducts.h"
#include "global/SGlobal.h"
#include "locals/SLocals.h"
#include "logs/SLogs.h"
#include "notifications/SNotifications.h"
#include "platform/Clock.h"
#include "platform/art/MovieClip.h"
#include "sockets/SSocketHTTP.h"
#include "tournament/STournament.h"

#include <QJsonArray>
#include <QPointer>
#include <QtTest>
#include <stdexcept>

// Pop-ups of our own for the registry slots; each counts the runs of its close().
class TestPopUp : public PopUp
{
    Q_OBJECT
public:
    // Shared by all instances and tests, so emptyPopUps() has to clear it. It holds names in place
    // of pointers, which lets a test compare the closing order without touching pop-ups that may
    // be gone.
    static inline QStringList closed;
    Q_INVOKABLE void close() override
    {
        // Recorded before the base close runs, so if one close sets off another, the outer one
        // comes first in the list.
        closed.append(objectName());
        PopUp::close();
    }
};

// Fills the CC::GroupRooms slot. Q_OBJECT gives it a meta-object of its own, which is what the
// store and restore test compares the stored class with.
class TestRooms : public TestPopUp
{
    Q_OBJECT
};

// Derives from the class registered for CC::GroupRooms and is in no slot itself, so finding it
// through that slot shows that class lookups accept subclasses.
class TestRoomsVariant : public TestRooms
{
    Q_OBJECT
};

class TestVisitBonus : public TestPopUp
{
    Q_OBJECT
};

class TestTournament : public TestPopUp
{
    Q_OBJECT
};

// A pop-up that moves itself after every centring, as the game-over pop-up does.
class TestMovingPopUp : public TestPopUp
{
    Q_OBJECT
public:
    // Adds to y as it stands, so the result is right when the centring has written y first.
    // Q_INVOKABLE makes the method callable by name through the meta-object, as PopUp is not
    // overridden here.
    Q_INVOKABLE void overridePosition() { setY(y() + 16); }
};

namespace {
// Makes a pop-up with no parent. Pushing hands it to the queue, which destroys it after removal; a
// test that does not push it has to delete it itself, as the stranger and narrow ones show.
template <class T>
T* named(const QString& name, double width = 300, double height = 200)
{
    auto* popUp = new T();
    popUp->setObjectName(name);
    popUp->setWidth(width);
    popUp->setHeight(height);
    return popUp;
}

// Fills a slot with a factory for blank pictures that carry the slot's name, so a test can tell
// from objectName() which slot a dialog took its picture from. The name is captured by value
// because the factory outlives this call.
template <class T>
void setPicture(CCSlot& slot, const QString& name)
{
    slot.set(&T::staticMetaObject, [name] {
        auto* picture = new T();
        picture->setObjectName(name);
        return picture;
    });
}
}

// The modal pop-up queue and the dialog, with time stepped by the manual clock and the
// acknowledgements and requests checked on the wire of a real peer.
class TestPopUps : public QObject
{
    Q_OBJECT

private:
    FakeServer _server;
    // One counter serves both the notices of the tests and the markers of acknowledged(), so the
    // two cannot share an id. It is raised before use: the first id handed out is 501.
    int _nextNotificationId = 500;
    ErrorLines _errors;
    int _keepAlive = 0;
    // Ids that acknowledged() confirmed for its own use. They are kept for the whole run because
    // the server's list of received messages still holds the old ones at each later reading.
    QList<int> _markers;
    // Last number heard back by the testKeepAlive listener; keepAlive() waits until it equals the
    // number just sent.
    int _keptAlive = 0;

    SPopUps* popUps() { return SPopUps::getInstance(); }
    QObject* shown() { return popUps()->selectedItem(); }

    // Destroys objects waiting on deleteLater(). The null receiver means objects of the whole
    // thread, and the event type keeps other posted events in place, so a test can check
    // destruction without running the event loop.
    void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Brings the queue to a known empty state without running close actions. The 5000 ms step lets
    // pending timers run out, such as that of a dropped dialog with a close time of 3 seconds, and
    // the deletions follow. The list of closed names is cleared last, so that nothing logged by
    // these steps reaches the next test.
    void emptyPopUps()
    {
        popUps()->removeAll(false);
        Clock::get()->advance(5000);
        flushDeletes();
        TestPopUp::closed.clear();
    }

    // A byte from the server, so that the connection's watchdog never sees it silent for long
    // while the tests step the clock.
    void keepAlive()
    {
        const int marker = ++_keepAlive;
        _server.push(QStringLiteral("testKeepAlive"), QJsonArray{marker});
        // Waits in real time, since the byte comes over a socket. Matching the exact number rules
        // out a late echo of an earlier call.
        QVERIFY(QTest::qWaitFor([&] { return _keptAlive == marker; }, 3000));
    }

    // Every acknowledgement sent before this returns has reached the server.
    QList<int> acknowledged()
    {
        // The marker is confirmed after everything the test has sent. Messages on one connection
        // arrive in order, so once the marker is at the server, earlier acknowledgements are there
        // too, and an id that is absent was not sent.
        const int marker = ++_nextNotificationId;
        SNotifications::getInstance()->confirm(marker);
        // QVERIFY leaves its function with a plain return, which does not compile in a function
        // that returns a list, so it sits in a lambda of its own. On a timeout the test is marked
        // as failed but the code below still runs.
        [&] { QVERIFY(QTest::qWaitFor([&] { return acknowledgedIds().contains(marker); }, 3000)); }();
        _markers.append(marker);
        QList<int> ids = acknowledgedIds();
        // Takes out the markers of this call and of earlier ones. With 501 confirmed by a notice
        // and 502 as the marker, the list 501, 502 becomes 501. std::as_const keeps the loop from
        // detaching the shared list.
        for (int known : std::as_const(_markers))
            ids.removeAll(known);
        return ids;
    }

    // Takes the first parameter of each message in the order received. Repeats are kept, so an id
    // acknowledged twice shows up twice.
    QList<int> acknowledgedIds() const
    {
        QList<int> ids;
        for (const QJsonObject& message : _server.receivedMessages(QStringLiteral("notificationReceived")))
            ids.append(message.value("params").toArray().at(0).toInt());
        return ids;
    }

    int newNotificationId() { return ++_nextNotificationId; }

    // Sets the close action, replacing one set before. The list is captured by reference and must
    // still exist when the dialog closes.
    GroupPopUp* counted(GroupPopUp* dialog, QStringList& runs)
    {
        dialog->setOnClose([&runs] { runs.append(QStringLiteral("onClose")); });
        return dialog;
    }

    // The dialog is already queued when this returns, since dialog() pushes it. The order of the
    // entries matters: a button is expected to give its own action first and "onClose" second.
    // Without a cancel label the dialog has just the OK button.
    GroupPopUp* dialogWithCounters(QStringList& runs, const QString& labelCancel = {})
    {
        GroupPopUp* dialog = popUps()->dialog({.text = QStringLiteral("Text"),
                                               .labelCancel = labelCancel,
                                               .onOk = [&runs] { runs.append(QStringLiteral("onOk")); },
                                               .onCancel = [&runs] { runs.append(QStringLiteral("onCancel")); }});
        return counted(dialog, runs);
    }

    // Brings the client into the tournament by answering its own request, and returns once the
    // client has taken the answer in.
    void enterTournament()
    {
        SSocketHTTP::getInstance()->call(QStringLiteral("enterTournament"), QJsonArray{7});
        QVERIFY(_server.waitForMethod(QStringLiteral("enterTournament")));
        // Earlier requests stay in the server's list, so last() picks the newest. The answer has
        // to carry that request's id to be matched to the call.
        _server.answer(_server.receivedMessages(QStringLiteral("enterTournament")).last().value("id").toInt(), true);
        QVERIFY(QTest::qWaitFor([] { return STournament::getInstance()->entered(); }, 3000));
    }

private slots:
    void initTestCase()
    {
        // Comes before the slots are filled and the connection is opened, so that timers started
        // from here on wait for advance().
        Clock::get()->useManual();
        SLogs::getInstance();
        _errors.listen();
        CC::GroupPopUp.setClass<GroupPopUp>();
        CC::GroupRooms.setClass<TestRooms>();
        CC::GroupVisitBonus.setClass<TestVisitBonus>();
        CC::GroupTournament.setClass<TestTournament>();
        CC::GroupShop.setClass<GroupShop>();
        setPicture<MovieClip>(CC::McIconError, QStringLiteral("McIconError"));
        setPicture<MovieClip>(CC::MCIconMoney, QStringLiteral("MCIconMoney"));
        setPicture<MovieClip>(CC::MCIconVIP, QStringLiteral("MCIconVIP"));
        STournament::getInstance();
        SSocketHTTP::getInstance()->connectAndAuth(QString(), QStringLiteral("127.0.0.1"), _server.tcpPort());
        QVERIFY(_server.waitForMethod(QStringLiteral("auth")));
        _server.answer(_server.receivedMessages(QStringLiteral("auth")).last().value("id").toInt(),
                       QJsonObject{{"userId", 1234567}, {"authToken", "token-1"}});
        // The tests rely on a signed-in connection for acknowledgements and tournament calls, so
        // setup ends when the client has processed the answer, not when the server has sent it.
        QVERIFY(QTest::qWaitFor([] { return SSocketHTTP::getInstance()->connectedAndAuth(); }, 3000));
        SSocketHTTP::getInstance()->addListener(QStringLiteral("testKeepAlive"), this, [this](const SocketEvent& event) {
            _keptAlive = event.params.toArray().at(0).toInt();
        });
    }

    void init()
    {
        emptyPopUps();
        // Comes after emptyPopUps(), which moves the clock by 5000 ms; the other way round, the
        // test would begin with that silence already on the watchdog.
        keepAlive();
    }

    // push() queues the pop-up and returns the same pointer, but the showing waits for a timer of
    // zero length. Until advance(0) the queue has one entry while nothing is selected.
    void pushShowsOnALaterTurn()
    {
        auto* popUp = named<TestPopUp>("a");
        QCOMPARE(popUps()->push(popUp), popUp);
        QCOMPARE(shown(), nullptr);
        QCOMPARE(popUps()->length(), 1);
        QVERIFY(!popUp->onScreen());
        Clock::get()->advance(0);
        QCOMPARE(shown(), popUp);
        QVERIFY(popUp->onScreen());
        QVERIFY(popUp->focus());
    }

    // The pause is checked on both sides of its end: one millisecond short of it nothing is shown,
    // and the last millisecond brings the second pop-up. In between, the queue still counts the
    // waiting one.
    void nextFollowsAPauseAfterARemoval()
    {
        auto* first = named<TestPopUp>("first");
        auto* second = named<TestPopUp>("second");
        popUps()->push(first);
        popUps()->push(second);
        Clock::get()->advance(0);
        QCOMPARE(shown(), first);
        first->close();
        QCOMPARE(shown(), nullptr);
        QCOMPARE(popUps()->length(), 1);
        Clock::get()->advance(SPopUps::SHOW_NEXT_AFTER_REMOVAL_MS - 1);
        QCOMPARE(shown(), nullptr);
        Clock::get()->advance(1);
        QCOMPARE(shown(), second);
    }

    void pushDuringThePauseShowsTheHeadAtOnce_data()
    {
        QTest::addColumn<bool>("olderWaiting");
        QTest::newRow("the pushed pop-up") << false;
        QTest::newRow("an older waiting pop-up") << true;
    }

    void pushDuringThePauseShowsTheHeadAtOnce()
    {
        QFETCH(bool, olderWaiting);
        auto* first = named<TestPopUp>("first");
        popUps()->push(first);
        QPointer<TestPopUp> older = olderWaiting ? named<TestPopUp>("older") : nullptr;
        if (older)
            popUps()->push(older);
        Clock::get()->advance(0);
        popUps()->remove(first);
        // Still inside the pause that the removal began, which the check after the push confirms:
        // nothing is shown yet, even with an older pop-up waiting.
        Clock::get()->advance(50);
        auto* pushed = named<TestPopUp>("pushed");
        popUps()->push(pushed);
        QCOMPARE(shown(), nullptr);
        Clock::get()->advance(0);
        // A push cuts the pause short, but it does not jump the queue. With an older pop-up
        // waiting, the queue is older, pushed, and the older one is shown; otherwise the pushed
        // one is itself the head.
        QCOMPARE(shown(), olderWaiting ? static_cast<QObject*>(older) : static_cast<QObject*>(pushed));
    }

    void removeOfAPopUpNotQueuedSchedulesNothing()
    {
        auto* first = named<TestPopUp>("first");
        auto* second = named<TestPopUp>("second");
        popUps()->push(first);
        popUps()->push(second);
        Clock::get()->advance(0);
        popUps()->remove(first);
        // The next two removals find nothing in the queue and must leave the running pause alone.
        // It has to be over after 150 + 50 = 200 ms; a restart at 150 would put the showing a full
        // pause later.
        Clock::get()->advance(150);
        popUps()->remove(first);
        auto* stranger = named<TestPopUp>("stranger");
        // Asks for closing as well, yet the closed list has to stay empty: a pop-up that is not
        // queued is left untouched, and the test deletes it at the end.
        popUps()->remove(stranger, true);
        Clock::get()->advance(50);
        QCOMPARE(shown(), second);
        QVERIFY(TestPopUp::closed.isEmpty());
        delete stranger;
    }

    void removeRunsCloseOnlyWhenAsked_data()
    {
        QTest::addColumn<bool>("close");
        QTest::newRow("without closing") << false;
        QTest::newRow("with closing") << true;
    }

    void removeRunsCloseOnlyWhenAsked()
    {
        QFETCH(bool, close);
        auto* popUp = named<TestPopUp>("a");
        popUps()->push(popUp);
        Clock::get()->advance(0);
        popUps()->remove(popUp, close);
        // The flag decides whether close() runs; the pop-up leaves the queue and the screen in
        // both rows. One entry in the list also means that close() ran once, not again through its
        // own removal.
        QCOMPARE(TestPopUp::closed, close ? QStringList{"a"} : QStringList{});
        QCOMPARE(popUps()->length(), 0);
        QVERIFY(!popUp->onScreen());
    }

    void aDroppedPopUpIsDestroyed()
    {
        QPointer<TestPopUp> popUp = named<TestPopUp>("a");
        int heard = 0;
        SSocketHTTP::getInstance()->addListener(QStringLiteral("setOnlineUsers"), popUp, [&heard](const SocketEvent&) { ++heard; });
        popUps()->push(popUp);
        Clock::get()->advance(0);
        popUp->close();
        // Sent after the close but before the destruction. The client reads its socket when the
        // event loop runs, which is in the wait below, and by then the listener's owner is gone.
        _server.push(QStringLiteral("setOnlineUsers"), QJsonArray{3});
        flushDeletes();
        QVERIFY(popUp.isNull());
        // Success here is silence, so there is no condition to wait for, just a stretch of real
        // time in which the message can arrive.
        QTest::qWait(50);
        QCOMPARE(heard, 0);
    }

    // Covers one shown and one waiting dialog. Both leave without onCancel or onClose, and the
    // shown one also leaves without acknowledging its notice, so dropping a dialog is not the same
    // as closing it.
    void removeAllWithoutClosingRunsNoCloseAction()
    {
        QStringList runs;
        const int id = newNotificationId();
        GroupPopUp* shownDialog = dialogWithCounters(runs);
        shownDialog->setNotificationId(id);
        dialogWithCounters(runs, QStringLiteral("Cancel"));
        Clock::get()->advance(0);
        popUps()->removeAll();
        QCOMPARE(popUps()->length(), 0);
        QCOMPARE(shown(), nullptr);
        // Long enough for a showing scheduled by the removals to take place, if there were one.
        Clock::get()->advance(1000);
        QCOMPARE(shown(), nullptr);
        QVERIFY(runs.isEmpty());
        QVERIFY(!acknowledged().contains(id));
    }

    void removeAllWithClosingAlsoRemovesWhatCloseActionsPush()
    {
        QStringList runs;
        GroupPopUp* first = dialogWithCounters(runs);
        // Replaces the action set by dialogWithCounters(), so the plain "onClose" entry can come
        // just from the second dialog.
        first->setOnClose([&] {
            runs.append(QStringLiteral("first onClose"));
            popUps()->push(named<TestPopUp>("pushed by a close action"));
        });
        dialogWithCounters(runs);
        Clock::get()->advance(0);
        // The queue is first, second when this starts, and closing the first appends a third. The
        // third has to be closed as well, so the removal must go on until the queue is empty and
        // not stop at the entries it began with.
        popUps()->removeAll(true);
        QCOMPARE(runs, (QStringList{"first onClose", "onClose"}));
        QCOMPARE(TestPopUp::closed, QStringList{"pushed by a close action"});
        QCOMPARE(popUps()->length(), 0);
        Clock::get()->advance(1000);
        QCOMPARE(shown(), nullptr);
    }

    void removeByClassTakesShownAndWaitingInstances_data()
    {
        QTest::addColumn<bool>("roomsShown");
        QTest::newRow("only a waiting instance") << false;
        QTest::newRow("the shown instance") << true;
    }

    // With rooms shown, the queue rooms, other, variant shrinks to other, which then waits out the
    // pause. With rooms waiting, the queue other, rooms, variant shrinks to the same, but other
    // was on screen already and stays there without a pause.
    void removeByClassTakesShownAndWaitingInstances()
    {
        QFETCH(bool, roomsShown);
        auto* other = named<TestPopUp>("other");
        auto* rooms = named<TestRooms>("rooms");
        auto* variant = named<TestRoomsVariant>("variant");
        if (roomsShown)
            popUps()->push(rooms);
        popUps()->push(other);
        if (!roomsShown)
            popUps()->push(rooms);
        popUps()->push(variant);
        Clock::get()->advance(0);
        QVERIFY(popUps()->hasClass(CC::GroupRooms));
        popUps()->removeByClass(CC::GroupRooms);
        QCOMPARE(TestPopUp::closed, (QStringList{"rooms", "variant"}));
        QVERIFY(!popUps()->hasClass(CC::GroupRooms));
        QCOMPARE(popUps()->queued(), QList<QObject*>{other});
        if (roomsShown) {
            QCOMPARE(shown(), nullptr);
            Clock::get()->advance(SPopUps::SHOW_NEXT_AFTER_REMOVAL_MS);
        }
        QCOMPARE(shown(), other);
    }

    void hasClassSeesWaitingPopUpsAndSubclasses()
    {
        popUps()->push(named<TestPopUp>("shown"));
        popUps()->push(named<TestRoomsVariant>("waiting variant"));
        Clock::get()->advance(0);
        QVERIFY(popUps()->hasClass(CC::GroupRooms));
        QVERIFY(!popUps()->hasClass(CC::GroupVisitBonus));
        // No class was set for this slot in initTestCase, so this covers the answer for an
        // unfilled slot: false.
        QVERIFY(!popUps()->hasClass(CC::GroupQuests));
    }

    void aPopUpPutInFrontClosesTheShownOneForGood()
    {
        auto* before = named<TestPopUp>("before");
        auto* waiting = named<TestPopUp>("waiting");
        auto* another = named<TestPopUp>("another");
        popUps()->push(before);
        popUps()->push(waiting);
        popUps()->push(another);
        Clock::get()->advance(0);
        QStringList runs;
        GroupPopUp* notice = counted(popUps()->dialog({.text = QStringLiteral("Notice")}), runs);
        // The queue is before, waiting, another, notice. Selecting the last one closes and removes
        // the shown one, but leaves the notice in its place at the end instead of moving it to the
        // front.
        popUps()->setSelectedItem(notice);
        QCOMPARE(shown(), notice);
        QCOMPARE(TestPopUp::closed, QStringList{"before"});
        QCOMPARE(popUps()->queued(), (QList<QObject*>{waiting, another, notice}));
        // Closing the earlier pop-up this way must not start the usual pause, at the end of which
        // the head of the queue would replace the notice.
        Clock::get()->advance(1000);
        QCOMPARE(shown(), notice);

        // Removing a waiting pop-up does start the pause. When it ends the head, waiting, is
        // selected, and that closes the notice in turn, so its "onClose" runs and one entry is
        // left.
        popUps()->remove(another);
        QCOMPARE(shown(), notice);
        Clock::get()->advance(SPopUps::SHOW_NEXT_AFTER_REMOVAL_MS);
        QCOMPARE(shown(), waiting);
        QCOMPARE(runs, QStringList{"onClose"});
        QCOMPARE(popUps()->queued(), QList<QObject*>{waiting});
    }

    // Selecting a different pop-up closes the shown one, so selecting the same one again has to
    // stop early, or the pop-up would close itself.
    void writingTheShownPopUpChangesNothing()
    {
        auto* popUp = named<TestPopUp>("a");
        popUps()->push(popUp);
        Clock::get()->advance(0);
        QSignalSpy changes(popUps(), &SPopUps::selectedItemChanged);
        popUps()->setSelectedItem(popUp);
        QCOMPARE(changes.count(), 0);
        QVERIFY(TestPopUp::closed.isEmpty());
    }

    // A title or OK label that is not given falls back to "Alert" or "Ok". The cancel label has no
    // fallback: left empty, it makes the dialog OK-only.
    void dialogFillsItsFields_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("labelOk");
        QTest::addColumn<QString>("labelCancel");
        QTest::addColumn<double>("closeTime");
        QTest::addColumn<QString>("expectedTitle");
        QTest::addColumn<QString>("expectedOk");
        QTest::newRow("defaults") << QString() << QString() << QString() << 0.0 << "Alert" << "Ok";
        QTest::newRow("given") << "Title" << "Yes" << "No" << 2.5 << "Title" << "Yes";
    }

    void dialogFillsItsFields()
    {
        QFETCH(QString, title);
        QFETCH(QString, labelOk);
        QFETCH(QString, labelCancel);
        QFETCH(double, closeTime);
        auto* picture = new MovieClip();
        GroupPopUp* dialog = popUps()->dialog({.text = QStringLiteral("Message"),
                                               .title = title,
                                               .labelOk = labelOk,
                                               .labelCancel = labelCancel,
                                               .imageLeft = picture,
                                               .notificationId = 12,
                                               .closeTime = closeTime});
        QTEST(dialog->title(), "expectedTitle");
        QTEST(dialog->labelOk(), "expectedOk");
        QCOMPARE(dialog->labelCancel(), labelCancel);
        QCOMPARE(dialog->okOnly(), labelCancel.isEmpty());
        QCOMPARE(dialog->text(), QStringLiteral("Message"));
        QCOMPARE(dialog->imageLeft(), picture);
        QCOMPARE(dialog->notificationId(), 12);
        QCOMPARE(dialog->closeTime(), closeTime);
        // Font size, alignment, colour and the close button were not passed to dialog(), so these
        // lines pin its defaults.
        QCOMPARE(dialog->fontSize(), 18);
        QCOMPARE(dialog->textAlign(), QStringLiteral("left"));
        QCOMPARE(dialog->color(), 0xFFFFFF);
        QVERIFY(dialog->showClose());
        QCOMPARE(popUps()->queued(), QList<QObject*>{dialog});
    }

    // The slot holds a class that does not derive from GroupPopUp. The refusal has to come before
    // the push, so that no half-made entry stays in the queue.
    void dialogRefusesAClassThatIsNoDialog()
    {
        QVERIFY_THROWS_EXCEPTION(std::logic_error, popUps()->dialog({.text = QStringLiteral("Text")}, CC::GroupRooms));
        QCOMPARE(popUps()->length(), 0);
    }

    void buttonsRunTheirActionOnceAndClose_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<QStringList>("runs");
        QTest::newRow("OK") << "ok" << QStringList{"onOk", "onClose"};
        QTest::newRow("Cancel, close button, Escape") << "cancel" << QStringList{"onCancel", "onClose"};
    }

    void buttonsRunTheirActionOnceAndClose()
    {
        QFETCH(QString, press);
        QStringList runs;
        GroupPopUp* dialog = dialogWithCounters(runs, QStringLiteral("Cancel"));
        Clock::get()->advance(0);
        // Called by name so that the data row can choose the button. The call is direct, as both
        // sides are on one thread, and the actions have run when it returns.
        QMetaObject::invokeMethod(dialog, press.toLatin1().constData());
        QTEST(runs, "runs");
        QCOMPARE(popUps()->length(), 0);
        // The dialog has left the queue but is not destroyed yet, because deferred deletions wait
        // for the event loop. A second press on it must add no entry.
        QMetaObject::invokeMethod(dialog, press.toLatin1().constData());
        QTEST(runs, "runs");
    }

    void escapeWithoutOnCancelCloses()
    {
        GroupPopUp* dialog = popUps()->dialog({.text = QStringLiteral("Text")});
        Clock::get()->advance(0);
        dialog->cancel();
        QCOMPARE(popUps()->length(), 0);
        QCOMPARE(shown(), nullptr);
    }

    void aThrowingActionIsContainedAndTheDialogStillCloses_data()
    {
        QTest::addColumn<QString>("press");
        QTest::newRow("OK") << "ok";
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("tap on an OK-only dialog") << "tapContent";
    }

    void aThrowingActionIsContainedAndTheDialogStillCloses()
    {
        QFETCH(QString, press);
        QStringList runs;
        const auto fail = [] { throw std::runtime_error("broken action"); };
        GroupPopUp* dialog = counted(popUps()->dialog({.text = QStringLiteral("Text"), .onOk = fail, .onCancel = fail}), runs);
        Clock::get()->advance(0);
        // Drops lines logged earlier, so the one line counted below comes from this press.
        _errors.clear();
        QMetaObject::invokeMethod(dialog, press.toLatin1().constData());
        // The exception must not leave the press: it ends as one logged line with its message, and
        // the closing then goes on, as "onClose" and the empty queue show.
        QCOMPARE(_errors.lines().size(), 1);
        QVERIFY(_errors.lines().constFirst().contains(QStringLiteral("broken action")));
        QCOMPARE(runs, QStringList{"onClose"});
        QCOMPARE(popUps()->length(), 0);
    }

    void aTapOnTheContentConfirmsOnlyAnOkOnlyDialog_data()
    {
        QTest::addColumn<QString>("labelCancel");
        QTest::addColumn<QStringList>("runs");
        QTest::newRow("OK only") << QString() << QStringList{"onOk", "onClose"};
        QTest::newRow("with Cancel") << "Cancel" << QStringList{};
    }

    // With a single button a tap can stand for OK. With a cancel label the choice is the player's,
    // so a tap runs neither action and does not close.
    void aTapOnTheContentConfirmsOnlyAnOkOnlyDialog()
    {
        QFETCH(QString, labelCancel);
        QStringList runs;
        GroupPopUp* dialog = dialogWithCounters(runs, labelCancel);
        Clock::get()->advance(0);
        dialog->tapContent();
        QTEST(runs, "runs");
    }

    void closingAcknowledgesTheNotificationId_data()
    {
        QTest::addColumn<bool>("withId");
        QTest::newRow("a notice") << true;
        QTest::newRow("no notification id") << false;
    }

    void closingAcknowledgesTheNotificationId()
    {
        QFETCH(bool, withId);
        const int id = newNotificationId();
        GroupPopUp* dialog = popUps()->dialog({.text = QStringLiteral("Notice"), .notificationId = withId ? id : -1});
        Clock::get()->advance(0);
        const QList<int> before = acknowledged();
        dialog->ok();
        QList<int> after = acknowledged();
        // Takes out one entry for each earlier one. An id acknowledged a second time would
        // therefore remain and fail the comparison, which holds for a new id and for the row with
        // -1 alike.
        for (int known : before)
            after.removeOne(known);
        QCOMPARE(after, withId ? QList<int>{id} : QList<int>{});
    }

    void errorDialogAcknowledgesNothing()
    {
        const QList<int> before = acknowledged();
        GroupPopUp* dialog = popUps()->error(QStringLiteral("Broken"));
        QCOMPARE(dialog->title(), QStringLiteral("Error"));
        QCOMPARE(dialog->labelOk(), QStringLiteral("Ok"));
        QVERIFY(dialog->okOnly());
        QCOMPARE(dialog->fontSize(), SPopUps::ERROR_FONT_SIZE);
        QCOMPARE(dialog->notificationId(), -1);
        QVERIFY(dialog->imageLeft());
        QCOMPARE(dialog->imageLeft()->objectName(), QStringLiteral("McIconError"));
        Clock::get()->advance(0);
        dialog->ok();
        // The two lists can be equal although each reading sends a marker, because acknowledged()
        // removes its markers from the result.
        QCOMPARE(acknowledged(), before);
    }

    void errorDialogTakesTheGivenPicture()
    {
        auto* picture = new MovieClip();
        QCOMPARE(popUps()->error(QStringLiteral("Broken"), picture)->imageLeft(), picture);
    }

    void autoCloseStartsOnScreen()
    {
        QStringList runs;
        GroupPopUp* dialog = counted(popUps()->dialog({.text = QStringLiteral("Soon"), .closeTime = 3}), runs);
        // dialog() has queued it already. Pushing it again must not make a second entry, since one
        // close is expected to empty the queue.
        popUps()->push(dialog);
        Clock::get()->advance(0);
        // The close time is in seconds and counts from the showing, which the advance by 0 brought
        // about: 3 means nothing at 2999 ms and the close at 3000.
        Clock::get()->advance(2999);
        QVERIFY(runs.isEmpty());
        Clock::get()->advance(1);
        QCOMPARE(runs, QStringList{"onClose"});
        QCOMPARE(popUps()->length(), 0);
    }

    // The time is 1000 ms before the drop and 2000 ms after it, 3000 in all. Until then the dialog
    // stays alive outside the queue, with nothing closed or acknowledged; at the end it runs its
    // close action, confirms its id and is destroyed.
    void aDroppedDialogStillClosesItselfWhenItsTimeComes()
    {
        QStringList runs;
        const int id = newNotificationId();
        QPointer<GroupPopUp> dialog = counted(
            popUps()->dialog({.text = QStringLiteral("Soon"), .notificationId = id, .closeTime = 3}), runs);
        Clock::get()->advance(0);
        Clock::get()->advance(1000);
        popUps()->removeAll();
        flushDeletes();
        QVERIFY(!dialog.isNull());
        QVERIFY(runs.isEmpty());
        QVERIFY(!acknowledged().contains(id));
        Clock::get()->advance(2000);
        QCOMPARE(runs, QStringList{"onClose"});
        QVERIFY(acknowledged().contains(id));
        flushDeletes();
        QVERIFY(dialog.isNull());
    }

    void shopAlertsLeadToTheShop_data()
    {
        QTest::addColumn<bool>("vip");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("tab");
        QTest::newRow("chips") << false << "You haven't chips for this opperation. Buy more chips ?" << "MCIconMoney" << 0;
        QTest::newRow("VIP") << true << "You have to be a VIP. Buy VIP ?" << "MCIconVIP" << 1;
    }

    void shopAlertsLeadToTheShop()
    {
        QFETCH(bool, vip);
        QFETCH(int, tab);
        // Starts on a tab that neither row expects, so the 0 or 1 at the end must have been set by
        // the alert.
        SProducts::getInstance()->setSelectedIndexTab(2);
        GroupPopUp* alert = vip ? popUps()->alertVIPAndShop() : popUps()->alertAndShop();
        QCOMPARE(alert->title(), QStringLiteral("Alert"));
        QCOMPARE(alert->labelOk(), QStringLiteral("Shop"));
        QVERIFY(alert->okOnly());
        QTEST(alert->text(), "text");
        QTEST(alert->imageLeft()->objectName(), "picture");
        Clock::get()->advance(0);
        alert->ok();
        // The clock has not moved since the press, so the shop is still waiting; hasClass() finds
        // it because it looks at the queue and not just at the shown item.
        QVERIFY(popUps()->hasClass(CC::GroupShop));
        QCOMPARE(SProducts::getInstance()->selectedIndexTab(), tab);
    }

    void shopAlertCancelRunsTheGivenAction_data()
    {
        QTest::addColumn<bool>("vip");
        QTest::newRow("chips") << false;
        QTest::newRow("VIP") << true;
    }

    void shopAlertCancelRunsTheGivenAction()
    {
        QFETCH(bool, vip);
        int cancelled = 0;
        const auto onCancel = [&cancelled] { ++cancelled; };
        GroupPopUp* alert = vip ? popUps()->alertVIPAndShop(onCancel) : popUps()->alertAndShop(onCancel);
        Clock::get()->advance(0);
        alert->cancel();
        QCOMPARE(cancelled, 1);
        QVERIFY(!popUps()->hasClass(CC::GroupShop));
        // The same alert without an action: cancelling then has just the closing to do. It was
        // pushed during the pause left by the first alert, hence the step below.
        GroupPopUp* plain = vip ? popUps()->alertVIPAndShop() : popUps()->alertAndShop();
        Clock::get()->advance(SPopUps::SHOW_NEXT_AFTER_REMOVAL_MS);
        plain->cancel();
        QCOMPARE(popUps()->length(), 0);
    }

    void storeAndRestoreReopenTheRoomsLeavingTheTournament()
    {
        enterTournament();
        // The server's list grows over the run, so the checks count from here: one more message
        // for opening the rooms and one more for restoring them.
        const qsizetype leavesBefore = _server.receivedMessages(QStringLiteral("leaveTournament")).size();
        popUps()->pushGroupRooms();
        Clock::get()->advance(0);
        QVERIFY(CC::GroupRooms.isInstance(shown()));
        QTRY_COMPARE(_server.receivedMessages(QStringLiteral("leaveTournament")).size(), leavesBefore + 1);
        QObject* firstRooms = shown();

        popUps()->storeCurrentPopUp();
        // What is stored is the class, not the object, so it stays usable after the pop-up is
        // removed.
        QCOMPARE(popUps()->selectedItemStoredClass(), &TestRooms::staticMetaObject);
        popUps()->removeByClass(CC::GroupRooms);
        QCOMPARE(popUps()->length(), 0);
        // Opening the rooms has left the tournament, so the client enters again to give the
        // restore something to leave.
        enterTournament();
        popUps()->restoreStoredPopUp();
        QVERIFY(popUps()->hasClass(CC::GroupRooms));
        // Compares addresses: the restore builds a new rooms pop-up and does not bring back the
        // removed one.
        QVERIFY(popUps()->queued().first() != firstRooms);
        QTRY_COMPARE(_server.receivedMessages(QStringLiteral("leaveTournament")).size(), leavesBefore + 2);
        QCOMPARE(_server.receivedMessages(QStringLiteral("leaveTournament")).last().value("params").toArray(), QJsonArray());

        // A repeated restore must not open a second rooms pop-up.
        popUps()->restoreStoredPopUp();
        QCOMPARE(popUps()->length(), 1);
    }

    void storingWhileNothingIsShownRestoresNothing()
    {
        popUps()->storeCurrentPopUp();
        QCOMPARE(popUps()->selectedItemStoredClass(), nullptr);
        popUps()->restoreStoredPopUp();
        // Gives a showing that was merely put off the chance to happen before the queue is
        // checked.
        Clock::get()->advance(0);
        QCOMPARE(popUps()->length(), 0);
    }

    // The stored class is used up even when the restore opens nothing, so a later restore cannot
    // act on it.
    void restoringAnotherClassOpensNothingWithoutTheProfileHook()
    {
        popUps()->push(named<TestTournament>("tournament"));
        Clock::get()->advance(0);
        popUps()->storeCurrentPopUp();
        popUps()->removeAll();
        popUps()->restoreStoredPopUp();
        QCOMPARE(popUps()->length(), 0);
        QCOMPARE(popUps()->selectedItemStoredClass(), nullptr);
    }

    // A 960 x 540 screen: the design area's scale is (540 - 540 / 14) / 537.
    void mobileScaleAndCentring_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("factor");
        QTest::newRow("rooms") << "rooms" << 1.27;
        QTest::newRow("visit bonus") << "visit bonus" << 1.3;
        QTest::newRow("any other") << "other" << 1.0;
    }

    void mobileScaleAndCentring()
    {
        QFETCH(QString, kind);
        QFETCH(double, factor);
        SGlobal::getInstance()->setScreenSize(QSizeF(960, 540));
        PopUp* popUp = kind == "rooms"         ? static_cast<PopUp*>(named<TestRooms>("p", 600, 400))
                       : kind == "visit bonus" ? static_cast<PopUp*>(named<TestVisitBonus>("p", 600, 400))
                                               : static_cast<PopUp*>(named<TestPopUp>("p", 600, 400));
        popUps()->push(popUp);
        Clock::get()->advance(0);
        // 14.0 keeps the division in floating point; 540 / 14 would give 38 in place of 38.571.
        // The plain scale is 501.429 / 537 = 0.9338, and with the rooms factor of 1.27 it is
        // 1.1859.
        const double scale = (540 - 540 / 14.0) / 537 * factor;
        QVERIFY(qFuzzyCompare(popUp->scaleX(), scale));
        QVERIFY(qFuzzyCompare(popUp->scaleY(), scale));
        // The pop-up's middle is put on the screen's middle, 480 by 270, using half its scaled
        // size. With factor 1.0 that gives x = 480 - 280.13 = 199.87 and y = 270 - 186.75 = 83.25.
        QVERIFY(qFuzzyCompare(popUp->x(), 480 - 300 * scale));
        QVERIFY(qFuzzyCompare(popUp->y(), 270 - 200 * scale));

        // A size change while the pop-up is shown has to centre it again without a new push: at
        // 500 wide and factor 1.0, x becomes 246.56.
        popUp->setWidth(500);
        QVERIFY(qFuzzyCompare(popUp->x(), 480 - 250 * scale));
        popUp->setHeight(300);
        QVERIFY(qFuzzyCompare(popUp->y(), 270 - 150 * scale));
    }

    void centringLeavesNarrowPopUpsAndCallsOverridePosition()
    {
        SGlobal::getInstance()->setScreenSize(QSizeF(960, 540));
        auto* narrow = named<TestPopUp>("narrow", 16, 200);
        narrow->setX(5);
        narrow->setY(6);
        // Called directly, without the queue, so the test keeps ownership and deletes both
        // pop-ups. A width of 16 must leave the position at the 5 and 6 set above.
        popUps()->centerPopUp(narrow);
        QCOMPARE(narrow->x(), 5.0);
        QCOMPARE(narrow->y(), 6.0);
        delete narrow;

        auto* moving = named<TestMovingPopUp>("moving", 100, 100);
        const double scale = SGlobal::getInstance()->scale();
        popUps()->centerPopUp(moving);
        // The 16 is added to the centred y and is not scaled: 270 - 50 * 0.9338 + 16 = 239.31. Had
        // the hook run before the centring, the 16 would be lost.
        QVERIFY(qFuzzyCompare(moving->y(), 270 - 50 * scale + 16));
        delete moving;
    }
};

// The Q_OBJECT classes are declared in this .cpp, so moc's output has to be included after them;
// without it their meta-objects would be undefined at link time.
QTEST_MAIN(TestPopUps)
#include "tst_popups.moc"

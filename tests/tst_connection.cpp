/*
 * Drives the client's HTTP socket singleton against a fake server on the local machine and checks
 * framing, dispatch, logins and the matching of answers to requests. Before each test init()
 * replaces the server, forgets the token and logs in again, because the socket, the log and the
 * call registry outlive a test. Data arrives either through the fake server, where the test must
 * wait for the event loop, or straight through receiveArrival() and handleMessage(), where the
 * result is there on return. Listeners hang on _owner, which cleanup() deletes, and most payload
 * checks read what listen() gathered in _seen.
 */
#include "ClientSync.h"
#include "FakeServer.h"
#include "global/SGlobal.h"
#include "logs/SLogs.h"
#include "sockets/Call.h"
#include "sockets/SSocketHTTP.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Adds the byte 0x03 that ends a message from the server. A test that delivers JSON without it
// delivers the beginning of a message, which the client must hold until the rest comes.
QByteArray frame(const QByteArray& json)
{
    return json + char(0x03);
}
}

class TestConnection : public QObject
{
    Q_OBJECT

private:
    // Child of the test object, and replaced before each test by connectFresh(). The first delete
    // there meets a null pointer, which C++ allows.
    FakeServer* _server = nullptr;
    // Context object of the listeners. Once it is deleted they are no longer called, which matters
    // because several of them capture locals of a test function by reference.
    QObject* _owner = nullptr;
    // What listen() recorded, in order of dispatch, as the event type, a colon and the payload in
    // an array: a push of ping with params 1 gives "ping:[1]".
    QStringList _seen;

    SSocketHTTP* socket() { return SSocketHTTP::getInstance(); }

    // Leaves the client with a login sent but not yet answered. A failing QVERIFY leaves just this
    // helper, but as init() calls it, QtTest then skips the test function.
    void connectFresh()
    {
        delete _server;
        _server = new FakeServer(this);
        // The socket is a singleton and would keep the token of an earlier test such as "tok-1";
        // its login would then carry that token instead of the full parameter list.
        socket()->resetToken();
        socket()->connectAndAuth(QString(), QStringLiteral("127.0.0.1"), _server->tcpPort());
        QVERIFY(_server->waitForMethod(QStringLiteral("auth")));
    }

    // Records answers and pushes alike, taking the result of the one and the params of the other.
    // The payload is wrapped in an array because a QJsonDocument holds an array or object at its
    // top, not a bare number, string or null.
    void listen(const QString& method)
    {
        socket()->addListener(method, _owner, [this](const SocketEvent& event) {
            _seen << event.type + QLatin1Char(':') + QString::fromUtf8(QJsonDocument(QJsonArray{event.isAnswer() ? event.result : event.params}).toJson(QJsonDocument::Compact));
        });
    }

    bool waitSeen(int count) { return QTest::qWaitFor([&] { return _seen.size() >= count; }, 3000); }

private slots:
    void initTestCase()
    {
        // These three values return in this order in the login bytes that the first test expects,
        // so a change here needs the same change there.
        SGlobal::getInstance()->setClientTag(QStringLiteral("AND"));
        SGlobal::getInstance()->setClientVersion(QStringLiteral("0.0.11"));
        SGlobal::getInstance()->setServerVersion(QStringLiteral("2016.02.16"));
    }

    void init()
    {
        _seen.clear();
        _owner = new QObject(this);
        connectFresh();
    }

    void cleanup()
    {
        // The locals captured by a test's listeners are gone by now, so the listeners have to go
        // before another event is dispatched.
        delete _owner;
        _owner = nullptr;
    }

    void firstAuthIsExactlyTheFullListWithNoTerminator()
    {
        // The login has already taken its id when the test starts, so its id is one below the next
        // free one. The raw bytes are compared, so another key order, a space or an ending 0x03
        // would fail.
        const QByteArray expected = "{\"method\":\"auth\",\"params\":[\"AND\",\"0.0.11\",\"2016.02.16\",\"\"],\"id\":"
                                    + QByteArray::number(Call::nextId() - 1) + "}";
        QCOMPARE(_server->receivedBytes(), expected);
    }

    void answerWithTokenMarksConnectedAndTheTokenIsUsedNext()
    {
        const int authId = _server->receivedMessages(QStringLiteral("auth")).last().value("id").toInt();
        // The spy has to exist before the answer is sent, or the signal could be missed. The count
        // of 1 below also rules out a second signal for the same login.
        QSignalSpy changed(socket(), &SSocketHTTP::connectedAndAuthChanged);
        _server->answer(authId, QJsonObject{{"userId", 1234567}, {"authToken", "tok-1"}});
        QVERIFY(QTest::qWaitFor([&] { return socket()->connectedAndAuth(); }, 3000));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(socket()->token(), QStringLiteral("tok-1"));
        // A second login on the same connection shows that the stored token now replaces the whole
        // parameter list.
        socket()->auth();
        QVERIFY(QTest::qWaitFor([&] { return _server->receivedMessages(QStringLiteral("auth")).size() == 2; }, 3000));
        QCOMPARE(_server->receivedMessages(QStringLiteral("auth")).last().value("params").toArray(), QJsonArray{"tok-1"});
    }

    // Each row lists the pieces in which the bytes arrive and the records expected from them. The
    // pieces need not agree with message boundaries.
    void framing_data()
    {
        QTest::addColumn<QList<QByteArray>>("arrivals");
        QTest::addColumn<QStringList>("expected");
        const QByteArray a = R"({"method":"ping","params":1})";
        const QByteArray b = R"({"method":"ping","params":2})";
        QTest::newRow("one message") << QList<QByteArray>{frame(a)} << QStringList{"ping:[1]"};
        // The first piece is {"method": and carries no terminator, so nothing may be dispatched
        // until the second piece completes the message.
        QTest::newRow("split over two arrivals") << QList<QByteArray>{a.left(10), frame(a.mid(10))} << QStringList{"ping:[1]"};
        QTest::newRow("two in one arrival") << QList<QByteArray>{frame(a) + frame(b)} << QStringList{"ping:[1]", "ping:[2]"};
        // The second terminator in a row ends an empty message. It has to be skipped rather than
        // parsed, since an empty text is not JSON and would count as invalid.
        QTest::newRow("two terminators in a row") << QList<QByteArray>{frame(a) + char(0x03) + frame(b)}
                                                  << QStringList{"ping:[1]", "ping:[2]"};
        QTest::newRow("rest waits for the next arrival") << QList<QByteArray>{frame(a) + b.left(5), frame(b.mid(5))}
                                                         << QStringList{"ping:[1]", "ping:[2]"};
        const QByteArray utf8 = QStringLiteral("{\"method\":\"ping\",\"params\":\"Привет\"}").toUtf8();
        // The first Cyrillic letter is the byte pair D0 9F at index 27, so the cut at 28 falls
        // between the two. Decoding each arrival by itself would spoil the letter; the bytes must
        // be joined first.
        const qsizetype cut = utf8.indexOf("\xd0\x9f") + 1;
        QTest::newRow("character split across arrivals") << QList<QByteArray>{utf8.left(cut), frame(utf8.mid(cut))}
                                                         << QStringList{QStringLiteral("ping:[\"Привет\"]")};
        // FF and FE never occur in UTF-8, so each becomes one U+FFFD and the text still parses.
        // The literal is split before the b because a hex escape would otherwise take the b as
        // another digit.
        QTest::newRow("broken UTF-8 reads as replacement characters")
            << QList<QByteArray>{frame("{\"method\":\"ping\",\"params\":\"a\xff\xfe" "b\"}")}
            << QStringList{QStringLiteral("ping:[\"a\uFFFD\uFFFDb\"]")};
        // The message is about 200 KB and is cut at byte 70000. The second arrival brings its rest
        // and two whole messages, and all three must come out in order.
        const QByteArray large = "{\"method\":\"ping\",\"params\":\"" + QByteArray(200000, 'y') + "\"}";
        QTest::newRow("whole messages after a split one in the same arrival")
            << QList<QByteArray>{large.left(70000), large.mid(70000) + char(0x03) + frame(a) + frame(b)}
            << QStringList{"ping:[\"" + QString(200000, QLatin1Char('y')) + "\"]", "ping:[1]", "ping:[2]"};
        // Both texts are valid JSON but not objects. They are dropped without closing the
        // connection, as the ping behind them still gets through.
        QTest::newRow("scalar and array are dropped") << QList<QByteArray>{frame("5") + frame("[1]") + frame(a)}
                                                      << QStringList{"ping:[1]"};
        // The presence of a method decides, not the id: the params are recorded, and no request
        // with id 999 is looked for.
        QTest::newRow("push with an id is a push") << QList<QByteArray>{frame(R"({"method":"ping","params":3,"id":999})")}
                                                   << QStringList{"ping:[3]"};
        // This error text stops the dispatch although the message names a method that has a
        // listener. The message after it is handled as usual.
        QTest::newRow("IncorrectAuthToken dispatches nothing")
            << QList<QByteArray>{frame(R"({"method":"ping","params":4,"error":{"code":1,"message":"IncorrectAuthToken"}})") + frame(a)}
            << QStringList{"ping:[1]"};
    }

    void framing()
    {
        QFETCH(QList<QByteArray>, arrivals);
        QFETCH(QStringList, expected);
        listen(QStringLiteral("ping"));
        // Each arrival handed to the receive path as the socket would, so that the cuts are exact.
        for (const QByteArray& arrival : arrivals)
            socket()->receiveArrival(arrival);
        // No wait is needed: receiveArrival() has dispatched the complete messages by the time it
        // returns.
        QCOMPARE(_seen, expected);
    }

    void invalidJsonIsLoggedAndClosesTheConnection()
    {
        listen(QStringLiteral("ping"));
        QSignalSpy logged(SLogs::getInstance(), &SLogs::logged);
        // The valid ping travels right behind the broken text, so an empty _seen shows that
        // nothing after an invalid message is dispatched.
        _server->sendRaw(frame("{not json") + frame(R"({"method":"ping","params":1})"));
        QVERIFY(QTest::qWaitFor([&] { return !socket()->connected(); }, 3000));
        QVERIFY(_seen.isEmpty());
        bool found = false;
        // Other lines may be logged in the meantime, so the spy is searched for the level and the
        // exact text, offending message included.
        for (const auto& line : logged)
            found |= line.at(0).toInt() == 1 && line.at(1).toString() == QStringLiteral("SSocketHTTP.parseString, Error JSON: {not json");
        QVERIFY(found);
    }

    // Repairing broken sequences does not make every text JSON: what the parser still refuses
    // (here broken sequences before and after a backslash, as the fuzzer found it) is treated like
    // any invalid text, once.
    void brokenTextThatStaysInvalidClosesTheConnection()
    {
        // After repair a backslash stands before a replacement character, which is no JSON escape,
        // so the parser still refuses the text. The literal is split before the 2 because the hex
        // escape before it would take that digit in.
        const QByteArray text("{\"method\":\"opponentFire\",\"p\xa3\x8d\x9e\x92\x8c\xdd\xc5\\\xca" "2]}");
        listen(QStringLiteral("ping"));
        _server->sendRaw(frame(text) + frame(R"({"method":"ping","params":1})"));
        QVERIFY(QTest::qWaitFor([&] { return !socket()->connected(); }, 3000));
        // Gives a ping that was already received time to reach the listener; checking at once
        // could pass too early.
        QTest::qWait(30);
        QVERIFY(_seen.isEmpty());
    }

    void messageOverTheBoundIsTreatedAsInvalid()
    {
        listen(QStringLiteral("ping"));
        // The text alone fills the bound, and the JSON around it adds 29 bytes. The message is
        // well formed, so nothing but its length can make the client close.
        QByteArray huge = "{\"method\":\"ping\",\"params\":\"" + QByteArray(SSocketHTTP::MAX_MESSAGE_BYTES, 'x') + "\"}";
        _server->sendRaw(frame(huge));
        QVERIFY(QTest::qWaitFor([&] { return !socket()->connected(); }, 10000));
        QVERIFY(_seen.isEmpty());
    }

    // However well its beginning reads, a message past the bound closes the connection.
    void messageOverTheBoundWithAValidBeginningClosesTheConnection()
    {
        listen(QStringLiteral("ping"));
        QSignalSpy logged(SLogs::getInstance(), &SLogs::logged);
        const QByteArray head = R"({"method":"ping","params":1})";
        // Spaces after an object are legal JSON, so the whole text would parse as a ping with
        // params 1. Neither that ping nor the one sent behind it may be dispatched.
        const QByteArray huge = head + QByteArray(SSocketHTTP::MAX_MESSAGE_BYTES, ' ');
        _server->sendRaw(frame(huge) + frame(R"({"method":"ping","params":2})"));
        QVERIFY(QTest::qWaitFor([&] { return !socket()->connected(); }, 10000));
        QVERIFY(_seen.isEmpty());
        QVERIFY(!logged.isEmpty());
        QCOMPARE(logged.first().at(0).toInt(), int(LogLevel::ERROR));
        // Just the beginning of the logged text is compared, which leaves open how much of the
        // huge message the log line holds.
        QVERIFY(logged.first().at(1).toString().startsWith(QStringLiteral("SSocketHTTP.parseString, Error JSON: ") + head));
    }

    // Log lines are never answered; at the debug level every ping sends one. However many pass,
    // the registry of open requests stays within its bound.
    void unansweredRequestsDoNotPileUp()
    {
        SLogs::getInstance()->setLevel(int(LogLevel::DEBUG));
        const QJsonObject ping{{"method", "ping"}, {"params", QJsonArray{}}};
        // The parsed message goes straight to the handler, which keeps 100000 rounds quick and
        // leaves the answer out of play.
        for (int i = 0; i < 100000; ++i)
            socket()->handleMessage(ping);
        // The log is a singleton, so the level has to go back, or later pings would go on sending
        // log requests in the tests that follow.
        SLogs::getInstance()->setLevel(int(LogLevel::INFO));
        QVERIFY(Call::openCount() <= Call::MAX_OPEN);
        // The lower limit shows that making room drops part of the old entries and does not empty
        // the registry, which would lose requests that still wait.
        QVERIFY(Call::openCount() >= Call::MAX_OPEN / 2);
        // A request made now still waits for its answer.
        QVERIFY(socket()->call(QStringLiteral("fire"), QJsonArray{5}));
        QVERIFY(Call::getByName(QString::number(Call::nextId() - 1)));
    }

    void answersFindTheirRequest()
    {
        listen(QStringLiteral("fire"));
        socket()->call(QStringLiteral("fire"), QJsonArray{37});
        QVERIFY(_server->waitForMethod(QStringLiteral("fire")));
        const QJsonObject request = _server->receivedMessages(QStringLiteral("fire")).last();
        QCOMPARE(request.value("params").toArray(), QJsonArray{37});
        const int id = request.value("id").toInt();
        // Two answers to one id. The first counts although its result is null, and it retires the
        // request; the second then finds no request and must reach no listener.
        _server->sendRaw(frame("{\"id\":" + QByteArray::number(id) + ",\"result\":null}")
                         + frame("{\"id\":" + QByteArray::number(id) + ",\"result\":2}"));
        // The absence of a second event cannot be waited for, so the test first lets the client
        // catch up with the server.
        QVERIFY(syncWithClient(*_server));
        QCOMPARE(_seen, QStringList{"fire:[null]"});
        QVERIFY(!Call::getByName(QString::number(id)));
    }

    void answerWithoutResultOrErrorRetiresTheRequestSilently()
    {
        listen(QStringLiteral("enterHall"));
        socket()->call(QStringLiteral("enterHall"), QJsonArray{1});
        QVERIFY(_server->waitForMethod(QStringLiteral("enterHall")));
        const int id = _server->receivedMessages(QStringLiteral("enterHall")).last().value("id").toInt();
        _server->sendRaw(frame("{\"id\":" + QByteArray::number(id) + "}"));
        // The registry is looked up by the id written as text. An answer with neither result nor
        // error still has to free the entry, or it would stay there unanswered.
        QVERIFY(QTest::qWaitFor([&] { return !Call::getByName(QString::number(id)); }, 3000));
        QVERIFY(_seen.isEmpty());
    }

    void errorAnswerCarriesCodeAndCall()
    {
        int code = 0;
        QVariant custom;
        // The listener gets the original call with its answer, so the custom value "mine" given at
        // the call comes back without having to pass through the server's reply.
        socket()->addListener(QStringLiteral("createTable"), _owner, [&](const SocketEvent& event) {
            code = event.errorCode();
            custom = event.call->customParams;
        });
        socket()->call(QStringLiteral("createTable"), QJsonArray{}, false, QStringLiteral("mine"));
        QVERIFY(_server->waitForMethod(QStringLiteral("createTable")));
        _server->answerError(_server->receivedMessages(QStringLiteral("createTable")).last().value("id").toInt(), 201, QStringLiteral("money"));
        QVERIFY(QTest::qWaitFor([&] { return code == 201; }, 3000));
        QCOMPARE(custom.toString(), QStringLiteral("mine"));
    }

    void requestsMadeJustBeforeACloseStillGoOutInOrder()
    {
        socket()->call(QStringLiteral("changeLanguage"), QJsonArray{"en_US"});
        socket()->call(QStringLiteral("setSubscribeMode"), QJsonArray{1});
        // Closes before the event loop has run again, so both requests may still be waiting in the
        // client. They have to be written out before the connection ends.
        socket()->close();
        QVERIFY(QTest::qWaitFor([&] { return !_server->receivedMessages(QStringLiteral("setSubscribeMode")).isEmpty(); }, 3000));
        QStringList methods;
        for (const QJsonObject& message : _server->receivedMessages())
            methods << message.value(QStringLiteral("method")).toString();
        // Takes the two messages from changeLanguage on, so the login before them does not matter,
        // but anything in between or a changed order fails.
        QCOMPARE(methods.mid(methods.indexOf(QStringLiteral("changeLanguage")), 2),
                 (QStringList{QStringLiteral("changeLanguage"), QStringLiteral("setSubscribeMode")}));
    }

    void callsWhileNotConnectedTakeNoId()
    {
        socket()->close();
        const int next = Call::nextId();
        // A call on a closed connection is dropped, not kept for later: it takes no id here, and
        // the last check finds no trace of it after the reconnect.
        socket()->call(QStringLiteral("changeLanguage"), QJsonArray{"en_US"});
        QCOMPARE(Call::nextId(), next);
        // Without arguments the socket goes back to the same server. The login made in init() was
        // the first there, so this one is the second, and it gets the id that the dropped call did
        // not use.
        socket()->connectAndAuth();
        QVERIFY(QTest::qWaitFor([&] { return _server->receivedMessages(QStringLiteral("auth")).size() == 2; }, 3000));
        QCOMPARE(_server->receivedMessages().last().value("id").toInt(), next);
        QVERIFY(_server->receivedMessages(QStringLiteral("changeLanguage")).isEmpty());
    }

    void listenersRunByPriorityThenRegistration()
    {
        QStringList order;
        auto add = [&](const QString& name, int priority) {
            // The name is captured by value because the parameter ends with this helper, long
            // before the listener runs. The order list is a local of the test and can be captured
            // by reference.
            socket()->addListener(QStringLiteral("notice"), _owner, [&order, name](const SocketEvent&) { order << name; }, priority);
        };
        add("zero-a", 0);
        add("lowest", SSocketHTTP::LOWEST_PRIORITY);
        add("highest", SSocketHTTP::HIGHEST_PRIORITY);
        add("zero-b", 0);
        add("highest-1", SSocketHTTP::HIGHEST_PRIORITY - 1);
        add("minus", -5);
        _server->push(QStringLiteral("notice"), QJsonArray{});
        QVERIFY(QTest::qWaitFor([&] { return order.size() == 6; }, 3000));
        // Higher priorities come first. The two with priority 0 keep the order in which they were
        // added, although others were registered between them.
        QCOMPARE(order, (QStringList{"highest", "highest-1", "zero-a", "zero-b", "minus", "lowest"}));
    }

    void dispatchWorksOnASnapshot()
    {
        QStringList order;
        auto* late = new QObject(_owner);
        QPointer<QObject> doomed = new QObject(_owner);
        // The first push gives "first" and "last": the listener added meanwhile is not yet called,
        // and the deleted owner's is no longer called. The second push gives "first", "late",
        // "last", and the "late" added during it would wait for a third.
        socket()->addListener(QStringLiteral("notice"), _owner, [&](const SocketEvent&) {
            order << "first";
            socket()->addListener(QStringLiteral("notice"), late, [&](const SocketEvent&) { order << "late"; });
            // The QPointer is null after the first push, so the second run of this listener
            // deletes a null pointer, which does nothing.
            delete doomed.data();
        }, 10);
        socket()->addListener(QStringLiteral("notice"), doomed, [&](const SocketEvent&) { order << "doomed"; });
        socket()->addListener(QStringLiteral("notice"), _owner, [&](const SocketEvent&) {
            order << "last";
            // The exception must stay inside the dispatch; otherwise the second push would not be
            // handled and the list would not reach five entries.
            throw std::runtime_error("listener failed");
        }, -10);
        _server->push(QStringLiteral("notice"), QJsonArray{});
        _server->push(QStringLiteral("notice"), QJsonArray{});
        QVERIFY(QTest::qWaitFor([&] { return order.size() >= 5; }, 3000));
        QCOMPARE(order, (QStringList{"first", "last", "first", "late", "last"}));
    }

    void failingListenerIsLoggedWithItsMethod()
    {
        QSignalSpy logged(SLogs::getInstance(), &SLogs::logged);
        socket()->addListener(QStringLiteral("notice"), _owner, [](const SocketEvent&) { throw std::logic_error("broken"); });
        _server->push(QStringLiteral("notice"), QJsonArray{});
        const QString expected = QStringLiteral("SSocketHTTP.dispatch notice, exception: broken");
        QVERIFY(QTest::qWaitFor([&] {
            // The line must join the method and the what() text of the exception. Any position in
            // the log is accepted, since other lines may come before it.
            return std::any_of(logged.begin(), logged.end(), [&](const QList<QVariant>& line) {
                return line.at(0).toInt() == 1 && line.at(1).toString() == expected;
            });
        }, 3000));
    }
};

QTEST_GUILESS_MAIN(TestConnection)
#include "tst_connection.moc"

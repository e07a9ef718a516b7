#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <tuple>

namespace {

const QByteArray SECRET = "do-not-serve-me";

QJsonObject guestAuth(int id)
{
    return {{"method", "auth"}, {"params", QJsonArray{"AND", "0.0.11", "2016.02.16", ""}}, {"id", id}};
}

QJsonObject tokenAuth(const QString& token, int id)
{
    return {{"method", "auth"}, {"params", QJsonArray{token}}, {"id", id}};
}

QJsonObject authWith(const QJsonArray& params, int id)
{
    return {{"method", "auth"}, {"params", params}, {"id", id}};
}

QJsonObject deviceAuth(const QString& deviceId, int id)
{
    return authWith({"AND", "0.0.11", "2016.02.16", "", "MD" + deviceId}, id);
}

QJsonObject push(const QString& method, const QJsonValue& params)
{
    return {{"method", method}, {"params", params}};
}

QJsonObject onlineUsers(int count)
{
    return push("setOnlineUsers", QJsonArray{count});
}

QJsonObject mainPurse(qint64 money)
{
    return push("updateMoney", QJsonArray{QJsonObject{{"money", money}, {"entry_count", 0}}});
}

QByteArray text(const QJsonObject& message)
{
    return QJsonDocument(message).toJson(QJsonDocument::Compact);
}

// One message per line, so that a failed comparison shows both sides.
QByteArray texts(const QList<QJsonObject>& messages)
{
    QByteArrayList lines;
    for (const QJsonObject& message : messages)
        lines.append(text(message));
    return lines.join('\n');
}

QList<QJsonObject> parseFrames(const QByteArray& bytes)
{
    QList<QJsonObject> messages;
    for (const QByteArray& piece : bytes.split('\x03'))
        if (!piece.isEmpty())
            messages.append(QJsonDocument::fromJson(piece).object());
    return messages;
}

// A socket client of the protocol: requests go out as bare JSON text, answers come back
// ended by 0x03.
class ProtocolClient
{
public:
    explicit ProtocolClient(quint16 port) { _socket.connectToHost(QHostAddress::LocalHost, port); }

    bool connected() { return _socket.waitForConnected(3000); }
    void write(const QByteArray& bytes)
    {
        _socket.write(bytes);
        _socket.flush();
    }
    // The next `count` messages, or fewer when they do not arrive in time.
    QList<QJsonObject> read(int count)
    {
        std::ignore = QTest::qWaitFor([&] {
            _buffer += _socket.readAll();
            return _buffer.count('\x03') >= count;
        }, 3000);
        QList<QJsonObject> messages;
        while (messages.size() < count && _buffer.contains('\x03')) {
            const qsizetype end = _buffer.indexOf('\x03');
            messages += parseFrames(_buffer.left(end + 1));
            _buffer.remove(0, end + 1);
        }
        return messages;
    }
    // The next `count` answers, skipping the pushes in between.
    QList<QJsonObject> readAnswers(int count)
    {
        QList<QJsonObject> answers;
        while (answers.size() < count) {
            const QList<QJsonObject> next = read(1);
            if (next.isEmpty())
                break;
            if (next.first().contains("id"))
                answers += next;
        }
        return answers;
    }
    QJsonObject request(const QJsonObject& message)
    {
        write(text(message));
        const QList<QJsonObject> answers = read(1);
        return answers.isEmpty() ? QJsonObject{} : answers.first();
    }
    // The answer to a sign-in and the pushes that follow it.
    QList<QJsonObject> signIn(const QJsonObject& auth)
    {
        write(text(auth));
        return read(3);
    }
    void close() { _socket.disconnectFromHost(); }

private:
    QTcpSocket _socket;
    QByteArray _buffer;
};

// Sends raw bytes to the HTTP port and returns everything the server writes until it closes.
QByteArray rawHttp(quint16 port, const QByteArray& bytes)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(3000))
        return {};
    socket.write(bytes);
    QByteArray received;
    std::ignore = QTest::qWaitFor([&] {
        received += socket.readAll();
        return socket.state() == QAbstractSocket::UnconnectedState;
    }, 3000);
    return received + socket.readAll();
}

int statusOf(const QByteArray& response)
{
    return response.startsWith("HTTP/1.1 ") ? response.mid(9, 3).toInt() : 0;
}

struct Reply
{
    int status = 0;
    QByteArray body;
    QByteArray contentType;
};

Reply finish(QNetworkReply* reply)
{
    std::unique_ptr<QNetworkReply> owned(reply);
    if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 3000))
        return {};
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
            reply->header(QNetworkRequest::ContentTypeHeader).toByteArray()};
}

// A server process of its own, on free ports, for tests that need to know everyone on line.
class ServerProcess
{
public:
    ~ServerProcess() { stop(); }

    bool start(const QStringList& arguments)
    {
        _process.start(qEnvironmentVariable("TW_SERVER"), arguments);
        if (!_process.waitForStarted(5000) || !QTest::qWaitFor([this] { return _process.canReadLine(); }, 5000))
            return false;
        const QList<QByteArray> ports = _process.readLine().trimmed().split(' ');
        if (ports.size() != 3 || ports[0] != "ports")
            return false;
        _tcpPort = ports[1].toUShort();
        _httpPort = ports[2].toUShort();
        return _tcpPort > 0 && _httpPort > 0;
    }
    void stop()
    {
        _process.kill();
        _process.waitForFinished(3000);
    }
    quint16 tcpPort() const { return _tcpPort; }
    quint16 httpPort() const { return _httpPort; }
    QByteArray readLog() { return _process.readAllStandardError(); }

private:
    QProcess _process;
    quint16 _tcpPort = 0;
    quint16 _httpPort = 0;
};

}

class TestServer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void servesContentFiles_data();
    void servesContentFiles();
    void refusesPathsOutsideTheContent_data();
    void refusesPathsOutsideTheContent();
    void keepsHttpConnectionsAlive();
    void socketAuthGivesAGuestIdAndToken();
    void tokenAuthKeepsThePlayer_data();
    void tokenAuthKeepsThePlayer();
    void unknownTokenIsRefused();
    void socketRequestsNeedNoTerminator_data();
    void socketRequestsNeedNoTerminator();
    void pollingAuthAndPolls();
    void pollingRefusesUnknownTokens_data();
    void pollingRefusesUnknownTokens();
    void pollingEndpointOnlyTakesPost();
    void logsEachRequest();
    void refusesToStartWrongly_data();
    void refusesToStartWrongly();

private:
    QNetworkRequest pollRequest(const QString& token) const;
    QJsonObject socketGuest();
    QList<QJsonObject> post(const QString& token, const QByteArray& body);

    QTemporaryDir _dir;
    QString _content;
    QProcess _server;
    quint16 _tcpPort = 0;
    quint16 _httpPort = 0;
    QNetworkAccessManager _network;
};

void TestServer::initTestCase()
{
    QVERIFY(_dir.isValid());
    _content = _dir.filePath("content");
    QVERIFY(QDir().mkpath(_content + "/locale"));
    const QList<QPair<QString, QByteArray>> files{
        {"locale/locals.xml", "<locals/>"}, {"pic.png", "PNG"}, {"pic.svg", "<svg/>"},
        {"music.mp3", "MP3"}, {"click.wav", "WAV"}, {"sea.ogg", "OGG"}, {"notes.bin", "BIN"}};
    for (const auto& [name, body] : files) {
        QFile file(_content + '/' + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(body);
    }
    QFile secret(_dir.filePath("secret.txt"));
    QVERIFY(secret.open(QIODevice::WriteOnly));
    secret.write(SECRET);
    secret.close();
    QVERIFY(QFile::link(_dir.filePath("secret.txt"), _content + "/link.txt"));

    const QString program = qEnvironmentVariable("TW_SERVER");
    QVERIFY2(!program.isEmpty(), "TW_SERVER names the server executable");
    _server.start(program, {"--port", "0", "--http-port", "0", "--content", _content, "--bind", "127.0.0.1"});
    QVERIFY(_server.waitForStarted(5000));
    QVERIFY(QTest::qWaitFor([this] { return _server.canReadLine(); }, 5000));
    const QList<QByteArray> ports = _server.readLine().trimmed().split(' ');
    QCOMPARE(ports.size(), 3);
    QCOMPARE(ports[0], QByteArray("ports"));
    _tcpPort = ports[1].toUShort();
    _httpPort = ports[2].toUShort();
    QVERIFY(_tcpPort > 0 && _httpPort > 0);
}

void TestServer::cleanupTestCase()
{
    _server.kill();
    _server.waitForFinished(3000);
}

void TestServer::servesContentFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("xml, query ignored") << "/locale/locals.xml?time=123" << 200
                                        << QByteArray("text/xml; charset=utf-8") << QByteArray("<locals/>");
    QTest::newRow("png") << "/pic.png" << 200 << QByteArray("image/png") << QByteArray("PNG");
    QTest::newRow("svg") << "/pic.svg" << 200 << QByteArray("image/svg+xml") << QByteArray("<svg/>");
    QTest::newRow("mp3") << "/music.mp3" << 200 << QByteArray("audio/mpeg") << QByteArray("MP3");
    QTest::newRow("wav") << "/click.wav" << 200 << QByteArray("audio/wav") << QByteArray("WAV");
    QTest::newRow("ogg") << "/sea.ogg" << 200 << QByteArray("audio/ogg") << QByteArray("OGG");
    QTest::newRow("other") << "/notes.bin" << 200 << QByteArray("application/octet-stream") << QByteArray("BIN");
    QTest::newRow("missing") << "/locale/none.xml" << 404 << QByteArray() << QByteArray();
    QTest::newRow("folder") << "/locale" << 404 << QByteArray() << QByteArray();
    QTest::newRow("root") << "/" << 404 << QByteArray() << QByteArray();
}

void TestServer::servesContentFiles()
{
    QFETCH(QString, path);
    QFETCH(int, status);
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    const Reply reply = finish(_network.get(QNetworkRequest(QUrl(QString("http://127.0.0.1:%1%2").arg(_httpPort).arg(path)))));
    QCOMPARE(reply.status, status);
    if (status == 200) {
        QCOMPARE(reply.contentType, contentType);
        QCOMPARE(reply.body, body);
    }
}

void TestServer::refusesPathsOutsideTheContent_data()
{
    QTest::addColumn<QByteArray>("target");

    const QByteArray absolute = _dir.filePath("secret.txt").toUtf8();
    QTest::newRow("dot dot") << QByteArray("/../secret.txt");
    QTest::newRow("dot dot deeper") << QByteArray("/locale/../../secret.txt");
    QTest::newRow("encoded dots") << QByteArray("/%2e%2e/secret.txt");
    QTest::newRow("encoded dots and slash") << QByteArray("/%2E%2E%2Fsecret.txt");
    QTest::newRow("encoded slash") << QByteArray("/locale/..%2f..%2fsecret.txt");
    QTest::newRow("back-slash") << QByteArray("/..\\secret.txt");
    QTest::newRow("encoded back-slash") << QByteArray("/..%5csecret.txt");
    QTest::newRow("absolute path") << absolute;
    QTest::newRow("double slash absolute") << "/" + absolute;
    QTest::newRow("encoded absolute") << "/%2F" + absolute.mid(1);
    QTest::newRow("absolute url") << QByteArray("http://127.0.0.1/../secret.txt");
    QTest::newRow("no leading slash") << QByteArray("../secret.txt");
    QTest::newRow("nul byte") << QByteArray("/locale/locals.xml%00/../../secret.txt");
    QTest::newRow("link leading outside") << QByteArray("/link.txt");
}

void TestServer::refusesPathsOutsideTheContent()
{
    QFETCH(QByteArray, target);
    const QByteArray response = rawHttp(_httpPort, "GET " + target + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    const int status = statusOf(response);
    QVERIFY2(status == 403 || status == 404, response.constData());
    QVERIFY(!response.contains(SECRET));
}

void TestServer::keepsHttpConnectionsAlive()
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, _httpPort);
    QVERIFY(socket.waitForConnected(3000));
    socket.write("GET /pic.png HTTP/1.1\r\nHost: x\r\n\r\nGET /sea.ogg HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    QByteArray received;
    QVERIFY(QTest::qWaitFor([&] {
        received += socket.readAll();
        return socket.state() == QAbstractSocket::UnconnectedState;
    }, 3000));
    received += socket.readAll();
    const qsizetype second = received.indexOf("HTTP/1.1 200", 1);
    QVERIFY(second > 0);
    QVERIFY(received.left(second).contains("Connection: keep-alive\r\n"));
    QVERIFY(received.left(second).endsWith("\r\n\r\nPNG"));
    QVERIFY(received.mid(second).contains("Connection: close\r\n"));
    QVERIFY(received.endsWith("\r\n\r\nOGG"));
}

QJsonObject TestServer::socketGuest()
{
    ProtocolClient client(_tcpPort);
    if (!client.connected())
        return {};
    return client.request(guestAuth(1));
}

void TestServer::socketAuthGivesAGuestIdAndToken()
{
    const QJsonObject first = socketGuest();
    const QJsonObject second = socketGuest();
    for (const QJsonObject& answer : {first, second}) {
        QCOMPARE(answer.value("id").toInt(), 1);
        const QJsonObject result = answer.value("result").toObject();
        const qint64 userId = result.value("userId").toInteger();
        QVERIFY2(userId >= 1000000 && userId <= 9999999, qPrintable(QString::number(userId)));
        QVERIFY(QRegularExpression("^[A-Za-z0-9]{16,}$").match(result.value("authToken").toString()).hasMatch());
    }
    QVERIFY(first["result"]["userId"] != second["result"]["userId"]);
    QVERIFY(first["result"]["authToken"] != second["result"]["authToken"]);
}

void TestServer::tokenAuthKeepsThePlayer_data()
{
    QTest::addColumn<bool>("overHttp");
    QTest::newRow("socket") << false;
    QTest::newRow("http polling") << true;
}

void TestServer::tokenAuthKeepsThePlayer()
{
    QFETCH(bool, overHttp);
    const QJsonObject guest = socketGuest()["result"].toObject();
    const QString token = guest["authToken"].toString();
    QVERIFY(!token.isEmpty());

    QJsonObject again;
    if (overHttp) {
        const QList<QJsonObject> answers = post(QString(), text(tokenAuth(token, 7)));
        QCOMPARE(answers.size(), 1);
        again = answers.first();
    } else {
        ProtocolClient client(_tcpPort);
        QVERIFY(client.connected());
        again = client.request(tokenAuth(token, 7));
    }
    QCOMPARE(again.value("id").toInt(), 7);
    const QJsonObject result = again.value("result").toObject();
    QCOMPARE(result.value("userId"), guest.value("userId"));
    QCOMPARE(result.value("authToken").toString(), token);
}

void TestServer::unknownTokenIsRefused()
{
    ProtocolClient client(_tcpPort);
    QVERIFY(client.connected());
    const QJsonObject answer = client.request(tokenAuth("NoSuchToken123", 4));
    QCOMPARE(answer["id"].toInt(), 4);
    QCOMPARE(answer["error"]["code"].toInt(), 302);
    QVERIFY(!answer.contains("result"));
}

void TestServer::socketRequestsNeedNoTerminator_data()
{
    QTest::addColumn<QList<QByteArray>>("writes");

    const QByteArray trickyAuth = R"({"method":"auth","params":["AND","0.0.11","2016.02.16","}]\"{"],"id":1})";
    const QByteArray unknown = R"({"method":"noSuchMethod","params":[],"id":2})";
    const QByteArray auth = text(guestAuth(3));
    const QByteArray all = trickyAuth + unknown + auth;
    QTest::newRow("one write") << QList<QByteArray>{all};
    QTest::newRow("split inside a string") << QList<QByteArray>{all.left(60), all.mid(60)};
    QTest::newRow("byte by byte") << [&] {
        QList<QByteArray> bytes;
        for (const char byte : all)
            bytes.append(QByteArray(1, byte));
        return bytes;
    }();
}

// Brackets inside strings do not end a request, and unknown methods get no answer.
void TestServer::socketRequestsNeedNoTerminator()
{
    QFETCH(QList<QByteArray>, writes);
    ProtocolClient client(_tcpPort);
    QVERIFY(client.connected());
    for (const QByteArray& bytes : writes)
        client.write(bytes);
    const QList<QJsonObject> answers = client.read(2);
    QCOMPARE(answers.size(), 2);
    QCOMPARE(answers[0]["id"].toInt(), 1);
    QCOMPARE(answers[1]["id"].toInt(), 3);
    QVERIFY(answers[1]["result"]["userId"].toInteger() >= 1000000);
}

QNetworkRequest TestServer::pollRequest(const QString& token) const
{
    QString url = QString("http://127.0.0.1:%1/tw/vorn?d=%2").arg(_httpPort).arg(QDateTime::currentMSecsSinceEpoch());
    if (!token.isEmpty())
        url += "&token=" + token;
    QNetworkRequest request{QUrl(url)};
    request.setRawHeader("pragma", "no-cache");
    request.setHeader(QNetworkRequest::ContentTypeHeader, "text/plain");
    return request;
}

QList<QJsonObject> TestServer::post(const QString& token, const QByteArray& body)
{
    const Reply reply = finish(_network.post(pollRequest(token), body));
    if (reply.status != 200)
        return {QJsonObject{{"httpStatus", reply.status}}};
    return parseFrames(reply.body);
}

void TestServer::pollingAuthAndPolls()
{
    const QList<QJsonObject> answers = post(QString(), text(guestAuth(1)));
    QCOMPARE(answers.size(), 1);
    QCOMPARE(answers[0]["id"].toInt(), 1);
    const QString token = answers[0]["result"]["authToken"].toString();
    QVERIFY(answers[0]["result"]["userId"].toInteger() >= 1000000);
    QVERIFY(!token.isEmpty());

    const Reply poll = finish(_network.post(pollRequest(token), QByteArray()));
    QCOMPARE(poll.status, 200);
    QCOMPARE(poll.body, QByteArray());
    QCOMPARE(post(token, R"({"method":"noSuchMethod","params":[],"id":2})"), QList<QJsonObject>{});
}

void TestServer::pollingRefusesUnknownTokens_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("poll with an unknown token") << "NoSuchToken123" << QByteArray();
    QTest::newRow("poll without a token") << QString() << QByteArray();
    QTest::newRow("request without a token") << QString() << QByteArray(R"({"method":"enterHall","params":[1],"id":3})");
    QTest::newRow("request with an unknown token")
        << "NoSuchToken123" << QByteArray(R"({"method":"enterHall","params":[1],"id":3})");
}

void TestServer::pollingRefusesUnknownTokens()
{
    QFETCH(QString, token);
    QFETCH(QByteArray, body);
    const QList<QJsonObject> answers = post(token, body);
    QCOMPARE(answers.size(), 1);
    QCOMPARE(answers[0]["error"]["message"].toString(), QString("IncorrectAuthToken"));
    QVERIFY(!answers[0].contains("id"));
}

void TestServer::pollingEndpointOnlyTakesPost()
{
    QCOMPARE(statusOf(rawHttp(_httpPort, "GET /tw/vorn?d=1 HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n")), 405);
    QCOMPARE(statusOf(rawHttp(_httpPort, "POST /tw/vorn HTTP/1.1\r\nContent-Length: 5\r\nConnection: close\r\n\r\n{nope")),
             400);
    QCOMPARE(statusOf(rawHttp(_httpPort, "NONSENSE\r\n\r\n")), 400);
}

void TestServer::logsEachRequest()
{
    QCOMPARE(finish(_network.get(QNetworkRequest(QUrl(QString("http://127.0.0.1:%1/pic.svg?mark=77").arg(_httpPort))))).status,
             200);
    ProtocolClient client(_tcpPort);
    QVERIFY(client.connected());
    QByteArray log;
    QVERIFY(QTest::qWaitFor([&] {
        log += _server.readAllStandardError();
        return log.contains("/pic.svg?mark=77 200") && log.contains(" connected");
    }, 3000));
}

void TestServer::refusesToStartWrongly_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("missing content") << QStringList{"--port", "0", "--http-port", "0", "--content", "/no/such/dir"} << 1;
    QTest::newRow("wrong port") << QStringList{"--port", "70000"} << 2;
    QTest::newRow("wrong address") << QStringList{"--bind", "not-an-address"} << 2;
    QTest::newRow("unknown option") << QStringList{"--nonsense"} << 2;
}

void TestServer::refusesToStartWrongly()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QProcess process;
    process.start(qEnvironmentVariable("TW_SERVER"), arguments);
    QVERIFY(process.waitForFinished(5000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), exitCode);
    QVERIFY(!process.readAllStandardError().isEmpty());
    QVERIFY(!process.readAllStandardOutput().startsWith("ports"));
}

QTEST_GUILESS_MAIN(TestServer)
#include "tst_server.moc"

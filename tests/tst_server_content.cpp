/*
 * Checks how the server answers HTTP requests for files, against one server process started before
 * the first test and stopped after the last. Ordinary files are fetched through the network
 * manager, and their status, type and body are compared. Targets that lead out of the content
 * folder, and two requests sharing one connection, are sent as raw bytes instead, so that the
 * server gets exactly what the test spells out.
 */
#include "ServerTestCase.h"
#include "ServerWire.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>
#include <tuple>

using namespace ServerWire;

// Static content over HTTP: types, missing files, paths that lead outside the content folder, kept-alive connections.
class TestServerContent : public ServerTestCase
{
    Q_OBJECT
private slots:
    void initTestCase() { startServer(); }
    void cleanupTestCase() { stopServer(); }
    void servesContentFiles_data();
    void servesContentFiles();
    void refusesPathsOutsideTheContent_data();
    void refusesPathsOutsideTheContent();
    void keepsHttpConnectionsAlive();
};

// Rows that expect 404 leave the type and body empty, because servesContentFiles compares those
// two for status 200 alone.
void TestServerContent::servesContentFiles_data()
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
    // The folder exists, since locals.xml is served from it, yet it is answered like a missing
    // file.
    QTest::newRow("folder") << "/locale" << 404 << QByteArray() << QByteArray();
    QTest::newRow("root") << "/" << 404 << QByteArray() << QByteArray();
}

void TestServerContent::servesContentFiles()
{
    QFETCH(QString, path);
    QFETCH(int, status);
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    const Reply reply = finish(_network.get(QNetworkRequest(QUrl(QString("http://127.0.0.1:%1%2").arg(_server.httpPort()).arg(path)))));
    QCOMPARE(reply.status, status);
    if (status == 200) {
        QCOMPARE(reply.contentType, contentType);
        QCOMPARE(reply.body, body);
    }
}

void TestServerContent::refusesPathsOutsideTheContent_data()
{
    QTest::addColumn<QByteArray>("target");

    // The full path starts with a slash, so it can stand as a request target as it is. If it were
    // /tmp/x/secret.txt, the double slash row would send //tmp/x/secret.txt, and the encoded row,
    // which drops the first slash with mid(1), would send /%2Ftmp/x/secret.txt.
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

void TestServerContent::refusesPathsOutsideTheContent()
{
    QFETCH(QByteArray, target);
    const QByteArray response = rawHttp(_server.httpPort(), "GET " + target + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    const int status = statusOf(response);
    // Either refusal will do. The file's text is looked for as well, so a refusal status with the
    // content behind it still fails.
    QVERIFY2(status == 403 || status == 404, response.constData());
    QVERIFY(!response.contains(SECRET));
}

void TestServerContent::keepsHttpConnectionsAlive()
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, _server.httpPort());
    QVERIFY(socket.waitForConnected(3000));
    // Both requests go out in one write, before any answer is read. The second asks for the
    // connection to be closed, and that closing is what ends the wait below.
    socket.write("GET /pic.png HTTP/1.1\r\nHost: x\r\n\r\nGET /sea.ogg HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    QByteArray received;
    QVERIFY(QTest::qWaitFor([&] {
        received += socket.readAll();
        return socket.state() == QAbstractSocket::UnconnectedState;
    }, 3000));
    received += socket.readAll();
    // Searching from position 1 steps over the first answer's own status line at position 0, so
    // the match is the start of the second answer. The first body must end exactly there, with
    // nothing between PNG and the next status line.
    const qsizetype second = received.indexOf("HTTP/1.1 200", 1);
    QVERIFY(second > 0);
    QVERIFY(received.left(second).contains("Connection: keep-alive\r\n"));
    QVERIFY(received.left(second).endsWith("\r\n\r\nPNG"));
    QVERIFY(received.mid(second).contains("Connection: close\r\n"));
    QVERIFY(received.endsWith("\r\n\r\nOGG"));
}

QTEST_GUILESS_MAIN(TestServerContent)
#include "tst_server_content.moc"

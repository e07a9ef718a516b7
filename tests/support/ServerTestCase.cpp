/*
 * Prepares a small content folder in a temporary directory, starts the local server over it and
 * offers short ways to talk to that server. startServer() has to run first, since it sets the
 * content path that serverArguments() passes on.
 */
#include "ServerTestCase.h"

#include "ServerWire.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace ServerWire;

void ServerTestCase::startServer()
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
    // The link lies inside the content folder but its target lies outside, so tests can ask for
    // the secret through it.
    QVERIFY(QFile::link(_dir.filePath("secret.txt"), _content + "/link.txt"));

    QVERIFY2(!qEnvironmentVariable("TW_SERVER").isEmpty(), "TW_SERVER names the server executable");
    QVERIFY(_server.start(serverArguments()));
}

// No bot joins a table unless a test asks for one; options given again in `extra` win.
QStringList ServerTestCase::serverArguments(const QStringList& extra) const
{
    return QStringList{"--content", _content, "--bind", "127.0.0.1", "--bot-delay-ms", "600000"}
         + extra;
}

QJsonObject ServerTestCase::socketGuest()
{
    ProtocolClient client(_server.tcpPort());
    if (!client.connected())
        return {};
    // The socket closes on return; only the sign-in's answer is kept.
    return client.request(guestAuth(1));
}

QList<QJsonObject> ServerTestCase::post(quint16 port, const QString& token, const QByteArray& body)
{
    // A status other than 200 comes back as a single object, such as {"httpStatus":404}.
    return postPoll(_network, port, token, body);
}

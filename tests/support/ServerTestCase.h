#pragma once

#include "LocalServerProcess.h"

#include <QJsonObject>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>

// What the tests of each area of the local server share: a server started on free ports over a
// content folder of its own (with a secret file beside it that must never be served), and the
// ways to sign a guest in and to post to its polling endpoint. A test case calls startServer() in
// its initTestCase() and stopServer() in its cleanupTestCase().
class ServerTestCase : public QObject
{
protected:
    void startServer();
    void stopServer() { _server.stop(); }
    QStringList serverArguments(const QStringList& extra = {}) const;
    QJsonObject socketGuest();
    QList<QJsonObject> post(quint16 port, const QString& token, const QByteArray& body);

    QTemporaryDir _dir;
    QString _content;
    LocalServerProcess _server;
    QNetworkAccessManager _network;
};

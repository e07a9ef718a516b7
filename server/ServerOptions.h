#pragma once

#include <QHostAddress>
#include <QString>
#include <QStringList>
#include <optional>

// The command line of the server.
struct ServerOptions
{
    QHostAddress bind = QHostAddress::LocalHost;
    quint16 tcpPort = 8180;
    quint16 httpPort = 8181;
    QString contentDir;
    int pingMs = 10000;
    qint64 startMoney = 10000;
    // A polling player who sends nothing for this long is off line.
    int pollTimeoutMs = 30000;

    // The options of these arguments, or nothing with the reason in `error`.
    static std::optional<ServerOptions> parse(const QStringList& arguments, QString& error);
};

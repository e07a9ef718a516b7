#pragma once

#include "SocketWatch.h"

#include <QDate>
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
    // The count of players on line goes to the players already on line at most once in this
    // interval (0: at every change).
    int onlinePushMs = 1000;
    qint64 startMoney = 10000;
    // A polling player who sends nothing for this long is off line.
    int pollTimeoutMs = 30000;
    int turnMs = 30000;
    // A table that waits alone this long gets a bot, which thinks this long before each move.
    int botDelayMs = 3000;
    int botThinkMs = 800;
    // The bots' random source; none for a new one every run.
    std::optional<quint32> seed;
    // Told to every player who signs in; none when empty.
    QString notice;
    // The key with which the store signs its receipts ("androidBuy"); the client's store key.
    QString storeKey;
    // Free gifts of a new player.
    int freeGifts = 1;
    // The price of a lottery play, and the free plays of a new player.
    int lotteryBet = 100;
    int freeLotteries = 1;
    // The tournament begins this long after the server starts and runs this long (0: there is
    // none); its entry fee is paid from a player's own chips for this many tournament chips.
    qint64 tournamentBeginMs = 0;
    qint64 tournamentMs = 0;
    qint64 tournamentFee = 500;
    qint64 tournamentChips = 1000;
    // The daily visit bonus, the quests and the achievement of the first win.
    bool bonuses = false;
    // The server's day at its start (today when invalid) and the length of a day (0: real days).
    QDate date;
    qint64 dayMs = 0;
    // The social network's players (the client's social script); none when empty.
    QString socialFile;
    // Single games: their table, and one for each player at its first sign-in.
    bool singleGame = false;
    SocketLimits socketLimits;

    // The options of these arguments, or nothing with the reason in `error`.
    static std::optional<ServerOptions> parse(const QStringList& arguments, QString& error);
};

#pragma once

#include "ShipTriple.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// One function per request the client sends: each spells its method and builds its parameters in
// the server's order. Each returns whether the request went to the transport.
namespace Requests {
// Connection
bool setSubscribeMode(bool subscribed);
bool notificationReceived(int notificationId);

// Logs
bool log(int level, const QString& utcDateTime, const QString& text);

// Player, language and social network
bool changeLanguage(const QString& localeId);
bool updateSocialInfo(const QString& name, const QString& photoUrl);
bool updateSocialFriends(const QStringList& friendIds);

// Halls and tables
bool enterHall(int hallId);
bool createTable();
bool joinTable(double ownerUid);
bool leaveTable();

// Duels between two chosen players. The other player ({id, name, avatarUrl}) travels as the
// call's client-side data, for the handlers of the answer.
bool requestGame(double uid, int bet, const QJsonObject& opponent);
bool acceptGameRequest(double challengerUid, const QJsonObject& challenger);
bool refuseGameRequest(double challengerUid);
bool cancelGameRequest();

// The battle
bool deployShips(const QList<ShipTriple>& fleet);
bool fire(int cell);
bool surrender();

// Tournaments
bool joinTournament(int tournamentId);
bool enterTournament(int tournamentId);
bool leaveTournament();

// Shop
bool buy(int productId);
bool androidBuy(const QString& data, const QString& signature);
bool makeGift(int productId, double recipientUid);
bool makeFreeGift(int productId, double recipientUid);

// Bonuses, achievements and quests
bool visitBonusEarned();
bool startQuest(int id);
bool collectQuestPrize(int id);

// Lottery
bool playLottery();
bool playFreeLottery();

// The player profile
bool getUserInfo(double uid);

// Single games
bool continueSingleGame();
bool finishSingleGame();

// Chat
bool sendIM(double opponentUid, const QString& text);
}

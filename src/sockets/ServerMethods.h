/*
 * Holds server method names as shared QString constants, so that a request and the listeners for
 * its method use one spelling. An incoming event carries its name as type, and SocketListeners
 * looks that up as a hash key by exact match. A wrong letter in a value therefore causes no build
 * error: dispatch finds no list under the name and returns silently. The inline keyword gives the
 * program one object per name however many files include this header, and QStringLiteral lays out
 * the characters at compile time, so using a name as a key copies no text.
 */
#pragma once

#include <QString>

// Every method name the client sends or listens to, as the server spells it. Requests are sent
// through the functions of Requests.h; listeners are registered on these names.
namespace ServerMethods {
// Connection and authentication
inline const QString auth = QStringLiteral("auth");
// Subject to the token rule of SSocketHTTP::call(): over HTTP, a call under this name is dropped
// while the token is empty, since "auth" is the one method let through without it.
inline const QString ping = QStringLiteral("ping");
inline const QString setTempAuthToken = QStringLiteral("setTempAuthToken");
inline const QString setSubscribeMode = QStringLiteral("setSubscribeMode");
inline const QString notification = QStringLiteral("notification");
// A key of its own, although it begins with "notification". The lookup compares whole strings, not
// prefixes, so a listener on one of the two is not called for the other.
inline const QString notificationReceived = QStringLiteral("notificationReceived");

// Logs
inline const QString log = QStringLiteral("log");
inline const QString setLogLevel = QStringLiteral("setLogLevel");

// Player, language and social network
inline const QString changeLanguage = QStringLiteral("changeLanguage");
inline const QString updateSocialInfo = QStringLiteral("updateSocialInfo");
inline const QString updateSocialFriends = QStringLiteral("updateSocialFriends");
inline const QString setOnlineUsers = QStringLiteral("setOnlineUsers");
inline const QString updateMoney = QStringLiteral("updateMoney");
inline const QString updateVIP = QStringLiteral("updateVIP");
inline const QString updateMultiplier = QStringLiteral("updateMultiplier");
inline const QString setMyRanks = QStringLiteral("setMyRanks");
inline const QString updateMyRanks = QStringLiteral("updateMyRanks");
inline const QString haveFreeGifts = QStringLiteral("haveFreeGifts");

// Halls and tables
inline const QString setHalls = QStringLiteral("setHalls");
inline const QString enterHall = QStringLiteral("enterHall");
inline const QString leaveHall = QStringLiteral("leaveHall");
inline const QString setTables = QStringLiteral("setTables");
inline const QString createTable = QStringLiteral("createTable");
inline const QString joinTable = QStringLiteral("joinTable");
inline const QString leaveTable = QStringLiteral("leaveTable");

// Duels between two chosen players
inline const QString requestGame = QStringLiteral("requestGame");
inline const QString gameRequested = QStringLiteral("gameRequested");
inline const QString acceptGameRequest = QStringLiteral("acceptGameRequest");
inline const QString refuseGameRequest = QStringLiteral("refuseGameRequest");
inline const QString cancelGameRequest = QStringLiteral("cancelGameRequest");
// Holds the same words as refuseGameRequest in another order. Both are plain QString constants, so
// swapping them compiles, but the listener would then wait under a key that the intended event
// does not carry.
inline const QString gameRequestRefused = QStringLiteral("gameRequestRefused");
// Spelled with a single l, like canceledQuests below. Correcting it to "cancelled" here would
// change the key for listeners and the incoming text would no longer match it.
// SSocketHTTP::listenedMethods() shows which spellings have listeners.
inline const QString gameRequestCanceled = QStringLiteral("gameRequestCanceled");

// The battle
inline const QString startGame = QStringLiteral("startGame");
inline const QString startSingleGame = QStringLiteral("startSingleGame");
inline const QString deployShips = QStringLiteral("deployShips");
inline const QString opponentDeployFinished = QStringLiteral("opponentDeployFinished");
// An event has the method name as its type whether it is a push or an answer, so a handler on a
// requested method should test isAnswer() before choosing between params and result. For an
// answer, hasError() comes first: a refused call carries code and message instead of a result.
inline const QString fire = QStringLiteral("fire");
inline const QString opponentFire = QStringLiteral("opponentFire");
inline const QString showShips = QStringLiteral("showShips");
inline const QString surrender = QStringLiteral("surrender");
inline const QString gameResult = QStringLiteral("gameResult");
inline const QString singleGameResult = QStringLiteral("singleGameResult");
// Opponent moves that the connection paces on arrival.
inline const QString opponentThrow = QStringLiteral("opponentThrow");
inline const QString opponentChoiceCombination = QStringLiteral("opponentChoiceCombination");

// Tournaments
inline const QString setTournaments = QStringLiteral("setTournaments");
inline const QString joinTournament = QStringLiteral("joinTournament");
inline const QString enterTournament = QStringLiteral("enterTournament");
inline const QString leaveTournament = QStringLiteral("leaveTournament");
inline const QString startTournamentGame = QStringLiteral("startTournamentGame");
inline const QString tournamentWin = QStringLiteral("tournamentWin");
inline const QString tournamentFinished = QStringLiteral("tournamentFinished");
inline const QString updateJackpot = QStringLiteral("updateJackpot");

// Shop
inline const QString setProducts = QStringLiteral("setProducts");
inline const QString buy = QStringLiteral("buy");
inline const QString chipsPurchased = QStringLiteral("chipsPurchased");
inline const QString vipPurchased = QStringLiteral("vipPurchased");
inline const QString androidBuy = QStringLiteral("androidBuy");
inline const QString makeGift = QStringLiteral("makeGift");
inline const QString makeFreeGift = QStringLiteral("makeFreeGift");
inline const QString giftReceived = QStringLiteral("giftReceived");
inline const QString giftPresented = QStringLiteral("giftPresented");

// Banners and pop-ups sent by the server
inline const QString setPopups = QStringLiteral("setPopups");

// Bonuses, achievements and quests
inline const QString visitBonus = QStringLiteral("visitBonus");
inline const QString haveVisitBonus = QStringLiteral("haveVisitBonus");
inline const QString vipBonus = QStringLiteral("vipBonus");
inline const QString registrationBonus = QStringLiteral("registrationBonus");
inline const QString firstGamePlayed = QStringLiteral("firstGamePlayed");
inline const QString firstGamePlayedToday = QStringLiteral("firstGamePlayedToday");
inline const QString visitBonusEarned = QStringLiteral("visitBonusEarned");
inline const QString newAchievement = QStringLiteral("newAchievement");
inline const QString setQuests = QStringLiteral("setQuests");
// The quest names are separate keys, so an owner that follows several of them registers once per
// name. removeListener() takes off one name at a time, while removeListeners(owner) clears them
// together.
inline const QString startedQuests = QStringLiteral("startedQuests");
inline const QString changedQuests = QStringLiteral("changedQuests");
inline const QString canceledQuests = QStringLiteral("canceledQuests");
inline const QString progressedQuests = QStringLiteral("progressedQuests");
inline const QString endedQuests = QStringLiteral("endedQuests");
inline const QString startQuest = QStringLiteral("startQuest");
inline const QString collectQuestPrize = QStringLiteral("collectQuestPrize");
// Tops, friends and promos
inline const QString setTop = QStringLiteral("setTop");
inline const QString updateTop = QStringLiteral("updateTop");
inline const QString setFriends = QStringLiteral("setFriends");
inline const QString updateFriends = QStringLiteral("updateFriends");
inline const QString setPromos = QStringLiteral("setPromos");
// Lottery
inline const QString setLottery = QStringLiteral("setLottery");
inline const QString haveFreeLottery = QStringLiteral("haveFreeLottery");
inline const QString playLottery = QStringLiteral("playLottery");
inline const QString playFreeLottery = QStringLiteral("playFreeLottery");

// The player profile
inline const QString getUserInfo = QStringLiteral("getUserInfo");

// Single games
inline const QString setSingleGame = QStringLiteral("setSingleGame");
inline const QString letsContinueSingleGame = QStringLiteral("letsContinueSingleGame");
inline const QString continueSingleGame = QStringLiteral("continueSingleGame");
inline const QString finishSingleGame = QStringLiteral("finishSingleGame");

// Chat
inline const QString sendIM = QStringLiteral("sendIM");
// Case counts in the lookup: this name starts with a lower-case "im" while sendIM ends in
// capitals. "IMReceived" would be a different key.
inline const QString imReceived = QStringLiteral("imReceived");
}

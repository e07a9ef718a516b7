#pragma once

#include "AccountStore.h"
#include "AuthService.h"
#include "Bots.h"
#include "ChatService.h"
#include "ContentDir.h"
#include "Dispatcher.h"
#include "DuelService.h"
#include "GameRegistry.h"
#include "GameService.h"
#include "HttpServer.h"
#include "LobbyService.h"
#include "LotteryService.h"
#include "MissedResults.h"
#include "PingService.h"
#include "PollingEndpoint.h"
#include "ProfileService.h"
#include "QuestService.h"
#include "QuietRequests.h"
#include "ServerOptions.h"
#include "ServerDay.h"
#include "SessionRegistry.h"
#include "ShopService.h"
#include "SocialDirectory.h"
#include "SingleGameService.h"
#include "SocialService.h"
#include "SocketServer.h"
#include "TournamentService.h"
#include "VisitBonusService.h"

#include <QObject>
#include <memory>

// The whole local server: the players and their sessions, the halls, games and bots, the
// handlers of the methods, and the two listening ports (the socket protocol; content and polling
// over HTTP).
class GameServer : public QObject
{
    Q_OBJECT
public:
    explicit GameServer(const ServerOptions& options, QObject* parent = nullptr);

    // Starts listening; on failure `error` says why.
    bool start(QString& error);
    quint16 tcpPort() const { return _socketServer.port(); }
    quint16 httpPort() const { return _httpServer.port(); }

private:
    void offerBonuses();
    void offerSingleGames();
    QString contentBase() const;

    const ServerOptions _options;
    AccountStore _accounts;
    SocialDirectory _social;
    SessionRegistry _sessions;
    Dispatcher _dispatcher;
    GameRegistry _games;
    MissedResults _missedResults;
    Bots _bots;
    LobbyService _lobby;
    GameService _gameService;
    ChatService _chat;
    DuelService _duels;
    ShopService _shop;
    LotteryService _lottery;
    TournamentService _tournaments;
    AuthService _auth;
    QuietRequests _quietRequests;
    SocialService _socialService;
    ProfileService _profiles;
    PingService _pings;
    ContentDir _content;
    PollingEndpoint _polling;
    SocketServer _socketServer;
    HttpServer _httpServer;
    ServerDay _day;
    // Only with the bonuses on.
    std::unique_ptr<VisitBonusService> _visitBonus;
    std::unique_ptr<QuestService> _quests;
    std::unique_ptr<SingleGameService> _singleGames;
};

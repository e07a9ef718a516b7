#include "GameServer.h"

GameServer::GameServer(const ServerOptions& options, QObject* parent)
    : QObject(parent)
    , _options(options)
    , _accounts(options.startMoney)
    , _sessions(options.pollTimeoutMs)
    , _bots(_accounts, options.botDelayMs, options.botThinkMs, options.seed)
    , _lobby(_games, _bots, _dispatcher, _sessions, options.turnMs)
    , _gameService(_sessions, _games, _missedResults, _dispatcher)
    , _duels(_sessions, _games, _lobby, _dispatcher, options.turnMs)
    , _shop(_accounts, _sessions, _missedResults, _dispatcher, options.storeKey, options.freeGifts)
    , _tournaments(options, _sessions, _lobby, _games, _missedResults, _dispatcher)
    , _auth(_accounts, _sessions, _lobby, _tournaments, _missedResults, _dispatcher, options.notice)
    , _quietRequests(_dispatcher)
    , _pings(_sessions, options.pingMs)
    , _content(options.contentDir)
    , _polling(_accounts, _sessions, _dispatcher)
    , _socketServer(_dispatcher, options.socketLimits)
    , _httpServer(_content, _polling, options.socketLimits)
{
}

bool GameServer::start(QString& error)
{
    if (!_content.exists()) {
        error = "no content folder: " + _options.contentDir;
        return false;
    }
    if (!_socketServer.listen(_options.bind, _options.tcpPort)) {
        error = "socket port: " + _socketServer.errorString();
        return false;
    }
    if (!_httpServer.listen(_options.bind, _options.httpPort)) {
        error = "http port: " + _httpServer.errorString();
        return false;
    }
    _shop.setContentBase(QString("http://%1:%2").arg(_options.bind.toString()).arg(_httpServer.port()));
    return true;
}

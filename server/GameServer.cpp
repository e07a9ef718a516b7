/*
 * Builds the server's services around shared stores, sessions, games and one dispatcher, and wires
 * up what crosses between them. The constructor registers handlers and sign-in hooks but opens no
 * port; start does that, and the HTTP port is known only afterwards. Bonuses and single games are
 * created only when the options ask for them, so their pointers may be null.
 */
#include "GameServer.h"

#include "Connection.h"
#include "Session.h"

// Members are built in the order the header declares them, whatever the order of this list.
// GameService, for one, registers with the dispatcher and connects to the registry in its
// constructor, so both have to be declared above it.
GameServer::GameServer(const ServerOptions& options, QObject* parent)
    : QObject(parent)
    , _options(options)
    , _accounts(options.startMoney)
    , _social(_accounts, options.socialFile)
    , _sessions(options.pollTimeoutMs, options.onlinePushMs)
    , _bots(_accounts, options.botDelayMs, options.botThinkMs, options.seed)
    , _lobby(_games, _bots, _dispatcher, _sessions, options.turnMs)
    , _gameService(_sessions, _games, _missedResults, _dispatcher)
    , _chat(_sessions, _games, _dispatcher)
    , _duels(_sessions, _games, _lobby, _dispatcher, options.turnMs)
    , _shop(_accounts, _sessions, _missedResults, _dispatcher, options.storeKey, options.freeGifts)
    , _lottery(_dispatcher, options.lotteryBet, options.freeLotteries, options.seed)
    , _tournaments(options, _sessions, _lobby, _games, _missedResults, _dispatcher)
    , _auth(_accounts, _social, _sessions, _lobby, _tournaments, _missedResults, _dispatcher, options.notice)
    , _quietRequests(_dispatcher)
    , _socialService(_accounts, _sessions, _dispatcher)
    , _profiles(_accounts, _dispatcher)
    , _pings(_sessions, options.pingMs)
    , _content(options.contentDir)
    , _polling(_accounts, _sessions, _dispatcher)
    , _socketServer(_dispatcher, options.socketLimits)
    , _httpServer(_content, _polling, options.socketLimits)
    , _day(options.date, options.dayMs)
{
    // The client tells its language after each sign-in; the lottery and the catalogue follow.
    _dispatcher.on("changeLanguage", [this](Connection& from, const QJsonObject&) {
        // A connection that is not signed in has no session: it gets the catalogue but no lottery.
        if (Session* player = from.session())
            _lottery.tell(*player);
        _shop.tellCatalogue(from);
    });
    if (options.bonuses)
        offerBonuses();
    if (options.singleGame)
        offerSingleGames();
}

void GameServer::offerSingleGames()
{
    _singleGames = std::make_unique<SingleGameService>(_sessions, _games, _dispatcher, _options.seed);
    _auth.onDescribePlace([this](Session& player, QJsonObject& result) { _singleGames->describePlace(player, result); });
    _auth.onSignedIn([this](Session& player) { _singleGames->signedIn(player); });
}

void GameServer::offerBonuses()
{
    _visitBonus = std::make_unique<VisitBonusService>(_day, _games.notifications());
    // The content address is passed as a function, not a string, because the HTTP port is not
    // settled until start has run.
    _quests = std::make_unique<QuestService>(_games, _sessions, _dispatcher, [this] { return contentBase(); });
    _auth.onSignedIn([this](Session& player) {
        _visitBonus->signedIn(player);
        _quests->signedIn(player);
    });
}

// The address a client on this machine reaches the content at.
QString GameServer::contentBase() const
{
    const QHostAddress host = _options.bind == QHostAddress::Any || _options.bind == QHostAddress::AnyIPv4
                                  ? QHostAddress(QHostAddress::LocalHost)
                                  : _options.bind;
    return QStringLiteral("http://%1:%2").arg(host.toString()).arg(_httpServer.port());
}

bool GameServer::start(QString& error)
{
    // Checked before listening, so that a missing folder opens no port.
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

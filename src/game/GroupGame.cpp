#include "game/GroupGame.h"

#include "GShipN.h"
#include "MarkerPool.h"
#include "ISoc.h"
#include "components/CC.h"
#include "components/popups/SPopUps.h"
#include "components/shop/GiftPush.h"
#include "components/shop/SProducts.h"
#include "game/GroupGiftPurchasedSmall.h"
#include "game/GroupGameResult.h"
#include "game/SChat.h"
#include "game/GroupGiftReceivedSmall.h"
#include "game/SGame.h"
#include "global/JsonValues.h"
#include "global/Observable.h"
#include "global/SGlobal.h"
#include "global/SSocials.h"
#include "lobby/SLobby.h"
#include "locals/SLocals.h"
#include "logs/Guard.h"
#include "logs/SLogs.h"
#include "notifications/SNotifications.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/MovieClip.h"
#include "sockets/SSocketHTTP.h"
#include "sockets/ServerMethods.h"
#include "sounds/SSounds.h"
#include "TidewardenProfile.h"
#include "tournament/STournament.h"
#include "userinfo/UserInfoGorm.h"
#include "sockets/Requests.h"

#include <QJsonArray>
#include <QQmlComponent>
#include <QQmlEngine>

namespace {
QString text(const char* key)
{
    return SLocals::getInstance()->text(QString::fromLatin1(key));
}

void playClick()
{
    SSounds::getInstance()->play(SSounds::click);
}
}

GroupGame::GroupGame(QObject* parent) : ScreenGroup(parent)
{
    // The opponent board calls up the game model while the screens are built.
    SGame::getInstance();
    initialize();
}

int GroupGame::turnSide()
{
    const SGame* game = SGame::getInstance();
    return game->turnPosition() == game->thisUserInfoPosition() ? OWN_SIDE : OPPONENT_SIDE;
}

void GroupGame::initialize()
{
    SSocketHTTP* socket = SSocketHTTP::getInstance();
    socket->addListener(ServerMethods::auth, this, [this](const SocketEvent& event) { onAuth(event); });
    connect(socket, &SSocketHTTP::closed, this, [this] { writeTurnTime(SLogs::getInstance()->closeLog()); });
    registerClockListeners();
    registerGiftListeners();
    connect(SGlobal::getInstance(), &SGlobal::stateChanged, this, &GroupGame::onStateChanged);
    connect(this, &ScreenGroup::visibleChanged, this, &GroupGame::onVisibleChanged);
    onStateChanged();
}

// The game model hears the same messages first, so the turn read here is the one it handed on.
void GroupGame::registerClockListeners()
{
    SSocketHTTP* socket = SSocketHTTP::getInstance();
    socket->addListener(ServerMethods::startGame, this, [this](const SocketEvent& event) { onStartGame(event); });
    socket->addListener(ServerMethods::startSingleGame, this, [this](const SocketEvent&) { stopTimers(); });
    for (const QString& method : {ServerMethods::deployShips, ServerMethods::fire, ServerMethods::opponentFire})
        socket->addListener(method, this, [this](const SocketEvent&) { startTimer(turnSide()); });
    socket->addListener(ServerMethods::opponentDeployFinished, this,
                        [this](const SocketEvent&) { startTimer(OWN_SIDE); });
    socket->addListener(ServerMethods::gameResult, this, [this](const SocketEvent& event) {
        stopTimersOfGame(event.params.toArray().at(2));
    }, SSocketHTTP::HIGHEST_PRIORITY);
    socket->addListener(ServerMethods::singleGameResult, this, [this](const SocketEvent& event) {
        stopTimersOfGame(event.params.toArray().at(1));
    }, SSocketHTTP::HIGHEST_PRIORITY);
    socket->addListener(ServerMethods::notification, this, [this](const SocketEvent& event) { onNotification(event); });
    registerLayoutListeners();
}

// Last of all who hear a game begin or come back, when the clocks and both fleets stand where the
// game has them: the screen shows from then on.
void GroupGame::registerLayoutListeners()
{
    SSocketHTTP* socket = SSocketHTTP::getInstance();
    for (const QString& method : {ServerMethods::startGame, ServerMethods::startSingleGame}) {
        socket->addListener(method, this, [this](const SocketEvent& event) {
            if (!event.hasError())
                showLaidOut();
        }, SSocketHTTP::LOWEST_PRIORITY);
    }
    socket->addListener(ServerMethods::auth, this, [this](const SocketEvent& event) {
        if (!event.hasError() && SGlobal::hasGame(event.result.toObject().value(QStringLiteral("game"))))
            showLaidOut();
    }, SSocketHTTP::LOWEST_PRIORITY);
}

// The gift service hears the gift pushes first: outside a game it has shown their pop-ups.
void GroupGame::registerGiftListeners()
{
    SSocketHTTP* socket = SSocketHTTP::getInstance();
    socket->addListener(ServerMethods::giftReceived, this, [this](const SocketEvent& event) {
        raiseGiftNotice<GroupGiftReceivedSmall>(event, &GiftPush::received);
    });
    socket->addListener(ServerMethods::giftPresented, this, [this](const SocketEvent& event) {
        raiseGiftNotice<GroupGiftPurchasedSmall>(event, &GiftPush::presented);
    });
}

template <class Notice>
void GroupGame::raiseGiftNotice(const SocketEvent& event, GiftPush (*read)(const QJsonArray&, QObject*))
{
    if (event.hasError())
        return;
    const QJsonArray params = event.params.toArray();
    const int notificationId = JsonValues::toInt(params.at(0));
    SNotifications* notifications = SNotifications::getInstance();
    if (!notifications->show(notificationId))
        return;
    notifications->confirm(notificationId);
    SPopUps::getInstance()->removeByClass(CC::GroupGiftPurchased);
    SPopUps::getInstance()->removeByClass(CC::GroupGiftReceived);
    emptyPopUpsSmall();
    if (!_groupPopUpsSmall)
        return;
    Notice* notice = newNotice<Notice>();
    // The sender stays known to the shop after the notice has gone.
    notice->fill(read(params, this));
    notice->setParentItem(_groupPopUpsSmall);
    notice->raised(this);
}

// The notice's look when the screens have an engine; the bare notice in a test without one.
template <class Notice>
Notice* GroupGame::newNotice() const
{
    if (QQmlEngine* engine = qmlEngine(_groupPopUpsSmall)) {
        QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/Tidewarden/qml/") + Notice::VIEW));
        if (auto* notice = qobject_cast<Notice*>(component.create(qmlContext(_groupPopUpsSmall))))
            return notice;
        SLogs::getInstance()->log(QStringLiteral("GroupGame.newNotice, no view : ") + component.errorString(),
                                  LogLevel::WARN);
    }
    return new Notice();
}

GiftNoticeSmall* GroupGame::giftNotice() const
{
    if (!_groupPopUpsSmall)
        return nullptr;
    for (QQuickItem* child : _groupPopUpsSmall->childItems()) {
        if (auto* notice = qobject_cast<GiftNoticeSmall*>(child))
            return notice;
    }
    return nullptr;
}

void GroupGame::onAuth(const SocketEvent& event)
{
    const QJsonValue game = event.result.toObject().value(QStringLiteral("game"));
    if (game.isObject())
        restoreClocks(game.toObject());
    writeTurnTime(SLogs::getInstance()->authLog());
}

// A restored game runs its clocks from the time left in the current turn.
void GroupGame::restoreClocks(const QJsonObject& game)
{
    emptyPopUpsSmall();
    setTime(JsonValues::toNumber(game.value(QStringLiteral("turnTimeout"))));
    const QJsonValue state = game.value(QStringLiteral("state"));
    const double timeLeft = JsonValues::toNumber(state.toObject().value(QStringLiteral("timer")));
    if (state.isObject() && timeLeft > 0)
        startTimer(turnSide(), timeLeft);
    else
        stopTimers();
    if (SGame::getInstance()->single())
        stopTimers();
}

void GroupGame::onStartGame(const SocketEvent& event)
{
    stopTimers();
    const QJsonObject game = event.params.toArray().at(0).toObject();
    setTime(JsonValues::toNumber(game.value(QStringLiteral("turnTimeout"))));
    // No clock runs until a fleet is sent: meanwhile the count-down shows the new game's whole
    // turn, not what the last game's clock left.
    if (_groupTimer)
        _groupTimer->showWholeTurn();
}

void GroupGame::stopTimersOfGame(const QJsonValue& gameId)
{
    if (JsonValues::toNumber(gameId) == SGame::getInstance()->id())
        stopTimers();
}

void GroupGame::onNotification(const SocketEvent& event)
{
    if (JsonValues::toText(event.params.toArray().at(0)) == SLobby::TOURNAMENT_FINISHED
        && STournament::getInstance()->entered())
        stopTimers();
}

// Once left, the screen is laid out again for the next game.
void GroupGame::onStateChanged()
{
    const bool inGame = SGlobal::getInstance()->state() == SGlobal::GAME;
    if (!inGame)
        _laidOut = false;
    setVisible(_laidOut && inGame);
}

void GroupGame::showLaidOut()
{
    _laidOut = true;
    onStateChanged();
}

void GroupGame::onVisibleChanged()
{
    if (visible())
        emptyPopUpsSmall();
    preparePictures(visible());
}

QStringList GroupGame::battlePictures()
{
    QStringList classNames{QStringLiteral("MCShot"), QStringLiteral("MCShotFinal"), QStringLiteral("MCShotHit")};
    for (const GShipN::Kind& kind : GShipN::kinds())
        classNames.append(QString::fromLatin1(kind.source));
    return classNames;
}

// The game-over pop-up is made at once when the game ends, and a shot's markers as its answer
// arrives; their drawings are rasterised while the game is on, so that neither stalls the screen.
void GroupGame::preparePictures(bool inGame)
{
    prepare(_preparedGameOver, GroupGameResult::WINDOW_PICTURES, inGame);
    prepare(_preparedBattle, battlePictures(), inGame);
    prepareMarkers(inGame);
}

// Made once their drawings are ready, so that no spare rasterises them again on the main thread.
void GroupGame::prepareMarkers(bool inGame)
{
    if (!inGame) {
        keepSpareMarkers(false);
        return;
    }
    ArtLibrary::getInstance()->whenPicturesDrawn(this, [this] { keepSpareMarkers(visible()); });
}

void GroupGame::keepSpareMarkers(bool inGame) const
{
    const int shots = inGame ? MarkerPool::SHOTS : 0;
    const int shotHits = inGame ? MarkerPool::SHOT_HITS : 0;
    if (_gShips)
        _gShips->markerPool()->keep(shots, shotHits);
    if (_gOpponentShips)
        _gOpponentShips->markerPool()->keep(shots, shotHits);
}

void GroupGame::prepare(QList<QPointer<MovieClip>>& prepared, const QStringList& classNames, bool inGame) const
{
    if (!inGame) {
        for (const QPointer<MovieClip>& picture : std::as_const(prepared))
            delete picture.data();
        prepared.clear();
        return;
    }
    if (!prepared.isEmpty() || !_groupGameBg)
        return;
    for (const QString& className : classNames)
        prepared.append(ArtLibrary::getInstance()->prepare(className, _groupGameBg));
}

void GroupGame::setTime(double ms)
{
    if (_groupTimer)
        _groupTimer->setTime(ms);
    if (_groupTimer0)
        _groupTimer0->setTime(ms);
    if (_groupTimer1)
        _groupTimer1->setTime(ms);
}

void GroupGame::startTimer(int side, double ms)
{
    runBar(_groupTimer0, side == OWN_SIDE, ms);
    runBar(_groupTimer1, side == OPPONENT_SIDE, ms);
    if (_groupTimer)
        _groupTimer->start(ms);
}

void GroupGame::stopTimers()
{
    runBar(_groupTimer0, false, 0);
    runBar(_groupTimer1, false, 0);
    if (_groupTimer)
        _groupTimer->stop();
}

// A bar that does not run is stopped and hidden.
void GroupGame::runBar(GroupTimer* bar, bool runs, double ms)
{
    if (!bar)
        return;
    bar->setVisible(runs);
    if (runs)
        bar->start(ms);
    else
        bar->stop();
}

// The seconds left, while a game of two players runs.
void GroupGame::writeTurnTime(QVariantMap& record) const
{
    const SGame* game = SGame::getInstance();
    if (SGlobal::getInstance()->state() != SGlobal::GAME || !_groupTimer || game->training() || game->single())
        return;
    record.insert(TURN_TIME, _groupTimer->intTime());
}

void GroupGame::emptyPopUpsSmall()
{
    if (!_groupPopUpsSmall)
        return;
    for (QQuickItem* notice : _groupPopUpsSmall->childItems()) {
        if (auto* gift = qobject_cast<GiftNoticeSmall*>(notice))
            gift->cancelClose();
        notice->setParentItem(nullptr);
        notice->deleteLater();
    }
}

void GroupGame::startTraining()
{
    stopTimers();
    SGlobal::getInstance()->setState(SGlobal::GAME);
    showLaidOut();
    SGame* game = SGame::getInstance();
    game->setTraining(true);
    game->setSingle(false);
    if (_groupGameBg)
        _groupGameBg->update();
    UserInfoGorm* player = SLobby::getInstance()->userInfo();
    game->setUserInfo0(player);
    game->setUserInfo1(nullptr);
    game->setThisUserInfoPosition(0);
    game->setTurnPositionUID(0);
    game->setTurnPositionUID(player->uid());
    const QString invitation = SLocals::replacePlaceholders(
        text("popUpTrainingText"), {{QStringLiteral("_gameName"), TidewardenProfile::getInstance()->gameName()}});
    SPopUps::getInstance()->dialog(
        {.text = invitation, .title = text("popUpTrainingTitle"), .labelOk = text("buttonStartTraining")});
}

void GroupGame::clickLeave()
{
    guarded("GroupGame.clickLeave", [] {
        SPopUps::getInstance()->dialog({.text = text("popUpLeaveGameText"),
                                        .title = text("popUpLeaveGameTitle"),
                                        .labelOk = text("buttonOk"),
                                        .labelCancel = text("buttonCancel"),
                                        .onOk = &GroupGame::leaveGame,
                                        .imageLeft = ArtLibrary::getInstance()->create(QStringLiteral("McIconLoose"))});
    });
}

// The server ends the game with its result, which leads back to the lobby; a training game has no
// server side to tell.
void GroupGame::leaveGame()
{
    if (SGame::getInstance()->training())
        SGlobal::getInstance()->setState(SGlobal::LOBBY);
    else
        Requests::surrender();
}

void GroupGame::clickDeploy()
{
    guarded("GroupGame.clickDeploy", [this] {
        if (_gShips)
            _gShips->deploy();
    });
}

void GroupGame::clickOwnPicture()
{
    guarded("GroupGame.clickOwnPicture", [] {
        playClick();
        SGlobal::getInstance()->showUserInfo(SLobby::getInstance()->userInfo());
    });
}

void GroupGame::clickOpponentPicture()
{
    guarded("GroupGame.clickOpponentPicture", [] {
        playClick();
        SGlobal::getInstance()->showUserInfo(SGame::getInstance()->userInfoOpponent());
    });
}

void GroupGame::openShop(int tab)
{
    guarded("GroupGame.openShop", [tab] { SProducts::getInstance()->showShop(tab); });
}

// The top bar's toggle shows and hides the chat of a duel; without an opponent it only clicks.
void GroupGame::clickToggle()
{
    guarded("GroupGame.clickToggle", [] {
        playClick();
        SChat* chat = SChat::getInstance();
        if (chat->hasOpponent())
            chat->setVisible(!chat->visible());
    });
}

void GroupGame::clickHelp()
{
    guarded("GroupGame.clickHelp", [] {
        playClick();
        SSocials::getInstance()->toURL(TidewardenProfile::getInstance()->helpURL());
    });
}

void GroupGame::clickFullScreen()
{
    guarded("GroupGame.clickFullScreen", [] {
        playClick();
        SGlobal::getInstance()->switchFullScreen();
    });
}

void GroupGame::handShipsToCountdown()
{
    if (_groupTimer)
        _groupTimer->setGShips(_gShips);
}

void GroupGame::setGroupGameBg(GroupGameBg* background)
{
    if (!setObservable(this, _groupGameBg, QPointer<GroupGameBg>(background), &GroupGame::groupGameBgChanged))
        return;
    paceClocks();
    // The prepared pictures live in the background: a game restored before the screen's view was
    // built has them made now, and a new background makes its own.
    preparePictures(false);
    preparePictures(visible());
}

// The clocks move on the frames of the far boats, which draw the waiting screen anyway.
void GroupGame::paceClocks()
{
    MovieClip* boats = _groupGameBg ? _groupGameBg->shipsBack() : nullptr;
    for (GroupTimer* bar : {_groupTimer0.data(), _groupTimer1.data()}) {
        if (bar)
            bar->setPace(boats);
    }
    if (_groupTimer)
        _groupTimer->setPace(boats);
}

void GroupGame::setGOpponentShips(GOpponentShips* board)
{
    if (setObservable(this, _gOpponentShips, QPointer<GOpponentShips>(board), &GroupGame::gOpponentShipsChanged))
        prepareMarkers(visible());
}

void GroupGame::setGShips(GShips* ships)
{
    if (!setObservable(this, _gShips, QPointer<GShips>(ships), &GroupGame::gShipsChanged))
        return;
    handShipsToCountdown();
    prepareMarkers(visible());
}

void GroupGame::setGCannon(GCannon* cannon)
{
    setObservable(this, _gCannon, QPointer<GCannon>(cannon), &GroupGame::gCannonChanged);
}

void GroupGame::setGroupTimer(GroupTimerDigits* countdown)
{
    if (setObservable(this, _groupTimer, QPointer<GroupTimerDigits>(countdown), &GroupGame::groupTimerChanged)) {
        handShipsToCountdown();
        paceClocks();
    }
}

void GroupGame::setGroupTimer0(GroupTimer* bar)
{
    if (setObservable(this, _groupTimer0, QPointer<GroupTimer>(bar), &GroupGame::groupTimer0Changed))
        paceClocks();
}

void GroupGame::setGroupTimer1(GroupTimer* bar)
{
    if (setObservable(this, _groupTimer1, QPointer<GroupTimer>(bar), &GroupGame::groupTimer1Changed))
        paceClocks();
}

void GroupGame::setGroupPopUpsSmall(QQuickItem* area)
{
    setObservable(this, _groupPopUpsSmall, QPointer<QQuickItem>(area), &GroupGame::groupPopUpsSmallChanged);
}

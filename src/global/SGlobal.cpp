/*
 * Keeps the client-wide state in one lazily built object and moves it between lobby and game as
 * server answers arrive. A sign-in, game start, table join or finished tournament ends in
 * setState, whose stateChanged signal drives the screens. Placement of the design area is computed
 * from the screen size, and full-screen switching acts on the window given to setStage, which may
 * be absent.
 */
#include "global/SGlobal.h"

#include "TidewardenProfile.h"
#include "components/CC.h"
#include "components/popups/SPopUps.h"
#include "global/ContentCache.h"
#include "global/JsonValues.h"
#include "global/Observable.h"
#include "lobby/SLobby.h"
#include "userinfo/UserInfoGorm.h"
#include "sockets/SSocketHTTP.h"
#include "sockets/ServerMethods.h"
#include "sockets/Requests.h"
#include "tournament/STournament.h"

#include <QJSEngine>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace {
constexpr int CACHE_CAPACITY = 500;
constexpr int CACHE_MAX_LOADS = 10;
// 730 plus a tenth is 803, the square that must fit on the screen in full-screen mode.
constexpr double FULL_SCREEN_SIDE = 730 + 730 / 10.0;
}

SGlobal* SGlobal::getInstance()
{
    static SGlobal* instance = new SGlobal();
    return instance;
}

SGlobal* SGlobal::create(QQmlEngine*, QJSEngine*)
{
    // C++ keeps the object through a static pointer, so the QML engine must not delete it.
    QJSEngine::setObjectOwnership(getInstance(), QJSEngine::CppOwnership);
    return getInstance();
}

SGlobal::SGlobal()
    : _cacheIcons(new ContentCache(CACHE_CAPACITY, CACHE_MAX_LOADS, this)),
      _cacheIconsSmall(new ContentCache(CACHE_CAPACITY, CACHE_MAX_LOADS, this)),
      _cacheIconsBig(new ContentCache(CACHE_CAPACITY, CACHE_MAX_LOADS, this))
{
    const ProfileSettings& settings = TidewardenProfile::getInstance()->settings();
    setScreenSize(QSizeF(settings.windowWidth, settings.windowHeight));
    registerConnectionHandlers();
}

void SGlobal::registerConnectionHandlers()
{
    SSocketHTTP* socket = SSocketHTTP::getInstance();
    socket->addListener(ServerMethods::auth, this, [this](const SocketEvent& event) {
        // A failed sign-in leaves the state as it was.
        if (event.hasError())
            return;
        setState(hasGame(event.result.toObject().value(QStringLiteral("game"))) ? GAME : LOBBY);
        const UserInfoGorm* player = SLobby::getInstance()->userInfo();
        Requests::updateSocialInfo(player->name(), player->photo());
    });
    for (const QString& method : {ServerMethods::startGame, ServerMethods::startSingleGame, ServerMethods::joinTable}) {
        socket->addListener(method, this, [this](const SocketEvent& event) {
            if (!event.hasError())
                setState(GAME);
        });
    }
    // The tournament model clears `entered` on this notice at the lowest priority, after this.
    socket->addListener(ServerMethods::notification, this, [this](const SocketEvent& event) {
        const QString notice = JsonValues::toText(event.params.toArray().at(0));
        if (notice == SLobby::TOURNAMENT_FINISHED && STournament::getInstance()->entered())
            setState(LOBBY);
    });
}

// Numbers, booleans, null and a missing value give an empty toString(), so they count as no game.
bool SGlobal::hasGame(const QJsonValue& game)
{
    if (game.isObject())
        return !game.toObject().isEmpty();
    return game.isArray() ? !game.toArray().isEmpty() : !game.toString().isEmpty();
}

void SGlobal::setState(State state)
{
    setObservable(this, _state, state, &SGlobal::stateChanged);
}

void SGlobal::setClientTag(const QString& tag)
{
    setObservable(this, _clientTag, tag, &SGlobal::clientTagChanged);
}

void SGlobal::setClientVersion(const QString& version)
{
    setObservable(this, _clientVersion, version, &SGlobal::clientVersionChanged);
}

void SGlobal::setServerVersion(const QString& version)
{
    setObservable(this, _serverVersion, version, &SGlobal::serverVersionChanged);
}

// On mobile the design area is scaled and centred: 1920 x 1080 gives min(1002.86 / 537, 1920 /
// 730), about 1.87, so x is about 278 and y about 39. A 730 x 730 window is limited by its width:
// scale 1, x 0, y 96.5. Elsewhere the area stays unscaled at the origin. The signal goes out even
// when the values are the same.
void SGlobal::setScreenSize(const QSizeF& pixels)
{
    _screen = pixels;
    if (TidewardenProfile::getInstance()->isMobile()) {
        // Thirteen fourteenths of the height, unless the width is too narrow for that: a window
        // left after full screen or a wall post is 730 x 730, and nothing may be cut off.
        _scale = std::min((pixels.height() - pixels.height() / 14) / DESIGN_HEIGHT, pixels.width() / DESIGN_WIDTH);
        _x = pixels.width() / 2 - DESIGN_WIDTH / 2 * _scale;
        _y = pixels.height() / 2 - DESIGN_HEIGHT / 2 * _scale;
    } else {
        _scale = 1;
        _x = 0;
        _y = 0;
    }
    emit placementChanged();
}

void SGlobal::setStage(QWindow* stage)
{
    _stage = stage;
}

void SGlobal::setFullScreen(bool value)
{
    setObservable(this, _fullScreen, value, &SGlobal::fullScreenChanged);
}

bool SGlobal::switchFullScreen()
{
    // Asks the window itself rather than _fullScreen. Without a window this counts as normal, and
    // goFullScreen then returns false.
    const bool normal = !_stage || _stage->visibility() != QWindow::FullScreen;
    return normal ? goFullScreen() : goNormalScreen();
}

bool SGlobal::goFullScreen()
{
    const QSizeF full = _stage && _stage->screen() ? QSizeF(_stage->screen()->size()) : _screen;
    // The smaller ratio makes the 803 square fit both ways. For 1920 x 1080, s is about 1.345 and
    // the source rectangle about 1428 x 803. It is stored before fullScreenChanged, so listeners
    // read the new one.
    const double s = std::min(full.width() / FULL_SCREEN_SIDE, full.height() / FULL_SCREEN_SIDE);
    _fullScreenSourceRect = QRectF(0, 0, full.width() / s, full.height() / s);
    if (_stage && _stage->screen())
        _stage->resize(_stage->screen()->size());
    setFullScreen(true);
    if (!_stage) {
        // With no window to switch, the flag is taken back and the caller gets false.
        setFullScreen(false);
        return false;
    }
    _stage->showFullScreen();
    removeAllPopUps();
    return true;
}

bool SGlobal::goNormalScreen()
{
    if (_stage)
        _stage->resize(730, 730);
    setFullScreen(false);
    if (!_stage)
        return false;
    _stage->showNormal();
    removeAllPopUps();
    return true;
}

void SGlobal::removeAllPopUps()
{
    SPopUps::getInstance()->removeAll(false);
}

// Does nothing for a user without a name or while the class slot is still empty. The pop-up gets a
// pointer to the user; ownership is not passed on here.
void SGlobal::showUserInfo(QObject* user)
{
    if (!user || user->property("name").toString().isEmpty() || !CC::GroupUserInfo)
        return;
    QObject* popUp = CC::GroupUserInfo.create();
    popUp->setProperty("userInfo", QVariant::fromValue(user));
    SPopUps::getInstance()->push(popUp);
}

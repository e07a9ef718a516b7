#include "ClientProbe.h"

#include "BattleDriver.h"
#include "GamesDriver.h"
#include "ProcessProbe.h"
#include "TidewardenProfile.h"
#include "components/CC.h"
#include "components/lobby/duels/GroupDuelInvite.h"
#include "components/lobby/duels/GroupDuelWaiting.h"
#include "components/popups/SPopUps.h"
#include "components/shop/SProducts.h"
#include "connections/servers/STops.h"
#include "connections/servers/Top.h"
#include "global/SGlobal.h"
#include "lobby/SLobby.h"
#include "quests/SQuests.h"
#include "sockets/SSocketHTTP.h"
#include "tidewarden.h"
#include "userinfo/UserInfoGorm.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace {
constexpr int BATTLE_POLL_MS = 100;
constexpr int BATTLE_POLL_ATTEMPTS = 50;
}

ClientProbe::ClientProbe(QObject* parent)
    : QObject(parent), _probe(new ProcessProbe(this))
{
    // The services exist once the window shows its first frame; asking for them earlier would
    // create them out of the start-up's order.
    connect(_probe, &ProcessProbe::firstFrame, this, &ClientProbe::watchState);
    // The picture may be in the very first frame, once its drawings are there.
    _probe->whenFrameShowing([this] { return progressPictureSeen(); },
                             [this](qint64 swapped) { _probe->report("picture " + QByteArray::number(swapped)); });
    _probe->setIdleDetail([this] { return playingClips(); });
    _probe->setBeforeIdle([this] { openScreen(); });
    connect(_probe, &ProcessProbe::ready, this, [this] {
        if (_probe->mode() == QLatin1String("battle"))
            new BattleDriver(_probe, findItem(_probe->window()->contentItem(), "GOpponentShips"), BattleDriver::Mode::Measured, this);
        else if (_probe->mode() == QLatin1String("games"))
            new GamesDriver(_probe, [this] { return findItem(_probe->window()->contentItem(), "GOpponentShips"); }, this);
    });
}

bool ClientProbe::wantsGame() const
{
    static const QStringList inGame{"battle", "games", "gameidle", "ownturnidle", "placingidle", "resultidle"};
    return inGame.contains(_probe->mode());
}

// The pop-ups and windows a player leaves open over the lobby.
void ClientProbe::openScreen()
{
    const QString mode = _probe->mode();
    if (mode == QLatin1String("roomsidle"))
        SPopUps::getInstance()->pushGroupRooms();
    else if (mode == QLatin1String("shopidle"))
        SProducts::getInstance()->showShop(0);
    else if (mode == QLatin1String("tournamentidle"))
        SLobby::getInstance()->showTournament();
    else if (mode == QLatin1String("questsidle"))
        showQuestsAlone();
    else
        openOtherScreen(mode);
}

// The server with the quests gives the visit bonus at sign-in, and the quests would wait behind it.
void ClientProbe::showQuestsAlone()
{
    SPopUps::getInstance()->removeAll();
    SQuests::getInstance()->showAll();
}

// The screens the bench's table leaves out, for measuring one of them by hand: the duel pop-ups
// (the challenge received, the invitation and the wait for its answer), the own profile, the
// lottery, the gift shop, the tops panel raised, and the visit bonus (no opening: a local server
// with --bonuses shows it at sign-in).
void ClientProbe::openOtherScreen(const QString& mode)
{
    const auto duel = [](QObject* popUp) {
        auto* other = new UserInfoGorm(4711, QStringLiteral("Captain Nemo"), QString(), QString(), popUp);
        popUp->setProperty("userInfo", QVariant::fromValue(other));
        popUp->setProperty("bet", 500);
        SPopUps::getInstance()->push(popUp);
    };
    if (mode == QLatin1String("duelrequestidle"))
        duel(CC::GroupDuelRequest.create());
    else if (mode == QLatin1String("duelinviteidle"))
        duel(new GroupDuelInvite());
    else if (mode == QLatin1String("duelwaitingidle"))
        duel(new GroupDuelWaiting());
    else if (mode == QLatin1String("userinfoidle"))
        SGlobal::getInstance()->showUserInfo(SLobby::getInstance()->userInfo());
    else if (mode == QLatin1String("lotteryidle"))
        tidewarden::showLottery();
    else if (mode == QLatin1String("giftsidle"))
        SProducts::getInstance()->showShop(SProducts::TAB_GIFTS);
    else if (mode == QLatin1String("topsidle"))
        raiseTops();
}

// The friends top asks a guest to sign in to the social network instead: the panel shows
// another top.
void ClientProbe::raiseTops()
{
    STops* tops = STops::getInstance();
    for (int index = 0; index < tops->acTops()->count(); ++index) {
        auto* top = qobject_cast<Top*>(tops->acTops()->get(index));
        if (top && top->id() != STops::FRIENDS_TOP_ID) {
            tops->setSelectedTop(top);
            break;
        }
    }
    TidewardenProfile::getInstance()->hooks().showTops();
}

void ClientProbe::watchState()
{
    connect(SGlobal::getInstance(), &SGlobal::stateChanged, this, &ClientProbe::checkReady);
    connect(SSocketHTTP::getInstance(), &SSocketHTTP::connectedAndAuthChanged, this, &ClientProbe::checkReady);
    connect(tidewarden::getInstance()->preloader(), &CustomPreloader::shownChanged, this, &ClientProbe::watchScreensDrawn);
    checkReady();
}

// The progress screen's art is shown once its drawings are there.
bool ClientProbe::progressPictureSeen() const
{
    QList<QQuickItem*> pending{_probe->window()->contentItem()};
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeLast();
        if (item->inherits("MovieClip") && item->property("className").toString() == CustomPreloader::artClassName())
            return item->isVisible();
        pending += item->childItems();
    }
    return false;
}

// The screens are on show once a frame without the progress screen has been swapped.
void ClientProbe::watchScreensDrawn()
{
    if (tidewarden::getInstance()->preloader()->shown())
        return;
    connect(_probe->window(), &QQuickWindow::frameSwapped, this, [this] {
        _screensDrawn = true;
        checkReady();
    }, Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

void ClientProbe::checkReady()
{
    const int wanted = wantsGame() ? SGlobal::GAME : SGlobal::LOBBY;
    if (_ready || !_screensDrawn || SGlobal::getInstance()->state() != wanted || !SSocketHTTP::getInstance()->connectedAndAuth())
        return;
    _ready = true;
    if (wantsGame())
        waitForBattle(BATTLE_POLL_ATTEMPTS);
    else
        _probe->reportReady();
}

void ClientProbe::waitForBattle(int attemptsLeft)
{
    // While the fleet is placed the own board is on screen, the opponent's comes once it is sent.
    const char* boardClass = _probe->mode() == QLatin1String("placingidle") ? "GShips" : "GOpponentShips";
    QQuickItem* board = findItem(_probe->window()->contentItem(), boardClass);
    if (board && board->isVisible()) {
        _probe->reportReady();
        return;
    }
    if (attemptsLeft == 0) {
        _probe->report("battle absent");
        _probe->finish();
        return;
    }
    _probe->after(BATTLE_POLL_MS, [this, attemptsLeft] { waitForBattle(attemptsLeft - 1); });
}

QQuickItem* ClientProbe::findItem(QQuickItem* root, const char* className) const
{
    if (!root)
        return nullptr;
    if (root->inherits(className))
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findItem(child, className))
            return found;
    }
    return nullptr;
}

// A clip of the library by its class name; one declared inside a picture by the first named
// picture it lies in.
QByteArray ClientProbe::clipName(const QQuickItem* clip)
{
    QByteArray path;
    for (const QQuickItem* item = clip; item; item = item->parentItem()) {
        const QByteArray name = item->property("className").toByteArray();
        if (!name.isEmpty())
            return name + path;
        if (item->inherits("MovieClip"))
            path.prepend('/' + (item->objectName().isEmpty() ? QByteArray("clip") : item->objectName().toUtf8()));
    }
    return "?" + path;
}

QByteArray ClientProbe::playingClips() const
{
    QByteArray names;
    QList<QQuickItem*> pending{_probe->window()->contentItem()};
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeLast();
        pending += item->childItems();
        if (item->inherits("MovieClip") && item->property("isPlaying").toBool())
            names += clipName(item) + (item->isVisible() ? "(seen) " : "(hidden) ");
    }
    return names.isEmpty() ? QByteArray("none") : names.trimmed();
}

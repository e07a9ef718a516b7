/*
 * Plays the whole client application as a user would, from the lobby to the result of a game,
 * through mouse clicks and calls on its controllers. Each step acts and then waits in waitFor(),
 * which runs the event loop and moves the manual clock along with real time. What the game has
 * answered is read from the BattleRecord that start() creates, so start() comes first. Steps
 * return false on a timeout and leave the reason in _failure.
 */
#include "PlayingClient.h"
#include "TimeScale.h"

#include "GCannon.h"
#include "ScreenClient.h"
#include "GOpponentShips.h"
#include "GShip.h"
#include "GShips.h"
#include "components/lobby/rooms/GroupRooms.h"
#include "components/popups/GroupPopUp.h"
#include "components/popups/SPopUps.h"
#include "game/GroupGameResult.h"
#include "game/SGame.h"
#include "global/LocalStore.h"
#include "global/SGlobal.h"
#include "lobby/SHalls.h"
#include "lobby/SLobby.h"
#include "lobby/STables.h"
#include "platform/AnimationDriver.h"
#include "platform/Clock.h"
#include "sockets/SSocketHTTP.h"
#include "TidewardenProfile.h"
#include "tidewarden.h"
#include "userinfo/UserInfoGorm.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

namespace {
// The first is the longest sleep of a waiting loop in real time, the second the longest single
// step of the client's clock.
constexpr int WAKE_MS = 2;
constexpr int MAX_STEP_MS = 100;

// The first item of the tree, from the root down, that matches.
QQuickItem* findItem(QQuickItem* root, const std::function<bool(const QQuickItem*)>& matches)
{
    // Accepting null lets callers search before there is a window.
    if (!root)
        return nullptr;
    if (matches(root))
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findItem(child, matches))
            return found;
    }
    return nullptr;
}

template <class Item>
Item* findItem(QQuickItem* root)
{
    // The cast is sound because the predicate has already checked the type with qobject_cast.
    return static_cast<Item*>(findItem(root, [](const QQuickItem* item) { return qobject_cast<const Item*>(item); }));
}

SGame* game()
{
    return SGame::getInstance();
}
}

ProfileSettings PlayingClient::settingsFor(quint16 httpPort, quint16 tcpPort)
{
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(httpPort);
    ProfileSettings settings = ProfileSettings::defaults();
    settings.host = QStringLiteral("127.0.0.1");
    settings.port = tcpPort;
    settings.httpURL = base + QStringLiteral("/tw/vorn");
    settings.staticURL = base;
    settings.pushMode = QStringLiteral("none");
    settings.windowWidth = 960;
    settings.windowHeight = 640;
    return settings;
}

PlayingClient::PlayingClient(QObject* parent) : QObject(parent)
{
    // Renderer and animation mode are settled at construction, before start() brings up the
    // window.
    useTheDisplaysRenderer();
    AnimationDriver::useManual();
}

void PlayingClient::start(const ProfileSettings& settings)
{
    // Stored data is cleared before the profile is configured and the client starts, so nothing
    // saved by an earlier test reaches this one.
    LocalStore::getInstance()->clearForTests();
    TidewardenProfile* profile = TidewardenProfile::getInstance();
    profile->configure(settings);
    profile->setDeviceLanguage(screenLanguage());
    // Restarted right before the client starts, so time spent earlier doesn't count as a clock
    // step.
    _realTime.start();
    _realMs = 0;
    tidewarden::getInstance()->start();
    _record = new BattleRecord(this);
}

QQuickWindow* PlayingClient::window() const
{
    return tidewarden::getInstance()->window();
}

double PlayingClient::uid() const
{
    return SLobby::getInstance()->userInfo()->uid();
}

double PlayingClient::money() const
{
    return SLobby::getInstance()->userInfo()->money();
}

bool PlayingClient::fail(const QString& what)
{
    // The result is always false, so that a step can end in "waited || fail(...)".
    _failure = QStringLiteral("waited in vain for ") + what;
    return false;
}

bool PlayingClient::waitFor(const std::function<bool()>& done, int timeoutMs)
{
    const QDeadlineTimer deadline(TimeScale::ms(timeoutMs));
    QTimer wake;
    wake.start(WAKE_MS);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // processEvents() called from outside a running event loop leaves deleteLater() objects
        // alive; this deletes them, so that searches of the item tree don't find views already
        // given up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The clock moves after the events are handled, so messages that have arrived are read
        // before timers can expire.
        followRealTime();
    }
    return true;
}

// A process that was held up does not make up for the lost time at once: one long step would
// let the socket's watchdog expire with the server's pings still unread.
void PlayingClient::followRealTime()
{
    const qint64 realMs = _realTime.elapsed();
    const qint64 step = std::min((realMs - _realMs) * SPEED, qint64(MAX_STEP_MS));
    if (step <= 0)
        return;
    // The whole real interval is used up even when the step was capped. At a SPEED of 4, for
    // instance, 10 real ms give a step of 40, while 60 give 100 instead of 240 and the other 140
    // are dropped.
    _realMs = realMs;
    Clock::get()->advance(step);
}

void PlayingClient::click(QQuickItem* item, const QPointF& point)
{
    // The event goes through the window, so it reaches whatever item takes the mouse at that spot,
    // as a real click would.
    QTest::mouseClick(window(), Qt::LeftButton, {}, item->mapToScene(point).toPoint());
}

QQuickItem* PlayingClient::viewOf(QObject* controller) const
{
    return findItem(window() ? window()->contentItem() : nullptr, [controller](const QQuickItem* item) {
        // The controller must not be null: an item without this property yields null as well and
        // would match.
        return item->property("controller").value<QObject*>() == controller;
    });
}

bool PlayingClient::reachLobby()
{
    const bool reached = waitFor([] {
        return SGlobal::getInstance()->state() == SGlobal::LOBBY && SSocketHTTP::getInstance()->connectedAndAuth()
               && SHalls::getInstance()->acHalls()->count() > 0;
    });
    return reached || fail(QStringLiteral("the lobby, signed in, with the halls"));
}

bool PlayingClient::enterCheapestHall()
{
    // The lobby can be signed in before its views are built.
    QQuickItem* play = nullptr;
    const bool shown = waitFor([this, &play] {
        play = findItem(window()->contentItem(),
                        [](const QQuickItem* item) { return item->objectName() == QStringLiteral("buttonPlay"); });
        // A width above zero means that the button has been laid out; before that its centre is no
        // useful place to click.
        return play && play->isVisible() && play->width() > 0;
    });
    if (!shown)
        return fail(QStringLiteral("the play button on screen"));
    click(play, QPointF(play->width() / 2, play->height() / 2));
    const bool entered = waitFor([this] {
        SHalls* halls = SHalls::getInstance();
        // The first hall of the list is taken as the cheapest, and the state must be ENTERED for
        // that very hall.
        return rooms() && halls->state() == SHalls::ENTERED && halls->hallId() == halls->hallAt(0)->id();
    });
    return entered || fail(QStringLiteral("the rooms pop-up in the cheapest hall"));
}

GroupRooms* PlayingClient::rooms() const
{
    // Null while no pop-up or one of another type is selected.
    return qobject_cast<GroupRooms*>(SPopUps::getInstance()->selectedItem());
}

bool PlayingClient::createTable()
{
    if (!rooms())
        return fail(QStringLiteral("the rooms pop-up"));
    rooms()->clickMainButton();
    return waitFor([] { return STables::getInstance()->state() == STables::CREATED; })
           || fail(QStringLiteral("the own table"));
}

bool PlayingClient::joinTable(double creatorUid)
{
    // Rows are found by the creator's uid, since their positions can change while tables come and
    // go; -1 means not listed.
    const auto rowOfTable = [creatorUid]() -> int {
        TableRowList* rows = STables::getInstance()->acTables();
        for (int index = 0; index < rows->count(); ++index) {
            auto* player = qobject_cast<UserInfoGorm*>(rows->get(index).value<QObject*>());
            if (player && player->uid() == creatorUid)
                return index;
        }
        return -1;
    };
    if (!waitFor([&] { return rooms() && !rooms()->isGuardRunning() && rowOfTable() >= 0; }))
        return fail(QStringLiteral("the table of ") + QString::number(creatorUid, 'f', 0) + QStringLiteral(" in the rooms pop-up"));
    // Looked up again instead of remembered from the wait; no events run in between, so the row is
    // still the right one.
    rooms()->selectTable(rowOfTable());
    return waitForGame();
}

bool PlayingClient::waitForGame()
{
    const bool started = waitFor([this] {
        // The ids must agree so that the record and the screen speak of the same game, and the
        // fleet must be complete before a test handles it.
        return SGlobal::getInstance()->state() == SGlobal::GAME && _record->gameId() > 0 && game()->id() == _record->gameId()
               && ownFleet() && ownFleet()->ships().size() == GShips::parking().size();
    });
    return started || fail(QStringLiteral("the game screen of a started game"));
}

GShips* PlayingClient::ownFleet() const
{
    return findItem<GShips>(window() ? window()->contentItem() : nullptr);
}

GOpponentShips* PlayingClient::opponentBoard() const
{
    return findItem<GOpponentShips>(window() ? window()->contentItem() : nullptr);
}

GCannon* PlayingClient::cannon() const
{
    return findItem<GCannon>(window() ? window()->contentItem() : nullptr);
}

bool PlayingClient::deployFleet()
{
    tidewarden::getInstance()->groupMain()->groupGame()->clickDeploy();
    return waitFor([this] { return _record->deployAnswered(); }) || fail(QStringLiteral("the answer to the fleet"));
}

bool PlayingClient::holdsTurn() const
{
    // The turn alone isn't enough: deployment must be over and the previous shot no longer
    // pending. The cannon is looked up last, once the game has got that far.
    return game()->selfTurn() && game()->deployFinished() && !cannon()->isShotPending();
}

bool PlayingClient::fireAt(int index)
{
    GOpponentShips* board = opponentBoard();
    if (!waitFor([board] { return board->isVisible(); }))
        return fail(QStringLiteral("the opponent board on screen"));
    // Counted before the click, so an answer can't slip in unnoticed. With 4 answers so far the
    // wait ends at the fifth, or when the game is over.
    const int answered = _record->answeredShots();
    const ColumnRow cell = Cells::getColumnRowByIndex(index);
    click(board, GShip::getXYCenter(cell.column, cell.row));
    const bool judged = waitFor([this, answered] { return _record->answeredShots() > answered || _record->over(); });
    return judged || fail(QStringLiteral("the answer to the shot at ") + QString::number(index));
}

bool PlayingClient::playUntil(const std::function<std::optional<int>()>& choose, const std::function<bool()>& stop)
{
    for (;;) {
        // An empty stop function is allowed and means to play to the end. The end and the stop
        // condition are tested again after the wait, ahead of choose(), so no shot is fired once
        // either holds.
        const auto ready = [this, &stop] { return _record->over() || (stop && stop()) || holdsTurn(); };
        if (!waitFor(ready))
            return fail(QStringLiteral("the own turn or the end of the game"));
        if (_record->over() || (stop && stop()))
            return true;
        const std::optional<int> target = choose();
        // No cell left: the last hit has won, and the turn it kept lasts until the result comes.
        if (!target)
            return waitForResult();
        // fireAt() has already set the failure text.
        if (!fireAt(*target))
            return false;
    }
}

bool PlayingClient::waitForResult()
{
    return waitFor([this] { return _record->over(); }) || fail(QStringLiteral("the result of the game"));
}

bool PlayingClient::surrender()
{
    tidewarden::getInstance()->groupMain()->groupGame()->clickLeave();
    const auto dialog = [] { return qobject_cast<GroupPopUp*>(SPopUps::getInstance()->selectedItem()); };
    // The dialog is looked up afresh each time, as another pop-up may be selected until it
    // appears.
    if (!waitFor([&] { return dialog() != nullptr; }))
        return fail(QStringLiteral("the leave dialog"));
    dialog()->ok();
    return waitForResult();
}

bool PlayingClient::waitForBoardsDrawn()
{
    // An answered shot can still be on its way to the screen; both boards must have finished
    // before a test compares what they show.
    return waitFor([this] { return ownFleet()->pendingShots() == 0 && !cannon()->isShotPending(); })
           || fail(QStringLiteral("the shots drawn"));
}

bool PlayingClient::waitForOverlay()
{
    // The overlay's view may still be on its way when the connection is lost.
    const bool shown = waitFor([this] {
        const QQuickItem* overlay = viewOf(tidewarden::getInstance()->groupMain()->groupConnection());
        return overlay && overlay->isVisible() && !SSocketHTTP::getInstance()->connectedAndAuth();
    });
    return shown || fail(QStringLiteral("the connection overlay"));
}

bool PlayingClient::tapOverlay()
{
    GroupConnection* layer = tidewarden::getInstance()->groupMain()->groupConnection();
    QQuickItem* overlay = viewOf(layer);
    if (!overlay || !layer->enabled())
        return fail(QStringLiteral("the connection overlay, ready for a tap"));
    click(overlay, QPointF(overlay->width() / 2, overlay->height() / 4));
    // A tap that arrives disables the layer at once, so a layer still enabled here means the click
    // missed. It becomes enabled again when the reconnection attempt has been answered, which the
    // last wait looks for.
    if (layer->enabled())
        return fail(QStringLiteral("the tap to reach the overlay"));
    return waitFor([layer] { return layer->enabled(); }) || fail(QStringLiteral("the answer to the reconnection"));
}

GroupGameResult* PlayingClient::resultPopUp() const
{
    // The whole queue is searched, not just the selected pop-up, so the result is found even
    // behind another one.
    for (QObject* popUp : SPopUps::getInstance()->queued()) {
        if (auto* result = qobject_cast<GroupGameResult*>(popUp))
            return result;
    }
    return nullptr;
}

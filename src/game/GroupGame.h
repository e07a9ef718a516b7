#pragma once

#include "GCannon.h"
#include "GOpponentShips.h"
#include "GShips.h"
#include "components/ScreenGroup.h"
#include "game/GroupGameBg.h"
#include "game/GroupTimer.h"
#include "game/GroupTimerDigits.h"

#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariantMap>

class GiftNoticeSmall;
class SocketEvent;
struct GiftPush;

// The game screen, the second child of the main group, shown while the global state is the game
// once the game's first state is laid out (its clocks and fleet from the start or the restored game):
// the background, both boards, the cannon, the two players, the chips and VIP links to the shop,
// the turn clocks, the notice area and the buttons. It keeps the clocks in step with the battle
// messages, runs the leave dialog, and writes the count-down into the connection's diagnostics.
// Its view (GroupGame.qml) hands it the widgets it declares.
class GroupGame : public ScreenGroup
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GroupGameBase)
    QML_UNCREATABLE("The application object builds the screens.")
    Q_PROPERTY(GroupGameBg* groupGameBg READ groupGameBg WRITE setGroupGameBg NOTIFY groupGameBgChanged)
    Q_PROPERTY(GOpponentShips* gOpponentShips READ gOpponentShips WRITE setGOpponentShips NOTIFY gOpponentShipsChanged)
    Q_PROPERTY(GShips* gShips READ gShips WRITE setGShips NOTIFY gShipsChanged)
    Q_PROPERTY(GCannon* gCannon READ gCannon WRITE setGCannon NOTIFY gCannonChanged)
    Q_PROPERTY(GroupTimerDigits* groupTimer READ groupTimer WRITE setGroupTimer NOTIFY groupTimerChanged)
    Q_PROPERTY(GroupTimer* groupTimer0 READ groupTimer0 WRITE setGroupTimer0 NOTIFY groupTimer0Changed)
    Q_PROPERTY(GroupTimer* groupTimer1 READ groupTimer1 WRITE setGroupTimer1 NOTIFY groupTimer1Changed)
    Q_PROPERTY(QQuickItem* groupPopUpsSmall READ groupPopUpsSmall WRITE setGroupPopUpsSmall NOTIFY groupPopUpsSmallChanged)
public:
    static constexpr int OWN_SIDE = 0;
    static constexpr int OPPONENT_SIDE = 1;
    static inline const QString TURN_TIME = QStringLiteral("turnTime");

    explicit GroupGame(QObject* parent = nullptr);

    // The side whose clock runs: the own side while the player holds the turn, else the opponent's
    // (also while nobody holds it).
    static int turnSide();

    GroupGameBg* groupGameBg() const { return _groupGameBg; }
    void setGroupGameBg(GroupGameBg* background);
    GOpponentShips* gOpponentShips() const { return _gOpponentShips; }
    void setGOpponentShips(GOpponentShips* board);
    GShips* gShips() const { return _gShips; }
    void setGShips(GShips* ships);
    GCannon* gCannon() const { return _gCannon; }
    void setGCannon(GCannon* cannon);
    GroupTimerDigits* groupTimer() const { return _groupTimer; }
    void setGroupTimer(GroupTimerDigits* countdown);
    GroupTimer* groupTimer0() const { return _groupTimer0; }
    void setGroupTimer0(GroupTimer* bar);
    GroupTimer* groupTimer1() const { return _groupTimer1; }
    void setGroupTimer1(GroupTimer* bar);
    QQuickItem* groupPopUpsSmall() const { return _groupPopUpsSmall; }
    void setGroupPopUpsSmall(QQuickItem* area);

    // Shows and runs the bar of the side (0 own, 1 opponent; any other side: neither) and the
    // count-down, from ms milliseconds left (-1: the full turn time).
    Q_INVOKABLE void startTimer(int side, double ms = -1);
    // Stops the three clocks and hides both bars; the count-down keeps its last number.
    Q_INVOKABLE void stopTimers();
    // The game-over pop-up's windows, made hidden while the screen is shown.
    const QList<QPointer<MovieClip>>& preparedGameOver() const { return _preparedGameOver; }
    // What the boards show as shots land (the markers, the ships intact and sunk), made hidden
    // while the screen is shown; the boards keep spare markers meanwhile, too.
    static QStringList battlePictures();
    const QList<QPointer<MovieClip>>& preparedBattle() const { return _preparedBattle; }
    // A local training game against nobody.
    Q_INVOKABLE void startTraining();
    // Takes the in-game notice off the screen; its own close is cancelled.
    void emptyPopUpsSmall();
    // The notice in the area, or null.
    GiftNoticeSmall* giftNotice() const;

    // The controls.
    Q_INVOKABLE void clickLeave();
    Q_INVOKABLE void clickDeploy();
    Q_INVOKABLE void clickOwnPicture();
    Q_INVOKABLE void clickOpponentPicture();
    Q_INVOKABLE void openShop(int tab);
    Q_INVOKABLE void clickToggle();
    Q_INVOKABLE void clickHelp();
    Q_INVOKABLE void clickFullScreen();

signals:
    void groupGameBgChanged();
    void gOpponentShipsChanged();
    void gShipsChanged();
    void gCannonChanged();
    void groupTimerChanged();
    void groupTimer0Changed();
    void groupTimer1Changed();
    void groupPopUpsSmallChanged();

private:
    void initialize();
    void registerClockListeners();
    void registerLayoutListeners();
    void onAuth(const SocketEvent& event);
    void restoreClocks(const QJsonObject& game);
    void onStartGame(const SocketEvent& event);
    void stopTimersOfGame(const QJsonValue& gameId);
    void onNotification(const SocketEvent& event);
    void registerGiftListeners();
    template <class Notice>
    void raiseGiftNotice(const SocketEvent& event, GiftPush (*read)(const QJsonArray&, QObject*));
    template <class Notice>
    Notice* newNotice() const;
    void onStateChanged();
    void onVisibleChanged();
    void preparePictures(bool inGame);
    void prepare(QList<QPointer<MovieClip>>& prepared, const QStringList& classNames, bool inGame) const;
    void prepareMarkers(bool inGame);
    void keepSpareMarkers(bool inGame) const;
    void showLaidOut();
    void setTime(double ms);
    void writeTurnTime(QVariantMap& record) const;
    void handShipsToCountdown();
    static void runBar(GroupTimer* bar, bool runs, double ms);
    void paceClocks();
    static void leaveGame();

    QPointer<GroupGameBg> _groupGameBg;
    QPointer<GOpponentShips> _gOpponentShips;
    QPointer<GShips> _gShips;
    QPointer<GCannon> _gCannon;
    QPointer<GroupTimerDigits> _groupTimer;
    QPointer<GroupTimer> _groupTimer0;
    QPointer<GroupTimer> _groupTimer1;
    QPointer<QQuickItem> _groupPopUpsSmall;
    QList<QPointer<MovieClip>> _preparedGameOver;
    QList<QPointer<MovieClip>> _preparedBattle;
    // Whether the current game's first state has been applied; until then the screen stays hidden,
    // so that its first frame is not the last game's clocks or a fleet on its way to its places.
    bool _laidOut = false;
};

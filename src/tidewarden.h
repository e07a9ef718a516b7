#pragma once

#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

#include "CustomPreloader.h"
#include "game/GroupMain.h"

class QJSEngine;
class QQmlEngine;
class StoreFlow;
class Timer;

// The application object: runs the start-up, owns the window, the engine and the main group. The
// profile of the game it starts is TidewardenProfile.
class tidewarden : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Tidewarden)
    QML_SINGLETON
    Q_PROPERTY(GroupMain* groupMain READ groupMain NOTIFY groupMainChanged)
    Q_PROPERTY(CustomPreloader* preloader READ preloader CONSTANT)
    Q_PROPERTY(bool progressScreenShown READ progressScreenShown NOTIFY progressScreenShownChanged)
    Q_PROPERTY(bool screensReady READ screensReady NOTIFY screensReadyChanged)
    Q_PROPERTY(StoreFlow* storeFlow READ storeFlow CONSTANT)
public:
    static tidewarden* getInstance();
    static tidewarden* create(QQmlEngine*, QJSEngine*);

    // Runs the start-up phases and shows the window.
    void start();

    // This game's commerce, behind the profile's hooks "buy", "getPaymentInfo" and
    // "showCrossPromo": products priced in chips are bought from the server, the others through
    // the store.
    void buy(int productId);
    StoreFlow* storeFlow() const { return _storeFlow; }
    // The stand-ins of a desktop for the store, the ad networks and attribution, as the
    // profile's settings choose them.
    void useLocalStore();
    // The profile's "groupGirls": the decorative crew of the chips tab.
    QQuickItem* groupGirls() const;
    // This game's "showInviteFriend" hook: the invite pop-up with every invitable friend shown,
    // when there is one; message and title are the adapter's, not the pop-up's.
    bool showInviteFriend(const QString& selectedId);
    // This game's lottery hooks: the lottery opens while it has a price; its banner stays away
    // while a lottery is queued; a toast's click takes the queued lotteries away.
    static void showLottery();
    static bool isRequiredBanner(int bannerType);
    // The profile's "showGroupCrossPromo": the cross-promotion picture over the screens.
    void showGroupCrossPromo();

    // This game's "showTops": the tops panel slides up and goes down AUTO_HIDE_TOPS_MS after the
    // last call; with the friends top chosen and the social layer not started, the social login
    // is asked for instead.
    void showTops();
    // This game's "hideTops": the tops panel slides down; an auto-hide to come stays.
    void hideTops();
    static constexpr int SLIDE_TOPS_MS = 500;
    static constexpr int AUTO_HIDE_TOPS_MS = 10000;

    // The device: the window stands for the screen on a desktop.
    QSizeF screenSize() const;
    QQmlEngine* engine() const { return _engine; }
    QQuickWindow* window() const { return _window; }

    GroupMain* groupMain() const { return _groupMain; }
    CustomPreloader* preloader() const { return _preloader; }

    // The window has shown its first frame, the progress screen alone, and the progress screen's
    // pictures are drawn: the views of the main group are built from then on.
    bool progressScreenShown() const { return _progressScreenShown; }
    // The views of the main group exist: pictures made from now on are drawn at once.
    Q_INVOKABLE void screensBuilt();
    // The views of the main group exist and every picture on them is drawn.
    bool screensReady() const { return _screensReady; }
    // A window is up whose screens are still being built.
    bool screensPending() const { return _window && !_screensBuilt; }

    // The phases, public so that tests can run them without a window.
    void preinitialize();
    void buildScreens();
    void initialize();
    void creationComplete();
    void activate();
    void deactivate();

signals:
    void groupMainChanged();
    void progressScreenShownChanged();
    void screensReadyChanged();

private:
    tidewarden();
    void updateParams();
    void createWindow();
    void onAuth();
    void onFirstFrame();

    GroupMain* _groupMain = nullptr;
    CustomPreloader* _preloader = nullptr;
    StoreFlow* _storeFlow = nullptr;
    Timer* _hideTops = nullptr;
    QQmlEngine* _engine = nullptr;
    QPointer<QQuickWindow> _window;
    bool _progressScreenShown = false;
    bool _screensBuilt = false;
    bool _screensReady = false;
};

/*
 * Starts the client and ties its parts together. The constructor makes the preloader and the store
 * flow and fills the profile's hooks; start() then runs the phases in a fixed order, from the main
 * group through the window to the store. After the window's first frame the work goes on by
 * callbacks: onFirstFrame() announces the progress screen, screensBuilt() follows once the views
 * exist, and screensReady is set when their pictures are drawn. Hooks can be called before the
 * main group or the window exists, so the methods behind them check for null.
 */
#include "tidewarden.h"

#include "TidewardenProfile.h"
#include "CustomPreloader.h"
#include "StoreFlow.h"
#include "ISoc.h"
#include "SocState.h"
#include "components/CC.h"
#include "components/invitefriends/GInviteFriends.h"
#include "components/invitefriends/GPopUpLoginToFB.h"
#include "components/invitefriends/SFriendsToInvite.h"
#include "components/popups/SPopUps.h"
#include "components/shop/SProducts.h"
#include "components/tops/GroupTops.h"
#include "connections/servers/Banner.h"
#include "connections/servers/Product.h"
#include "connections/servers/STops.h"
#include "connections/servers/Top.h"
#include "game/GroupMain.h"
#include "game/lottery/GroupLottery.h"
#include "game/lottery/SLottery.h"
#include "lobby/GroupLobby.h"
#include "global/Observable.h"
#include "global/SGlobal.h"
#include "global/SSocials.h"
#include "logs/Guard.h"
#include "platform/HeapPolicy.h"
#include "platform/LocalAdNetwork.h"
#include "platform/LocalAttribution.h"
#include "platform/LocalStoreBilling.h"
#include "platform/Clock.h"
#include "platform/Tweens.h"
#include "platform/art/ArtLibrary.h"
#include "sockets/SSocketHTTP.h"
#include "sockets/ServerMethods.h"
#include "sockets/Requests.h"
#include "sounds/SSounds.h"

#include <QGuiApplication>
#include <QJSEngine>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>

namespace {
// The lottery pop-ups, as the pop-up manager recognises them in its queue.
const CCSlot& lotteryPopUps()
{
    // Filled on first use and then shared by the toast hook and isRequiredBanner(), so that both
    // look for the same class of pop-up.
    static const CCSlot slot = [] {
        CCSlot lottery;
        lottery.setClass<GroupLottery>();
        return lottery;
    }();
    return slot;
}
}

tidewarden* tidewarden::getInstance()
{
    static tidewarden* instance = new tidewarden();
    return instance;
}

tidewarden* tidewarden::create(QQmlEngine*, QJSEngine*)
{
    // Keeps the QML engine from deleting the instance, which the exit routine in createWindow()
    // still uses after it has deleted the engine.
    QJSEngine::setObjectOwnership(getInstance(), QJSEngine::CppOwnership);
    return getInstance();
}

tidewarden::tidewarden()
{
    HeapPolicy::keepSlack();
    // The GStreamer backend of this Qt cannot create a media player without its extra plugins.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    _preloader = new CustomPreloader(this);
    // Must exist before useLocalStore() on the next line, which hands it the billing, the ad
    // networks and the attribution.
    _storeFlow = new StoreFlow(this);
    useLocalStore();
    ProfileHooks& hooks = TidewardenProfile::getInstance()->hooks();
    hooks.buy.set([this](int productId) { buy(productId); });
    hooks.getPaymentInfo.set([this](const Product* product) { return _storeFlow->getPaymentInfo(product); });
    hooks.showCrossPromo.set([this] { _storeFlow->showCrossPromo(); });
    hooks.groupGirls.set([this] { return groupGirls(); });
    hooks.showTops.set([this] { showTops(); });
    hooks.hideTops.set([this] { hideTops(); });
    _hideTops = new Timer(this);
    // One hide for each start; showTops() starts the timer again every time it raises the panel.
    _hideTops->setSingleShot(true);
    _hideTops->setInterval(AUTO_HIDE_TOPS_MS);
    connect(_hideTops, &Timer::timeout, this, [this] { guarded("tidewarden.autoHideTops", [this] { hideTops(); }); });
    hooks.showInviteFriend.set(
        [this](const QString&, const QString&, const QString& selectedId) { return showInviteFriend(selectedId); });
    hooks.showLottery.set([] { showLottery(); });
    hooks.closePopUpsWhenClickOnSmallPopUp.set([] { SPopUps::getInstance()->removeByClass(lotteryPopUps(), false); });
    hooks.isRequiredBanner.set([](int type) { return isRequiredBanner(type); });
    hooks.showGroupCrossPromo.set([this] { showGroupCrossPromo(); });
}

void tidewarden::showLottery()
{
    // Without a price there is no lottery to open, so neither the click nor the pop-up happens.
    if (SLottery::getInstance()->bet() <= 0)
        return;
    SSounds::getInstance()->play(SSounds::click);
    SPopUps::getInstance()->push(new GroupLottery());
}

bool tidewarden::isRequiredBanner(int type)
{
    // The queue is asked only about a LOTTERY banner; a banner of another type is required at
    // once.
    return type != Banner::LOTTERY || !SPopUps::getInstance()->hasClass(lotteryPopUps());
}

void tidewarden::showGroupCrossPromo()
{
    // The hook is set in the constructor, long before buildScreens() makes the main group, so an
    // early call does nothing.
    if (_groupMain)
        _groupMain->groupCrossPromo()->setVisible(true);
}

bool tidewarden::showInviteFriend(const QString& selectedId)
{
    SFriendsToInvite* friends = SFriendsToInvite::gi();
    // A search text left from an earlier use could filter friends out and bring the count below
    // down to 0.
    friends->setText(QString());
    // The friends as the social layer lists them now, not as when the pop-up was last open.
    friends->update();
    // Runs after update(), so that the filter works on the fresh list and count() reads its
    // result.
    friends->applyFilter();
    if (friends->ac()->count() > 0) {
        auto* popUp = new GInviteFriends();
        popUp->setSelectedId(selectedId);
        SPopUps::getInstance()->push(popUp);
    }
    // The answer is true even when there was nobody to invite and no pop-up was pushed.
    return true;
}

void tidewarden::showTops()
{
    if (!_groupMain)
        return;
    const Top* selected = STops::getInstance()->selectedTop();
    if (selected && selected->id() == STops::FRIENDS_TOP_ID && SSocials::getInstance()->state() < SocState::INITIALIZING) {
        SPopUps* popUps = SPopUps::getInstance();
        // showTops() also runs on pointer moves over the panel, so without this check each move
        // would queue another login pop-up.
        if (!popUps->hasClass(CC::GPopUpLoginToFB)) {
            popUps->push(new GPopUpLoginToFB());
            hideTops();
        }
        return;
    }
    GroupTops* panel = _groupMain->groupTops();
    panel->setButtonCloseVisible(true);
    // Stopping and starting again gives the panel its full time after each call: raised at 0 s and
    // called again at 4 s, it goes down at 14 s.
    _hideTops->stop();
    panel->setVisible(true);
    Tweens::to(panel, panel, "y", GroupTops::Y_RAISED, SLIDE_TOPS_MS);
    _hideTops->start();
}

void tidewarden::hideTops()
{
    if (!_groupMain)
        return;
    // The auto-hide timer may still fire after a hide by hand; it then sends the panel to the same
    // Y_LOWERED once more.
    GroupTops* panel = _groupMain->groupTops();
    panel->setButtonCloseVisible(false);
    Tweens::to(panel, panel, "y", GroupTops::Y_LOWERED, SLIDE_TOPS_MS);
}

void tidewarden::useLocalStore()
{
    // Called from the constructor and again from start(), so a storeMode set between the two takes
    // effect.
    _storeFlow->setBilling(new LocalStoreBilling(TidewardenProfile::getInstance()->settings().storeMode));
    _storeFlow->setAdNetworks(new LocalAdNetwork(), new LocalAdNetwork(true));
    _storeFlow->setAttribution(new LocalAttribution());
}

void tidewarden::buy(int productId)
{
    _storeFlow->buy(productId);
}

QQuickItem* tidewarden::groupGirls() const
{
    // The engine is made in createWindow(), and there is nothing to build the item with before
    // that.
    if (!_engine)
        return nullptr;
    QQmlComponent component(_engine, QUrl(QStringLiteral("qrc:/Tidewarden/qml/GroupGirls.qml")));
    auto* group = qobject_cast<QQuickItem*>(component.create());
    // Null both when the QML fails to load and when its root is not an item.
    if (!group)
        return nullptr;
    group->setScale(1.12);
    // Scaling around the top left corner keeps that corner in place, so the item grows to the
    // right and down: a width of 100 covers 112.
    group->setTransformOrigin(QQuickItem::TopLeft);
    group->setY(-64);
    return group;
}

QSizeF tidewarden::screenSize() const
{
    if (_window)
        return _window->size();
    // preinitialize() asks for the size before there is a window, and gets the one the window will
    // be resized to.
    const ProfileSettings& settings = TidewardenProfile::getInstance()->settings();
    return QSizeF(settings.windowWidth, settings.windowHeight);
}

void tidewarden::start()
{
    // Libraries' stray debug lines (the media back end lists its codecs) stay off the console;
    // QT_LOGGING_RULES still turns them on.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    useLocalStore();
    preinitialize();
    buildScreens();
    createWindow();
    initialize();
    // buildScreens() above makes sure that _groupMain is set; this call must stay behind it.
    _groupMain->creationComplete();
    creationComplete();
    // Connected last, so that a change of state during start-up cannot start or stop the lobby
    // music before the phases are done.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        guarded("tidewarden.applicationStateChanged", [&] { state == Qt::ApplicationActive ? activate() : deactivate(); });
    });
}

void tidewarden::updateParams()
{
    // insert() replaces earlier values. The first call, from preinitialize(), stores the size from
    // the settings and a null stage; the call in createWindow() puts the real window in their
    // place.
    QVariantMap& parameters = TidewardenProfile::getInstance()->parameters();
    parameters.insert(QStringLiteral("screen"), QRectF(QPointF(0, 0), screenSize()));
    parameters.insert(QStringLiteral("stage"), QVariant::fromValue<QObject*>(_window.data()));
}

void tidewarden::preinitialize()
{
    TidewardenProfile* profile = TidewardenProfile::getInstance();
    profile->parameters().insert(QStringLiteral("appid"), profile->settings().socialAppId);
    updateParams();
}

void tidewarden::buildScreens()
{
    // A second call keeps the first main group, so pointers to it stay good.
    if (_groupMain)
        return;
    _groupMain = new GroupMain(this);
    emit groupMainChanged();
}

// The first frame holds only the progress screen; the pictures made while it is on show are
// rasterised off the main thread, and the screens under it are built once it is complete.
void tidewarden::createWindow()
{
    _engine = new QQmlEngine(this);
    ArtLibrary* library = ArtLibrary::getInstance();
    library->setEngine(_engine);
    // Stays on until screensBuilt() turns it off.
    library->setAsynchronous(true);
    // The progress screen's drawings are rasterised off the main thread while the window and its
    // graphics are set up, so that its picture can be in the first frame.
    _preloader->prepareArt();
    QQmlComponent component(_engine, QUrl(QStringLiteral("qrc:/Tidewarden/qml/App.qml")));
    QObject* root = component.create();
    _window = qobject_cast<QQuickWindow*>(root);
    // start() goes on after this return, so the later phases have to cope with a null _window.
    if (!_window) {
        qCritical().noquote() << component.errorString();
        return;
    }
    // The engine's picture-loading thread must end before the application does.
    qAddPostRoutine([] {
        // A post routine is a plain function that can capture nothing, hence getInstance(). The
        // window goes before the engine that made its QML objects. _window is a QPointer and
        // clears itself, while _engine has to be nulled by hand.
        tidewarden* profile = getInstance();
        delete profile->_window;
        delete profile->_engine;
        profile->_engine = nullptr;
    });
    // Swapped on the render thread; the screens are built on this one.
    connect(_window, &QQuickWindow::frameSwapped, this, &tidewarden::onFirstFrame,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    const ProfileSettings& settings = TidewardenProfile::getInstance()->settings();
    _window->resize(settings.windowWidth, settings.windowHeight);
    SGlobal::getInstance()->setStage(_window);
    // The resize above came before the two connections below, so the first size is handed over
    // here.
    SGlobal::getInstance()->setScreenSize(_window->size());
    connect(_window, &QWindow::widthChanged, this, [] { SGlobal::getInstance()->setScreenSize(getInstance()->screenSize()); });
    connect(_window, &QWindow::heightChanged, this, [] { SGlobal::getInstance()->setScreenSize(getInstance()->screenSize()); });
    updateParams();
    _window->show();
    _preloader->reportDownloadProgress(1, 1);
}

// The progress screen's pictures were asked for first; the screens' pictures, asked for later,
// would overtake them on their way.
void tidewarden::onFirstFrame()
{
    ArtLibrary::getInstance()->whenPicturesDrawn(this, [this] {
        guarded("tidewarden.onProgressScreenShown", [this] {
            _preloader->dropPreparedArt();
            // The signal lets the views of the main group be built; screensBuilt() is the next
            // step, once they exist.
            setObservable(this, _progressScreenShown, true, &tidewarden::progressScreenShownChanged);
        });
    });
}

void tidewarden::screensBuilt()
{
    // The switch to direct drawing and the wait below must happen once, however often QML calls
    // this.
    if (_screensBuilt)
        return;
    _screensBuilt = true;
    _preloader->connectOnceScreensBuilt();
    ArtLibrary* library = ArtLibrary::getInstance();
    library->setAsynchronous(false);
    library->whenPicturesDrawn(this, [this] {
        guarded("tidewarden.onScreensReady", [this] {
            // Set before the signal, so that its handlers read true.
            _screensReady = true;
            emit screensReadyChanged();
            _preloader->updateShown();
        });
    });
}

void tidewarden::initialize()
{
    updateParams();
    SGlobal* global = SGlobal::getInstance();
    global->setClientTag(QStringLiteral("AND"));
    global->setClientVersion(QStringLiteral("0.0.11"));
    global->setServerVersion(QStringLiteral("2016.02.16"));
    // This phase can be run without buildScreens(), and then has no panel to place.
    if (_groupMain) {
        GroupTops* panel = _groupMain->groupTops();
        panel->setY(GroupTops::Y_LOWERED);
        // UniqueConnection keeps a repeated initialize() from connecting showTops() twice; it
        // works for member functions, not for lambdas.
        connect(panel, &GroupTops::pointerMoved, this, &tidewarden::showTops, Qt::UniqueConnection);
    }
    SSocketHTTP::getInstance()->addListener(ServerMethods::auth, this, [this](const SocketEvent&) { onAuth(); });
}

void tidewarden::onAuth()
{
    const TidewardenProfile* profile = TidewardenProfile::getInstance();
    if (profile->isFacebook() && profile->isMobile())
        Requests::setSubscribeMode(true);
}

void tidewarden::creationComplete()
{
    _preloader->applicationInitialized();
    _storeFlow->start(TidewardenProfile::getInstance()->settings());
}

void tidewarden::activate()
{
    // Music comes back only in the lobby, while deactivate() stops it whatever the state.
    if (_groupMain && SGlobal::getInstance()->state() == SGlobal::LOBBY)
        _groupMain->groupLobby()->playMusic();
}

void tidewarden::deactivate()
{
    if (_groupMain)
        _groupMain->groupLobby()->stopMusic();
}

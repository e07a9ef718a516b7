#include "tidewarden.h"

#include "CustomPreloader.h"
#include "GCMP.h"
#include "SSocFBMKestrel.h"
#include "components/invitefriends/GInviteFriends.h"
#include "components/invitefriends/SFriendsToInvite.h"
#include "components/popups/SPopUps.h"
#include "components/shop/SProducts.h"
#include "components/tops/GroupTops.h"
#include "connections/servers/Product.h"
#include "game/GroupMain.h"
#include "lobby/GroupLobby.h"
#include "global/Observable.h"
#include "global/SGlobal.h"
#include "logs/Guard.h"
#include "platform/HeapPolicy.h"
#include "platform/LocalPushService.h"
#include "platform/LocalSocialSdk.h"
#include "platform/art/ArtLibrary.h"
#include "sockets/SSocketHTTP.h"

#include <QGuiApplication>
#include <QJSEngine>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QSet>

namespace {
// Members that every profile defines; framework code reads them without asking.
const QSet<QString>& requiredMembers()
{
    static const QSet<QString> names{
        QStringLiteral("isMobile"), QStringLiteral("isFacebook"), QStringLiteral("gameName"),
        QStringLiteral("deviceId"), QStringLiteral("CSoc"), QStringLiteral("host"), QStringLiteral("port"),
        QStringLiteral("httpURL"), QStringLiteral("GCMSenderId"), QStringLiteral("localsURL"),
        QStringLiteral("lobbyMusicURL"), QStringLiteral("appURL"), QStringLiteral("helpURL"),
        QStringLiteral("postIconWinGame"), QStringLiteral("postIconWinTournament"),
        QStringLiteral("postIconTournamentFinished"), QStringLiteral("postIconBecomeLeader"),
        QStringLiteral("getPhotoUrl"), QStringLiteral("popUpSmallX"), QStringLiteral("popUpSmallY"),
        QStringLiteral("popUpSmall2X"), QStringLiteral("popUpSmall2Y"), QStringLiteral("getProductPrice"),
        QStringLiteral("isEnabledTopId"), QStringLiteral("groupMain"), QStringLiteral("parameters")};
    return names;
}

constexpr qint64 FRIENDS_TOP_ID = -2147483647LL - 1;
}

tidewarden* tidewarden::getInstance()
{
    static tidewarden* instance = new tidewarden();
    return instance;
}

tidewarden* tidewarden::create(QQmlEngine*, QJSEngine*)
{
    QJSEngine::setObjectOwnership(getInstance(), QJSEngine::CppOwnership);
    return getInstance();
}

tidewarden::tidewarden()
    : _settings(ProfileSettings::defaults()),
      _socClass([] { return static_cast<ISoc*>(SSocFBMKestrel::getInstance()); })
{
    HeapPolicy::keepSlack();
    // The GStreamer backend of this Qt cannot create a media player without its extra plugins.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    _pushService = new LocalPushService(_settings.pushMode, this);
    LocalSocialSdk::getInstance()->setScript(LocalSocialSdk::Script::fromSetting(_settings.social));
    _preloader = new CustomPreloader(this);
    setOptionalMember(QStringLiteral("buy"), [this](const QVariantList& arguments) {
        buy(arguments.value(0).toInt());
        return QVariant();
    });
    setOptionalMember(QStringLiteral("showInviteFriend"), [this](const QVariantList& arguments) {
        return QVariant(showInviteFriend(arguments.value(2).toString()));
    });
    setOptionalMember(QStringLiteral("lobbyBg"), [this](const QVariantList&) { return QVariant::fromValue<QObject*>(lobbyBg()); });
    setOptionalMember(QStringLiteral("mcLogo"), [this](const QVariantList&) { return QVariant::fromValue<QObject*>(mcLogo()); });
    setOptionalMember(QStringLiteral("mcMenuBg"), [this](const QVariantList&) { return QVariant::fromValue<QObject*>(mcMenuBg()); });
}

void tidewarden::configure(const ProfileSettings& settings)
{
    _settings = settings;
    delete _pushService;
    _pushService = new LocalPushService(_settings.pushMode, this);
    LocalSocialSdk::getInstance()->setScript(LocalSocialSdk::Script::fromSetting(_settings.social));
}

QString tidewarden::staticPath(const QString& path) const
{
    QString base = _settings.staticURL;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + path;
}

QString tidewarden::deviceId() const
{
    return GCMP::gcmDeviceID;
}

QString tidewarden::getPhotoUrl(qint64 uid) const
{
    return staticPath(uid % 2 != 0 ? QStringLiteral("/tidewarden/assets/pictures/guest_1.png")
                                   : QStringLiteral("/tidewarden/assets/pictures/guest_2.png"));
}

MovieClip* tidewarden::lobbyBg() const
{
    return ArtLibrary::getInstance()->create(QStringLiteral("MCLobbyBgTW"));
}

MovieClip* tidewarden::mcLogo() const
{
    return ArtLibrary::getInstance()->create(QStringLiteral("MCLogoVorn"));
}

MovieClip* tidewarden::mcMenuBg() const
{
    return ArtLibrary::getInstance()->create(QStringLiteral("MCLobbyMenuBgTW"));
}

bool tidewarden::isEnabledTopId(qint64 id) const
{
    return id == FRIENDS_TOP_ID || id > 0;
}

bool tidewarden::showInviteFriend(const QString& selectedId)
{
    SFriendsToInvite* friends = SFriendsToInvite::gi();
    friends->setText(QString());
    // The friends as the social layer lists them now, not as when the pop-up was last open.
    friends->update();
    friends->applyFilter();
    if (friends->ac()->count() > 0) {
        auto* popUp = new GInviteFriends();
        popUp->setSelectedId(selectedId);
        SPopUps::getInstance()->push(popUp);
    }
    return true;
}

void tidewarden::buy(int productId)
{
    const Product* product = SProducts::getInstance()->getProductById(productId);
    if (product && product->currency() == Product::CURRENCY_CHIPS)
        SSocketHTTP::getInstance()->call(QStringLiteral("buy"), QJsonArray{productId});
}

bool tidewarden::hasMember(const QString& name) const
{
    return requiredMembers().contains(name) || _optionalMembers.contains(name);
}

QVariant tidewarden::callMember(const QString& name, const QVariantList& arguments)
{
    const auto found = _optionalMembers.constFind(name);
    return found == _optionalMembers.constEnd() ? QVariant() : found.value()(arguments);
}

void tidewarden::setOptionalMember(const QString& name, Hook hook)
{
    _optionalMembers.insert(name, std::move(hook));
}

void tidewarden::removeOptionalMember(const QString& name)
{
    _optionalMembers.remove(name);
}

QSizeF tidewarden::screenSize() const
{
    if (_window)
        return _window->size();
    return QSizeF(_settings.windowWidth, _settings.windowHeight);
}

QString tidewarden::deviceLanguage() const
{
    return _deviceLanguage.isEmpty() ? QLocale::system().name().left(2) : _deviceLanguage;
}

void tidewarden::setExplicitSize(const QSizeF& size)
{
    if (_window)
        _window->resize(size.toSize());
}

void tidewarden::clearExplicitSize()
{
    if (_window && _window->screen())
        _window->resize(_window->screen()->size());
}

void tidewarden::start()
{
    preinitialize();
    buildScreens();
    createWindow();
    initialize();
    _groupMain->creationComplete();
    creationComplete();
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        guarded("tidewarden.applicationStateChanged", [&] { state == Qt::ApplicationActive ? activate() : deactivate(); });
    });
}

void tidewarden::updateParams()
{
    _parameters.insert(QStringLiteral("screen"), QRectF(QPointF(0, 0), screenSize()));
    _parameters.insert(QStringLiteral("stage"), QVariant::fromValue<QObject*>(_window.data()));
}

void tidewarden::preinitialize()
{
    _parameters.insert(QStringLiteral("appid"), _settings.socialAppId);
    updateParams();
}

void tidewarden::buildScreens()
{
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
    library->setAsynchronous(true);
    QQmlComponent component(_engine, QUrl(QStringLiteral("qrc:/Tidewarden/qml/App.qml")));
    QObject* root = component.create();
    _window = qobject_cast<QQuickWindow*>(root);
    if (!_window) {
        qCritical().noquote() << component.errorString();
        return;
    }
    // The engine's picture-loading thread must end before the application does.
    qAddPostRoutine([] {
        tidewarden* profile = getInstance();
        delete profile->_window;
        delete profile->_engine;
        profile->_engine = nullptr;
    });
    // Swapped on the render thread; the screens are built on this one.
    connect(_window, &QQuickWindow::frameSwapped, this, &tidewarden::onFirstFrame,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    _window->resize(_settings.windowWidth, _settings.windowHeight);
    SGlobal::getInstance()->setStage(_window);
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
            setObservable(this, _progressScreenShown, true, &tidewarden::progressScreenShownChanged);
        });
    });
}

void tidewarden::screensBuilt()
{
    if (_screensBuilt)
        return;
    _screensBuilt = true;
    ArtLibrary* library = ArtLibrary::getInstance();
    library->setAsynchronous(false);
    library->whenPicturesDrawn(this, [this] {
        guarded("tidewarden.onScreensReady", [this] {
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
    if (_groupMain)
        _groupMain->groupTops()->setY(513);
    SSocketHTTP::getInstance()->addListener(QStringLiteral("auth"), this, [this](const SocketEvent&) { onAuth(); });
}

void tidewarden::onAuth()
{
    if (isFacebook() && isMobile())
        SSocketHTTP::getInstance()->call(QStringLiteral("setSubscribeMode"), QJsonArray{1});
}

void tidewarden::creationComplete()
{
    _preloader->applicationInitialized();
}

void tidewarden::activate()
{
    if (_groupMain && SGlobal::getInstance()->state() == SGlobal::LOBBY)
        _groupMain->groupLobby()->playMusic();
}

void tidewarden::deactivate()
{
    if (_groupMain)
        _groupMain->groupLobby()->stopMusic();
}

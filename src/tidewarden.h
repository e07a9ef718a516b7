#pragma once

#include "ProfileSettings.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QQuickWindow>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>

#include "CustomPreloader.h"
#include "game/GroupMain.h"

class ISoc;
class MovieClip;
class PushService;
class QJSEngine;
class QQmlEngine;

// The application object and the profile of this game: every setting, picture and hook that sets
// Tidewarden apart from the other games of the framework. Framework code asks it, and asks whether it
// has an optional member by name before using it.
class tidewarden : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Tidewarden)
    QML_SINGLETON
    Q_PROPERTY(GroupMain* groupMain READ groupMain NOTIFY groupMainChanged)
    Q_PROPERTY(CustomPreloader* preloader READ preloader CONSTANT)
    Q_PROPERTY(bool progressScreenShown READ progressScreenShown NOTIFY progressScreenShownChanged)
    Q_PROPERTY(bool screensReady READ screensReady NOTIFY screensReadyChanged)
    Q_PROPERTY(bool isMobile READ isMobile CONSTANT)
    Q_PROPERTY(QString gameName READ gameName CONSTANT)
    Q_PROPERTY(int backgroundColor READ backgroundColor CONSTANT)
    Q_PROPERTY(int popUpSmallX READ popUpSmallX CONSTANT)
    Q_PROPERTY(int popUpSmallY READ popUpSmallY CONSTANT)
    Q_PROPERTY(int popUpSmall2X READ popUpSmall2X CONSTANT)
    Q_PROPERTY(int popUpSmall2Y READ popUpSmall2Y CONSTANT)
public:
    using SocClass = std::function<ISoc*()>;
    using Hook = std::function<QVariant(const QVariantList&)>;

    static tidewarden* getInstance();
    static tidewarden* create(QQmlEngine*, QJSEngine*);

    void configure(const ProfileSettings& settings);
    const ProfileSettings& settings() const { return _settings; }
    // Runs the start-up phases and shows the window.
    void start();

    // Settings and pictures.
    bool isMobile() const { return true; }
    bool isFacebook() const { return true; }
    QString gameName() const { return QStringLiteral("Tidewarden"); }
    QString deviceId() const;
    SocClass CSoc() const { return _socClass; }
    QString host() const { return _settings.host; }
    int port() const { return _settings.port; }
    QString httpURL() const { return _settings.httpURL; }
    QString GCMSenderId() const { return _settings.gcmSenderId; }
    QString localsURL() const { return staticPath(QStringLiteral("/tidewarden/assets/locale/locals.xml")); }
    QString lobbyMusicURL() const { return staticPath(QStringLiteral("/tidewarden/assets/sounds/lobby.mp3")); }
    QString appURL() const { return _settings.appURL; }
    QString helpURL() const { return _settings.helpURL; }
    QString postIconWinGame() const { return staticPath(QStringLiteral("/tidewarden/images/tw_wingame_200.png")); }
    QString postIconWinTournament() const { return staticPath(QStringLiteral("/tidewarden/images/tw_trn_win_200.png")); }
    QString postIconTournamentFinished() const { return staticPath(QStringLiteral("/tidewarden/images/tw_trn_end_200.png")); }
    QString postIconBecomeLeader() const { return staticPath(QStringLiteral("/tidewarden/images/tw_leader_200.png")); }
    Q_INVOKABLE QString getPhotoUrl(qint64 uid) const;
    int popUpSmallX() const { return 13; }
    int popUpSmallY() const { return 467; }
    int popUpSmall2X() const { return 730 - 13 - 58; }
    int popUpSmall2Y() const { return 467; }
    Q_INVOKABLE double getProductPrice(double price) const { return price / 1000; }
    int backgroundColor() const { return 0x68C8E5; }
    // The lobby's pictures of this game, offered as optional members of the same names; each
    // read gives a new picture.
    MovieClip* lobbyBg() const;
    MovieClip* mcLogo() const;
    MovieClip* mcMenuBg() const;

    // Hooks.
    Q_INVOKABLE bool isEnabledTopId(qint64 id) const;
    // Opens the invite pop-up with every invitable friend shown, when there is one; message and
    // title are the adapter's, not the pop-up's.
    bool showInviteFriend(const QString& selectedId);
    // Products priced in chips are bought from the server; the store's real-money flow is not built.
    void buy(int productId);

    // Optional members: asked for by name; a caller does without the feature when it is absent.
    Q_INVOKABLE bool hasMember(const QString& name) const;
    QVariant callMember(const QString& name, const QVariantList& arguments = {});
    void setOptionalMember(const QString& name, Hook hook);
    void removeOptionalMember(const QString& name);

    // The start-up parameters bag shared with the social layer.
    QVariantMap& parameters() { return _parameters; }

    // The device: the window stands for the screen on a desktop.
    QSizeF screenSize() const;
    QString deviceLanguage() const;
    void setDeviceLanguage(const QString& language) { _deviceLanguage = language; }
    PushService* pushService() const { return _pushService; }
    void setPushService(PushService* service) { _pushService = service; }
    void setSocClass(SocClass socClass) { _socClass = std::move(socClass); }
    QQmlEngine* engine() const { return _engine; }
    QQuickWindow* window() const { return _window; }
    void setExplicitSize(const QSizeF& size);
    void clearExplicitSize();

    GroupMain* groupMain() const { return _groupMain; }
    CustomPreloader* preloader() const { return _preloader; }

    // The window has shown its first frame, the progress screen alone, and the progress screen's
    // pictures are drawn: the views of the main group are built from then on.
    bool progressScreenShown() const { return _progressScreenShown; }
    // The views of the main group exist: pictures made from now on are drawn at once.
    Q_INVOKABLE void screensBuilt();
    // The views of the main group exist and every picture on them is drawn.
    bool screensReady() const { return _screensReady; }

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
    QString staticPath(const QString& path) const;
    void updateParams();
    void createWindow();
    void onAuth();
    void onFirstFrame();

    ProfileSettings _settings;
    QVariantMap _parameters;
    QHash<QString, Hook> _optionalMembers;
    SocClass _socClass;
    PushService* _pushService = nullptr;
    QString _deviceLanguage;
    GroupMain* _groupMain = nullptr;
    CustomPreloader* _preloader = nullptr;
    QQmlEngine* _engine = nullptr;
    QPointer<QQuickWindow> _window;
    bool _progressScreenShown = false;
    bool _screensBuilt = false;
    bool _screensReady = false;
};

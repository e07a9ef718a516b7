#pragma once

#include "ProfileHooks.h"
#include "ProfileSettings.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>

class ISoc;
class MovieClip;
class PushService;
class QJSEngine;
class QQmlEngine;

// The profile of this game: every setting, picture and hook that sets Tidewarden apart from the
// other games of the framework. Services read it; the optional members are the typed hooks.
class TidewardenProfile : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isMobile READ isMobile CONSTANT)
    Q_PROPERTY(QString gameName READ gameName CONSTANT)
    Q_PROPERTY(int backgroundColor READ backgroundColor CONSTANT)
    Q_PROPERTY(int popUpSmallX READ popUpSmallX CONSTANT)
    Q_PROPERTY(int popUpSmallY READ popUpSmallY CONSTANT)
    Q_PROPERTY(int popUpSmall2X READ popUpSmall2X CONSTANT)
    Q_PROPERTY(int popUpSmall2Y READ popUpSmall2Y CONSTANT)
public:
    using SocClass = std::function<ISoc*()>;

    static TidewardenProfile* getInstance();
    static TidewardenProfile* create(QQmlEngine*, QJSEngine*);

    void configure(const ProfileSettings& settings);
    const ProfileSettings& settings() const { return _settings; }

    bool isMobile() const { return true; }
    bool isFacebook() const { return true; }
    QString gameName() const { return QStringLiteral("Tidewarden"); }
    QString deviceId() const;
    SocClass CSoc() const { return _socClass; }
    void setSocClass(SocClass socClass) { _socClass = std::move(socClass); }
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
    Q_INVOKABLE bool isEnabledTopId(qint64 id) const;

    // The lobby's pictures of this game, also offered as the hooks of the same names; each call
    // gives a new picture.
    MovieClip* lobbyBg() const;
    MovieClip* mcLogo() const;
    MovieClip* mcMenuBg() const;
    // The real-money currency sign beside a price; a new one at each call.
    MovieClip* currencyImage() const;

    ProfileHooks& hooks() { return _hooks; }

    // The start-up parameters bag shared with the social layer.
    QVariantMap& parameters() { return _parameters; }

    // The device.
    QString deviceLanguage() const;
    void setDeviceLanguage(const QString& language) { _deviceLanguage = language; }
    PushService* pushService() const { return _pushService; }
    void setPushService(PushService* service) { _pushService = service; }

private:
    TidewardenProfile();
    QString staticPath(const QString& path) const;

    ProfileSettings _settings;
    ProfileHooks _hooks;
    QVariantMap _parameters;
    SocClass _socClass;
    PushService* _pushService = nullptr;
    QString _deviceLanguage;
};

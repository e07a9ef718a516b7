/*
 * Builds the game's single profile object and works out the answers that need more than a stored
 * value. The constructor and configure() both pass the settings on to the push service and the
 * social SDK's script, so these follow the settings in use. Pictures come from the art library,
 * and three of them are also installed as hooks that call back into this object.
 */
#include "TidewardenProfile.h"

#include "GCMP.h"
#include "SSocFBMKestrel.h"
#include "platform/LocalPushService.h"
#include "platform/LocalSocialSdk.h"
#include "platform/art/ArtLibrary.h"

#include <QJSEngine>
#include <QLocale>

namespace {
// Equals -2147483648, the lowest 32-bit integer, held in 64 bits like the ids it is compared with.
constexpr qint64 FRIENDS_TOP_ID = -2147483647LL - 1;
}

TidewardenProfile* TidewardenProfile::getInstance()
{
    static TidewardenProfile* instance = new TidewardenProfile();
    return instance;
}

TidewardenProfile* TidewardenProfile::create(QQmlEngine*, QJSEngine*)
{
    // Without this the QML engine could delete the shared object while C++ callers still hold it.
    QJSEngine::setObjectOwnership(getInstance(), QJSEngine::CppOwnership);
    return getInstance();
}

TidewardenProfile::TidewardenProfile()
    : _settings(ProfileSettings::defaults()),
      _socClass([] { return static_cast<ISoc*>(SSocFBMKestrel::getInstance()); })
{
    _pushService = new LocalPushService(_settings.pushMode, this);
    LocalSocialSdk::getInstance()->setScript(LocalSocialSdk::Script::fromSetting(_settings.social));
    _hooks.lobbyBg.set([this] { return lobbyBg(); });
    _hooks.mcLogo.set([this] { return mcLogo(); });
    _hooks.mcMenuBg.set([this] { return mcMenuBg(); });
}

// The push service gets its mode when it is built, so new settings need a new service. The current
// one is deleted here: a pointer taken earlier from pushService() must not be used after this
// call.
void TidewardenProfile::configure(const ProfileSettings& settings)
{
    _settings = settings;
    delete _pushService;
    _pushService = new LocalPushService(_settings.pushMode, this);
    LocalSocialSdk::getInstance()->setScript(LocalSocialSdk::Script::fromSetting(_settings.social));
}

QString TidewardenProfile::staticPath(const QString& path) const
{
    // Callers pass paths that begin with a slash, so every trailing slash of the base goes:
    // "base//" with "/a.png" gives "base/a.png".
    QString base = _settings.staticURL;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + path;
}

QString TidewardenProfile::deviceId() const
{
    return GCMP::gcmDeviceID;
}

QString TidewardenProfile::getPhotoUrl(qint64 uid) const
{
    // Compared with 0 rather than 1 because an odd negative uid leaves -1: 7 and -3 give guest_1,
    // 8 gives guest_2.
    return staticPath(uid % 2 != 0 ? QStringLiteral("/tidewarden/assets/pictures/guest_1.png")
                                   : QStringLiteral("/tidewarden/assets/pictures/guest_2.png"));
}

MovieClip* TidewardenProfile::lobbyBg() const
{
    return ArtLibrary::getInstance()->create(QStringLiteral("MCLobbyBgTW"));
}

MovieClip* TidewardenProfile::mcLogo() const
{
    return ArtLibrary::getInstance()->create(QStringLiteral("MCLogoVorn"));
}

MovieClip* TidewardenProfile::mcMenuBg() const
{
    return ArtLibrary::getInstance()->create(QStringLiteral("MCLobbyMenuBgTW"));
}

MovieClip* TidewardenProfile::currencyImage() const
{
    return ArtLibrary::getInstance()->create(QStringLiteral("MCMoneyFB"));
}

bool TidewardenProfile::isEnabledTopId(qint64 id) const
{
    // Apart from the friends' id only positive ids pass; 0 and the other negative ones are
    // refused.
    return id == FRIENDS_TOP_ID || id > 0;
}

QString TidewardenProfile::deviceLanguage() const
{
    // A language set through setDeviceLanguage() wins; otherwise the system locale is cut to two
    // letters, "en_US" to "en".
    return _deviceLanguage.isEmpty() ? QLocale::system().name().left(2) : _deviceLanguage;
}

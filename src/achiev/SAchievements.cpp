/*
 * Turns the server's push of a new achievement into a toast. The constructor subscribes to the
 * push, so nothing is heard until getInstance() has run once. Each event then passes the
 * notification service's check, becomes a short-lived Achievement and goes to showSmall(), which
 * confirms it and hands the toast its tap handler.
 */
#include "achiev/SAchievements.h"

#include "achiev/Achievement.h"
#include "components/CC.h"
#include "components/popups/SPopUps.h"
#include "global/JsonValues.h"
#include "global/SGlobal.h"
#include "lobby/SLobby.h"
#include "notifications/SNotifications.h"
#include "popupsSmall/SPopUpsSmall.h"
#include "sockets/SSocketHTTP.h"
#include "sockets/ServerMethods.h"
#include "userinfo/UserInfoGorm.h"

#include <QJSEngine>
#include <QJsonArray>

SAchievements* SAchievements::getInstance()
{
    static SAchievements* instance = new SAchievements();
    return instance;
}

SAchievements* SAchievements::create(QQmlEngine*, QJSEngine*)
{
    QJSEngine::setObjectOwnership(getInstance(), QJSEngine::CppOwnership);
    return getInstance();
}

SAchievements::SAchievements()
{
    SSocketHTTP::getInstance()->addListener(ServerMethods::newAchievement, this,
                                            [this](const SocketEvent& e) { onNewAchievement(e); });
}

void SAchievements::onNewAchievement(const SocketEvent& event)
{
    // The parameters are read by position: 0 is the id, 2 the description, 3 the picture; 1 is not
    // used. A position past the end reads as undefined.
    const QJsonArray params = event.params.toArray();
    const int notificationId = JsonValues::toInt(params.at(0));
    // When the notification service answers false, the achievement is neither confirmed nor shown.
    if (!SNotifications::getInstance()->show(notificationId))
        return;
    // No count is given, so it stays 0 and a pushed achievement's toast has an empty label.
    const Achievement achievement(QJsonObject{{QStringLiteral("id"), notificationId},
                                              {QStringLiteral("description"), params.at(2)},
                                              {QStringLiteral("iconURI"), params.at(3)}});
    showSmall(achievement);
}

void SAchievements::showSmall(const Achievement& achievement)
{
    SNotifications::getInstance()->confirm(achievement.id());
    // A count of 3 gives the label "3"; 0 or less gives no text.
    const QString label = achievement.count() > 0 ? QString::number(achievement.count()) : QString();
    SPopUpsSmall::getInstance()->small(achievement.iconURI(), label, &SAchievements::openOwnProfile, _new_quest);
}

void SAchievements::openOwnProfile()
{
    // The check is made when the handler runs, not when the toast is queued, as the player may
    // have left the lobby or opened the shop since.
    if (SGlobal::getInstance()->state() != SGlobal::LOBBY || CC::GroupShop.isInstance(SPopUps::getInstance()->selectedItem()))
        return;
    SGlobal::getInstance()->showUserInfo(SLobby::getInstance()->userInfo());
}

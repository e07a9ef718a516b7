#pragma once

#include "SocError.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <optional>

// An event of the social layer: its type (each type equals its own name) and the fields that
// the type fills in.
class SocEvent
{
public:
    static inline const QString INIT = QStringLiteral("INIT");
    static inline const QString LOGIN = QStringLiteral("LOGIN");
    static inline const QString UPDATE_USERS_INFO = QStringLiteral("UPDATE_USERS_INFO");
    static inline const QString UPDATE_THIS_USER_INFO = QStringLiteral("UPDATE_THIS_USER_INFO");
    static inline const QString UPDATE_FRIENDS = QStringLiteral("UPDATE_FRIENDS");
    static inline const QString UPDATE_INVITABLE_FRIENDS_USER_INFO = QStringLiteral("UPDATE_INVITABLE_FRIENDS_USER_INFO");
    static inline const QString SHOW_PAYMENT = QStringLiteral("SHOW_PAYMENT");
    static inline const QString WALL_POST = QStringLiteral("WALL_POST");
    static inline const QString UPDATE_BALANCE = QStringLiteral("UPDATE_BALANCE");

    explicit SocEvent(const QString& type = {}) : type(type) {}

    QString type;
    // Set on the refusals of updateFriends and showPayment.
    std::optional<SocError> error;
    QString uid;
    QString uidReferrer;
    // The social ids of the player's friends, of those who use the game, and the invitation ids
    // of those who can be invited.
    QStringList arUid;
    QStringList arAppFriendUid;
    QStringList arNotAppFriendUid;
    double balance = 0;
};

Q_DECLARE_METATYPE(SocEvent)

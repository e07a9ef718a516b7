#pragma once

#include <QString>

// Event types of the social layer; each equals its own name.
namespace SocEvent {
inline const QString INIT = QStringLiteral("INIT");
inline const QString LOGIN = QStringLiteral("LOGIN");
inline const QString UPDATE_THIS_USER_INFO = QStringLiteral("UPDATE_THIS_USER_INFO");
inline const QString UPDATE_INVITABLE_FRIENDS_USER_INFO = QStringLiteral("UPDATE_INVITABLE_FRIENDS_USER_INFO");
inline const QString UPDATE_FRIENDS = QStringLiteral("UPDATE_FRIENDS");
}

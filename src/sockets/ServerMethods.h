#pragma once

#include <QString>

// Every method name that the client sends or listens to, grouped by area.
namespace ServerMethods {
// Social network: friends, tops and promos.
inline const QString updateSocialFriends = QStringLiteral("updateSocialFriends");
inline const QString setTop = QStringLiteral("setTop");
inline const QString updateTop = QStringLiteral("updateTop");
inline const QString setFriends = QStringLiteral("setFriends");
inline const QString updateFriends = QStringLiteral("updateFriends");
inline const QString setPromos = QStringLiteral("setPromos");
}

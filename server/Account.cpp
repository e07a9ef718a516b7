#include "Account.h"

Account::Account(qint64 userId, const QString& token, const QString& deviceId, qint64 money)
    : _userId(userId)
    , _token(token)
    , _deviceId(deviceId)
    , _money(money)
{
}

QJsonObject Account::mainPurse() const
{
    return {{"money", _money}, {"entry_count", _games}};
}

QJsonObject Account::record() const
{
    return {{"id", _userId}, {"name", QString()}, {"avatarUrl", QString()}, {"socialId", QString()}, {"vip", vip()}};
}

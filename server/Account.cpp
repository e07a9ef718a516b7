#include "Account.h"

#include <QDateTime>

namespace {
constexpr qint64 DAY_MS = 24LL * 60 * 60 * 1000;
}

Account::Account(qint64 userId, const QString& token, const QString& deviceId, qint64 money)
    : _userId(userId)
    , _token(token)
    , _deviceId(deviceId)
    , _money(money)
{
}

Account Account::bot(qint64 userId, const QString& name, qint64 money)
{
    Account account(userId, QString(), QString(), money);
    account._name = name;
    account._bot = true;
    return account;
}

void Account::setSocial(const QString& socialId, const QString& name)
{
    _socialId = socialId;
    _name = name;
}

void Account::settleGame(qint64 chips)
{
    _money += chips;
    ++_games;
}

bool Account::vip() const
{
    return _vipUntilMs > QDateTime::currentMSecsSinceEpoch();
}

void Account::addVipDays(int days)
{
    _vipUntilMs = std::max(_vipUntilMs, QDateTime::currentMSecsSinceEpoch()) + days * DAY_MS;
}

QJsonObject Account::mainPurse() const
{
    return {{"money", _money}, {"entry_count", _games}};
}

QJsonObject Account::record() const
{
    const QString socialId = _socialId.isEmpty() ? QString() : SOCIAL_PREFIX + _socialId;
    return {{"id", _userId}, {"name", _name}, {"avatarUrl", QString()}, {"socialId", socialId}, {"vip", vip()}};
}

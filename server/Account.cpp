/*
 * Holds one player's chips, games and VIP time and renders them as JSON. The main balance stands
 * apart from the purses kept by id; money, settleGame and purse choose between the two. Reading an
 * unknown purse gives zeros, while writing to it creates it.
 */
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
    , _registeredAt(QDateTime::currentDateTimeUtc())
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

qint64 Account::money(int purseId) const
{
    return purseId == MAIN_PURSE ? _money : _purses.value(purseId).money;
}

void Account::settleGame(qint64 chips, int purseId)
{
    if (purseId != MAIN_PURSE) {
        _purses[purseId].money += chips;
        return;
    }
    _money += chips;
    ++_games;
    _lastPlayedAt = QDateTime::currentDateTimeUtc();
}

bool Account::vip() const
{
    return _vipUntilMs > QDateTime::currentMSecsSinceEpoch();
}

void Account::addVipDays(int days)
{
    // Days count from the later of the current end and now: 3 days left plus 7 gives 10, while an
    // ended status plus 7 gives 7 from now.
    _vipUntilMs = std::max(_vipUntilMs, QDateTime::currentMSecsSinceEpoch()) + days * DAY_MS;
}

void Account::enter(int purseId, qint64 chips)
{
    Purse& purse = _purses[purseId];
    // Replaces what the last entry left over, while the entry count goes on growing.
    purse.money = chips;
    ++purse.entries;
}

QJsonObject Account::mainPurse() const
{
    return {{"money", _money}, {"entry_count", _games}};
}

QJsonObject Account::purse(int purseId) const
{
    if (purseId == MAIN_PURSE)
        return mainPurse();
    const Purse purse = _purses.value(purseId);
    return {{"id", purseId}, {"money", purse.money}, {"entry_count", purse.entries}};
}

QJsonObject Account::record() const
{
    // Without a social id the prefix is left out too, so others get an empty string and not a bare
    // prefix.
    const QString socialId = _socialId.isEmpty() ? QString() : SOCIAL_PREFIX + _socialId;
    return {{"id", _userId}, {"name", _name}, {"avatarUrl", QString()}, {"socialId", socialId}, {"vip", vip()}};
}

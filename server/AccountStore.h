#pragma once

#include "Account.h"

#include <QHash>
#include <QString>
#include <map>
#include <memory>

// Every player of the run, by user id, by token and by device id. A new player gets a fresh
// 7-digit id, a random token of letters and digits and the starting balance; a bot gets an id
// and no token, so that nobody can sign in as one. Players are kept in memory only, so they last
// as long as the server process.
class AccountStore
{
public:
    static constexpr qint64 FIRST_ID = 1000000;
    static constexpr qint64 LAST_ID = 9999999;
    static constexpr int TOKEN_LENGTH = 32;

    explicit AccountStore(qint64 startMoney);
    qint64 startMoney() const { return _startMoney; }

    Account& createGuest();
    Account& createBot(const QString& name, qint64 money);
    // The player of this device, created at its first sign-in.
    Account& forDevice(const QString& deviceId);
    Account* byToken(const QString& token) const;
    Account* byUserId(qint64 userId) const;
    // The player of this social id, created with the name and balance at its first appearance.
    Account& forSocial(const QString& socialId, const QString& name, qint64 money);
    Account* bySocialId(const QString& socialId) const { return _bySocialId.value(socialId); }

private:
    Account& create(const QString& deviceId);
    Account& keep(std::unique_ptr<Account> account);
    qint64 freshUserId() const;
    QString freshToken() const;

    const qint64 _startMoney;
    std::map<qint64, std::unique_ptr<Account>> _byUserId;
    QHash<QString, Account*> _byToken;
    QHash<QString, Account*> _byDevice;
    QHash<QString, Account*> _bySocialId;
};

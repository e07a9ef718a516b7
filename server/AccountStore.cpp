/*
 * Creates players and finds them again. The map by user id owns the accounts, and the hashes hold
 * plain pointers to them, added only after keep has stored the account. Nothing is removed, so
 * those pointers and the references handed out stay valid as long as the store does.
 */
#include "AccountStore.h"

#include <QRandomGenerator>
#include <stdexcept>

AccountStore::AccountStore(qint64 startMoney)
    : _startMoney(startMoney)
{
}

Account& AccountStore::createGuest()
{
    return create(QString());
}

Account& AccountStore::createBot(const QString& name, qint64 money)
{
    return keep(std::make_unique<Account>(Account::bot(freshUserId(), name, money)));
}

Account& AccountStore::forDevice(const QString& deviceId)
{
    if (deviceId.isEmpty())
        throw std::logic_error("AccountStore.forDevice, empty device id");
    if (Account* known = _byDevice.value(deviceId))
        return *known;
    Account& account = create(deviceId);
    _byDevice.insert(deviceId, &account);
    return account;
}

Account& AccountStore::forSocial(const QString& socialId, const QString& name, qint64 money)
{
    if (socialId.isEmpty())
        throw std::logic_error("AccountStore.forSocial, empty social id");
    // A known player comes back unchanged: the name and money passed count only at the first
    // appearance.
    if (Account* known = _bySocialId.value(socialId))
        return *known;
    Account& account = keep(std::make_unique<Account>(freshUserId(), freshToken(), QString(), money));
    _byToken.insert(account.token(), &account);
    account.setSocial(socialId, name);
    _bySocialId.insert(socialId, &account);
    return account;
}

Account* AccountStore::byToken(const QString& token) const
{
    return token.isEmpty() ? nullptr : _byToken.value(token);
}

Account* AccountStore::byUserId(qint64 userId) const
{
    const auto found = _byUserId.find(userId);
    return found == _byUserId.end() ? nullptr : found->second.get();
}

Account& AccountStore::create(const QString& deviceId)
{
    Account& created = keep(std::make_unique<Account>(freshUserId(), freshToken(), deviceId, _startMoney));
    _byToken.insert(created.token(), &created);
    return created;
}

Account& AccountStore::keep(std::unique_ptr<Account> account)
{
    // Taken before the move empties the pointer; the account itself stays at the same place on the
    // heap.
    Account& kept = *account;
    _byUserId.emplace(kept.userId(), std::move(account));
    return kept;
}

qint64 AccountStore::freshUserId() const
{
    // Throws once more than 4499999 of the 9000000 ids are taken, so over half are free at each
    // draw and the loop below averages under two tries.
    if (qint64(_byUserId.size()) > (LAST_ID - FIRST_ID) / 2)
        throw std::logic_error("AccountStore.freshUserId, too many players");
    qint64 id;
    do
        id = QRandomGenerator::global()->bounded(FIRST_ID, LAST_ID + 1);
    while (_byUserId.contains(id));
    return id;
}

QString AccountStore::freshToken() const
{
    static const QString alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString token;
    do {
        token.clear();
        // Drawn from the system's random source and not the global generator used for ids, since a
        // token alone is enough to sign in.
        for (int i = 0; i < TOKEN_LENGTH; ++i)
            token += alphabet.at(QRandomGenerator::system()->bounded(int(alphabet.size())));
    } while (_byToken.contains(token));
    return token;
}

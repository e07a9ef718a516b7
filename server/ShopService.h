#pragma once

#include "NotificationIds.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QString>

class Account;
class AccountStore;
class Connection;
class Dispatcher;
class MissedResults;
class Session;
class SessionRegistry;

// The shop: the catalogue ("setProducts", told to a signed-in player when it tells its language
// with "changeLanguage", as the client does after each sign-in), products
// priced in chips bought with "buy", the store's receipts handed over with "androidBuy" (checked against the
// store's key, each order credited once), and gifts between players ("makeGift" for chips,
// "makeFreeGift" from the player's free gifts), told to the recipient with "giftReceived" (at its
// next sign-in when it is off line) and to the giver with "giftPresented".
class ShopService
{
public:
    static constexpr int NOT_ENOUGH_MONEY = 201;
    static constexpr int WRONG_PRODUCT = 400;
    static constexpr int WRONG_RECEIPT = 403;
    static constexpr int NO_RECIPIENT = 404;
    static constexpr auto STORE_ITEM_PREFIX = "com.qorvex.tw.vorn.";

    ShopService(AccountStore& accounts, SessionRegistry& sessions, MissedResults& missed, Dispatcher& dispatcher,
                const QString& storeKey, int freeGifts);

    QJsonArray catalogue() const;
    // The catalogue, the player's free gifts and VIP status.
    void tellCatalogue(Connection& from);
    // Where the gifts' pictures are served: scheme, host and port of the content server.
    void setContentBase(const QString& base) { _contentBase = base; }

private:
    void buy(Connection& from, const QJsonObject& request);
    void androidBuy(Connection& from, const QJsonObject& request);
    void makeGift(Connection& from, const QJsonObject& request, bool free);
    // The product that a store item id names ("com.qorvex.tw.vorn." + id, maybe ".vip").
    QJsonObject productOfStoreItem(const QString& itemId) const;
    QJsonObject product(int id) const;
    void credit(Session& player, const QJsonObject& product);
    void tellGift(Account& giver, Account& recipient, const QJsonObject& gift);
    void sendMoney(Session& player);
    bool validReceipt(const QString& data, const QString& signature) const;

    AccountStore& _accounts;
    SessionRegistry& _sessions;
    MissedResults& _missed;
    const QString _storeKey;
    const int _freeGifts;
    NotificationIds _notificationIds;
    QSet<qint64> _welcomed;
    QSet<QString> _creditedOrders;
    int _purchases = 0;
    QString _contentBase;
};

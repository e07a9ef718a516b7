#pragma once

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// A player known to the server, whether on line or not: who it is and what it owns. A bot is a
// player of the server's own, with a name and without a token or a session.
class Account
{
public:
    static constexpr auto SOCIAL_PREFIX = "FB";

    Account(qint64 userId, const QString& token, const QString& deviceId, qint64 money);
    static Account bot(qint64 userId, const QString& name, qint64 money);

    qint64 userId() const { return _userId; }
    QString token() const { return _token; }
    QString deviceId() const { return _deviceId; }
    // The player's id on the social network, without the network's prefix; empty for others.
    QString socialId() const { return _socialId; }
    void setSocial(const QString& socialId, const QString& name);
    QString name() const { return _name; }
    bool isBot() const { return _bot; }
    // The purse of the player's own chips has the id 0; a tournament's purse has its id.
    static constexpr int MAIN_PURSE = 0;

    qint64 money(int purseId = MAIN_PURSE) const;
    bool vip() const;
    // The end of VIP status, in milliseconds since the epoch; 0 when the player never had it.
    qint64 vipUntilMs() const { return _vipUntilMs; }
    // VIP status for that many more days, counted from its end while it lasts.
    void addVipDays(int days);
    // Chips bought, or paid for a purchase or an entry (below 0).
    void addMoney(qint64 chips) { _money += chips; }
    int freeGifts() const { return _freeGifts; }
    void setFreeGifts(int count) { _freeGifts = count; }
    // The chips won (above 0) or lost (below 0) in a game that has ended, which counts as played
    // on the purse it was played for.
    void settleGame(qint64 chips, int purseId = MAIN_PURSE);
    // A tournament's purse filled anew, one more entry counted on it.
    void enter(int purseId, qint64 chips);
    // The entries counted on a tournament's purse.
    int entries(int purseId) const { return _purses.value(purseId).entries; }
    // The player's own purse as the "updateMoney" push carries it.
    QJsonObject mainPurse() const;
    // A tournament's purse as the "updateMoney" push carries it.
    QJsonObject purse(int purseId) const;
    // The gifts the player has received and its achievements, in the order they came, as the
    // profile ("getUserInfo") lists them.
    void addGift(const QJsonObject& gift) { _gifts.append(gift); }
    QJsonArray gifts() const { return _gifts; }
    void addAchievement(const QJsonObject& achievement) { _achievements.append(achievement); }
    QJsonArray achievements() const { return _achievements; }
    QDateTime registeredAt() const { return _registeredAt; }
    // Invalid before the first game that ended on the player's own chips.
    QDateTime lastPlayedAt() const { return _lastPlayedAt; }
    // The player as tables and games show it to others. The client names a guest without a name
    // and gives it a picture.
    QJsonObject record() const;

private:
    const qint64 _userId;
    const QString _token;
    const QString _deviceId; // empty for a guest
    QString _socialId;
    QString _name;
    bool _bot = false;
    struct Purse
    {
        qint64 money = 0;
        int entries = 0;
    };

    qint64 _money;
    int _games = 0;
    qint64 _vipUntilMs = 0;
    int _freeGifts = 0;
    QHash<int, Purse> _purses;
    QJsonArray _gifts;
    QJsonArray _achievements;
    QDateTime _registeredAt;
    QDateTime _lastPlayedAt;
};

#pragma once

#include <QJsonObject>
#include <QObject>
#include "userinfo/UserInfoGorm.h"
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Promo;

// One slot of a leaderboard: a player with a score and a place, or a promoted game. An empty
// slot has no player, money -1 and the largest place.
class TopItem : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Slots are made by the tops.")
    Q_PROPERTY(QString caption READ caption WRITE setCaption NOTIFY captionChanged)
    Q_PROPERTY(QString iconUri READ iconUri WRITE setIconUri NOTIFY iconUriChanged)
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(double place READ place WRITE setPlace NOTIFY placeChanged)
    Q_PROPERTY(int money READ money WRITE setMoney NOTIFY moneyChanged)
    Q_PROPERTY(bool vip READ vip WRITE setVip NOTIFY vipChanged)
    Q_PROPERTY(UserInfoGorm* userInfo READ userInfo WRITE setUserInfo NOTIFY userInfoChanged)
public:
    static constexpr double EMPTY_PLACE = 2147483647;
    static constexpr int EMPTY_MONEY = -1;

    explicit TopItem(double place = EMPTY_PLACE, QObject* parent = nullptr);

    QString caption() const { return _caption; }
    void setCaption(const QString& caption);
    QString iconUri() const { return _iconUri; }
    void setIconUri(const QString& uri);
    QString url() const { return _url; }
    void setUrl(const QString& url);
    double place() const { return _place; }
    void setPlace(double place);
    int money() const { return _money; }
    void setMoney(int money);
    bool vip() const { return _vip; }
    void setVip(bool vip);
    UserInfoGorm* userInfo() const { return _userInfo; }
    void setUserInfo(UserInfoGorm* player);

    // No player, not VIP, the largest place, money -1; the promoted game stays.
    void reset();
    // From a player item of the tops ({"id", "name", "avatarUrl", "socialId", "money", "place",
    // "online", "vip"}): a player only with a positive score, else an empty slot at that place.
    void deserialize(const QJsonObject& item);
    // From a promoted game: its caption, icon and link; nothing else changes.
    void deserialize(const Promo& promo);

signals:
    void captionChanged();
    void iconUriChanged();
    void urlChanged();
    void placeChanged();
    void moneyChanged();
    void vipChanged();
    void userInfoChanged();

private:
    UserInfoGorm* ownRecordOf(double uid) const;

    QString _caption;
    QString _iconUri;
    QString _url;
    double _place;
    int _money = EMPTY_MONEY;
    bool _vip = false;
    QPointer<UserInfoGorm> _userInfo;
};

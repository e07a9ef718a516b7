#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class TopItem;
#include "userinfo/UserInfoGorm.h"

// A row of the tournament window's top: a place held by a player (a TopItem), or a prize place
// without a player yet (an empty text), with the place's medal and prize. A click on the avatar
// closes the tournament window and opens the player's profile. Its look is
// ItemRendererTournamentTop.qml.
class ItemRendererTournamentTop : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ItemRendererTournamentTopBase)
    Q_PROPERTY(QVariant item READ item WRITE setItem NOTIFY itemChanged)
    Q_PROPERTY(int place READ place WRITE setPlace NOTIFY placeChanged)
    Q_PROPERTY(UserInfoGorm* userInfo READ userInfo NOTIFY itemChanged)
    Q_PROPERTY(QString name READ name NOTIFY itemChanged)
    Q_PROPERTY(int score READ score NOTIFY itemChanged)
    Q_PROPERTY(bool vip READ vip NOTIFY itemChanged)
    Q_PROPERTY(int prize READ prize NOTIFY prizeChanged)
public:
    explicit ItemRendererTournamentTop(QQuickItem* parent = nullptr);

    QVariant item() const { return _item; }
    void setItem(const QVariant& item);
    // From 1.
    int place() const { return _place; }
    void setPlace(int place);
    UserInfoGorm* userInfo() const;
    QString name() const;
    int score() const;
    bool vip() const;
    // The place's prize money with its share of the jackpot; 0 for a place without a prize.
    int prize() const;

    Q_INVOKABLE void clickAvatar();

    // What a click on a tournament row's avatar does: every tournament window leaves, and the
    // player's profile opens.
    static void openProfile(UserInfoGorm* player);

signals:
    void itemChanged();
    void placeChanged();
    void prizeChanged();

private:
    TopItem* topItem() const;

    QVariant _item;
    int _place = 0;
};

#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "userinfo/UserInfoGorm.h"

// The tournament window's row of the player's own standing: the player's picture, name, place
// and tournament money. A click on the avatar closes the tournament window and opens the
// player's profile. Its look is ItemRendererTournamentPlace.qml.
class ItemRendererTournamentPlace : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ItemRendererTournamentPlaceBase)
    Q_PROPERTY(UserInfoGorm* item READ item WRITE setItem NOTIFY itemChanged)
public:
    explicit ItemRendererTournamentPlace(QQuickItem* parent = nullptr);

    UserInfoGorm* item() const { return _item; }
    void setItem(UserInfoGorm* item);

    Q_INVOKABLE void clickAvatar();

signals:
    void itemChanged();

private:
    QPointer<UserInfoGorm> _item;
};

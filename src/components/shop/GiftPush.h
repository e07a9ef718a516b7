#pragma once

#include <QJsonArray>
#include <QString>

class QObject;
class UserInfoGorm;

// What a gift push tells: its notification id, the other player (the sender of a gift received,
// the recipient of a gift sent), and the gift's description in the current locale and picture.
struct GiftPush
{
    int notificationId = -1;
    UserInfoGorm* userInfo = nullptr;
    QString productDescription;
    QString iconURI;

    // The other player's record is made with the given parent.
    static GiftPush received(const QJsonArray& params, QObject* parent);
    static GiftPush presented(const QJsonArray& params, QObject* parent);
};

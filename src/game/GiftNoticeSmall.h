#pragma once

#include "userinfo/UserInfoGorm.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class GroupGame;
class Timer;
struct GiftPush;

// What the two in-game gift notices share: the other player and the gift, and their own close
// 15 s after they are raised, which empties the game screen's notice area. A notice taken out of
// the area by a newer one has its close cancelled, so that it cannot take the newer one away.
class GiftNoticeSmall : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(UserInfoGorm* userInfo READ userInfo NOTIFY filled)
    Q_PROPERTY(QString productDescription READ productDescription NOTIFY filled)
    Q_PROPERTY(QString iconURI READ iconURI NOTIFY filled)
    Q_PROPERTY(QString labelText READ labelText NOTIFY filled)
public:
    static constexpr int CLOSE_AFTER_MS = 15000;

    UserInfoGorm* userInfo() const { return _userInfo; }
    QString productDescription() const { return _productDescription; }
    QString iconURI() const { return _iconURI; }
    virtual QString labelText() const = 0;

    void fill(const GiftPush& push);
    // The notice is in the game screen's area: its close is due in 15 s.
    void raised(GroupGame* screen);
    void cancelClose();
    bool isCloseScheduled() const;

signals:
    void filled();

protected:
    explicit GiftNoticeSmall(QQuickItem* parent = nullptr);
    void close();
    QString withGift(const QString& key) const;

private:
    Timer* _autoClose;
    QPointer<GroupGame> _screen;
    QPointer<UserInfoGorm> _userInfo;
    QString _productDescription;
    QString _iconURI;
};

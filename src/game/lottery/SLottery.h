#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
class SocketEvent;

// The lottery's price and the player's free plays, as the server tells them.
class SLottery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int bet READ bet NOTIFY betChanged)
    Q_PROPERTY(int freeLottery READ freeLottery WRITE setFreeLottery NOTIFY freeLotteryChanged)
public:
    static constexpr int DEFAULT_BET = 100;

    static SLottery* getInstance();
    static SLottery* create(QQmlEngine*, QJSEngine*);

    // The price in chips of one paid play; the lottery opens only while it is above 0.
    int bet() const { return _bet; }
    int freeLottery() const { return _freeLottery; }
    void setFreeLottery(int count);

signals:
    void betChanged();
    void freeLotteryChanged();

private:
    SLottery();
    void onSetLottery(const SocketEvent& event);
    void onHaveFreeLottery(const SocketEvent& event);
    void onVipBonus(const SocketEvent& event);

    int _bet = DEFAULT_BET;
    int _freeLottery = 0;
};

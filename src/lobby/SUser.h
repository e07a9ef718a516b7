#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
class SocketEvent;

// Applies the server's account pushes to the logged-in player: chips and purses, VIP status,
// the purchase multiplier, ranks and free gifts, and opens the tournament leader pop-ups.
class SUser : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static constexpr int LEADER_PLACES = 3;

    static SUser* getInstance();
    static SUser* create(QQmlEngine*, QJSEngine*);

private:
    SUser();
    void onUpdateMoney(const SocketEvent& event);
    void onUpdateVIP(const SocketEvent& event);
    void onUpdateMultiplier(const SocketEvent& event);
    void onSetMyRanks(const SocketEvent& event);
    void onUpdateMyRanks(const SocketEvent& event);
    void onHaveFreeGifts(const SocketEvent& event);

    void updatePurse(const QJsonObject& purse);
    void updateTournamentPurse(int money, int games);
    void updateMainPurse(int money, int games);
    // Refills the player's rank of that id, or appends a new one; returns the place held before (0 for a new rank).
    int storeRank(const QJsonObject& o);
    void checkLeader(int oldPlace, int newPlace);
    static QDateTime dateOf(const QJsonValue& value);
};

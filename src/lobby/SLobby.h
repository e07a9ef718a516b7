#pragma once

#include "userinfo/UserInfoGorm.h"

#include <QHash>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class MoneyData;
class QJSEngine;
class QQmlEngine;
class SocketEvent;

// The lobby's share of the account: the logged-in player's record, the number of players on
// line and the purses. It reopens the rooms after a reconnection at a table and shows the
// server's notices.
class SLobby : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(UserInfoGorm* userInfo READ userInfo CONSTANT)
    Q_PROPERTY(int playersOnline READ playersOnline NOTIFY playersOnlineChanged)
public:
    static inline const QString TOURNAMENT_FINISHED = QStringLiteral("tournament finished");

    static SLobby* getInstance();
    static SLobby* create(QQmlEngine*, QJSEngine*);

    // The logged-in player: one record for the whole run.
    UserInfoGorm* userInfo() const { return _userInfo; }
    int playersOnline() const { return _playersOnline; }

    // The purses by purse id; a tournament's purse is under the tournament's id.
    const QHash<int, MoneyData*>& dMoney() const { return _dMoney; }
    Q_INVOKABLE MoneyData* getMoneyData(int id) const { return _dMoney.value(id); }
    // Stores the purse under its id in place of the one held before.
    void putMoneyData(MoneyData* purse);

    // Out of every hall and table, with both lists empty: the way into a tournament's halls.
    Q_INVOKABLE void resetHalls();

    // Queues a new tournament window while there is a current tournament.
    Q_INVOKABLE void showTournament();

signals:
    void playersOnlineChanged();

private:
    SLobby();
    void onAuth(const SocketEvent& event);
    void onSetOnlineUsers(const SocketEvent& event);
    void onNotification(const SocketEvent& event);

    UserInfoGorm* _userInfo;
    int _playersOnline = 0;
    QHash<int, MoneyData*> _dMoney;
};

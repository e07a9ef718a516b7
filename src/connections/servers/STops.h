#pragma once

#include <QJsonArray>
#include <QObject>
#include <QPointer>
#include "connections/servers/Top.h"
#include "connections/servers/TopItem.h"
#include "global/ObjectListModel.h"
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
class SocketEvent;

// The leaderboards by id, the friends top always first: the pushes "setTop" and "updateTop", the
// top that the tops panel shows, and the first five places of the current tournament.
class STops : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ObjectListModel* acTops READ acTops CONSTANT)
    Q_PROPERTY(Top* selectedTop READ selectedTop WRITE setSelectedTop NOTIFY selectedTopChanged)
    Q_PROPERTY(TopItem* topItemTournament1 READ topItemTournament1 NOTIFY topItemTournament1Changed)
    Q_PROPERTY(TopItem* topItemTournament2 READ topItemTournament2 NOTIFY topItemTournament2Changed)
    Q_PROPERTY(TopItem* topItemTournament3 READ topItemTournament3 NOTIFY topItemTournament3Changed)
    Q_PROPERTY(TopItem* topItemTournament4 READ topItemTournament4 NOTIFY topItemTournament4Changed)
    Q_PROPERTY(TopItem* topItemTournament5 READ topItemTournament5 NOTIFY topItemTournament5Changed)
public:
    static constexpr int FRIENDS_TOP_ID = -2147483647 - 1;
    static constexpr int PROMOS_TOP_ID = FRIENDS_TOP_ID + 1;
    static constexpr int TOURNAMENT_LUCKERS_TOP_ID = -4;
    static constexpr int TOURNAMENT_PLACES = 5;
    // Below this a promos push leaves the selection alone: a chance of one half.
    static constexpr double SELECT_PROMOS_BELOW = 0.5;

    static STops* getInstance();
    static STops* create(QQmlEngine*, QJSEngine*);

    Q_INVOKABLE Top* getTop(int id) const;
    // The top with that id, created with `length` slots when there is none.
    Top* push(int id, int length = LENGTH, bool placesUnset = false);
    // The friends top stays: its slots are emptied instead.
    void remove(int id);
    // Only for the ids that this game keeps.
    void set(int id, const QJsonArray& items);
    void update(int id, const QJsonArray& items);
    bool isStored(int id) const;

    ObjectListModel* acTops() const { return _acTops; }
    Top* selectedTop() const { return _selectedTop; }
    void setSelectedTop(Top* top);
    // Place 1 to 5 of the current tournament's top, when it holds a player with a score.
    TopItem* topItemTournament(int place) const;
    TopItem* topItemTournament1() const { return topItemTournament(1); }
    TopItem* topItemTournament2() const { return topItemTournament(2); }
    TopItem* topItemTournament3() const { return topItemTournament(3); }
    TopItem* topItemTournament4() const { return topItemTournament(4); }
    TopItem* topItemTournament5() const { return topItemTournament(5); }

signals:
    void selectedTopChanged();
    void topItemTournament1Changed();
    void topItemTournament2Changed();
    void topItemTournament3Changed();
    void topItemTournament4Changed();
    void topItemTournament5Changed();

private:
    static constexpr int LENGTH = 30;
    STops();
    Top* friendsTop() const;
    void updateTournamentPlaces();
    void setTopItemTournament(int place, TopItem* item);
    void onSetTop(const SocketEvent& event, bool update);
    void onSetPromos();
    void onGlobalState();

    ObjectListModel* _acTops;
    QPointer<Top> _selectedTop;
    QPointer<TopItem> _topItemTournament[TOURNAMENT_PLACES];
};

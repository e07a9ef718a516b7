#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include "global/ObjectListModel.h"
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
class SocketEvent;
class TopItem;

// The player's friends who play the game, ranked: the very slots of the friends top, sorted by
// place, at most 30.
class SFriends : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ObjectListModel* acItems READ acItems CONSTANT)
public:
    static constexpr int LENGTH = 30;

    static SFriends* getInstance();
    static SFriends* create(QQmlEngine*, QJSEngine*);

    ObjectListModel* acItems() const { return _acItems; }
    Q_INVOKABLE TopItem* getItem(double uid) const;
    void reset();
    // A new slot from the item; beyond 30 slots the last in place order goes.
    TopItem* add(const QJsonObject& item);
    void set(const QJsonArray& items);
    void update(const QJsonArray& items);

private:
    SFriends();
    void sortByPlace();

    ObjectListModel* _acItems;
};

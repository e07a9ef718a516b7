#pragma once

#include <QObject>
#include "global/ObjectListModel.h"
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The player's friends who play the game, ranked: the very slots of the friends top.
class SFriends : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ObjectListModel* acItems READ acItems CONSTANT)
public:
    static SFriends* getInstance();
    static SFriends* create(QQmlEngine*, QJSEngine*);

    ObjectListModel* acItems() const { return _acItems; }

private:
    SFriends();

    ObjectListModel* _acItems;
};

#pragma once

#include <QList>
#include <QObject>
#include "connections/servers/Top.h"
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The leaderboards by id, the friends top always first.
class STops : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static constexpr int FRIENDS_TOP_ID = -2147483647 - 1;
    static constexpr int PROMOS_TOP_ID = FRIENDS_TOP_ID + 1;
    static constexpr int TOURNAMENT_LUCKERS_TOP_ID = -4;

    static STops* getInstance();
    static STops* create(QQmlEngine*, QJSEngine*);

    Q_INVOKABLE Top* getTop(int id) const;
    // The top with that id, created with `length` slots when there is none.
    Top* push(int id, int length = LENGTH, bool placesUnset = false);
    const QList<Top*>& acTops() const { return _acTops; }

private:
    static constexpr int LENGTH = 30;
    STops();

    QList<Top*> _acTops;
};

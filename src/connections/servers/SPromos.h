#pragma once

#include "global/ObjectListModel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
class SocketEvent;

// The games to promote, as the last "setPromos" listed them. It takes the push before anyone
// else, so that the tops read a complete list.
class SPromos : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ObjectListModel* ac READ ac CONSTANT)
public:
    static SPromos* getInstance();
    static SPromos* create(QQmlEngine*, QJSEngine*);

    ObjectListModel* ac() const { return _ac; }

private:
    SPromos();
    void onSetPromos(const SocketEvent& event);

    ObjectListModel* _ac;
};

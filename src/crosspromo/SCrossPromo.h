#pragma once

#include "global/ObjectListModel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The cross-promotion's store: the promoted apps, a list that watchers can observe and that this
// game leaves empty.
class SCrossPromo : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ObjectListModel* ac READ ac CONSTANT)
public:
    static SCrossPromo* getInstance();
    static SCrossPromo* gi() { return getInstance(); }
    static SCrossPromo* create(QQmlEngine*, QJSEngine*);

    ObjectListModel* ac() const { return _ac; }

private:
    SCrossPromo();

    ObjectListModel* _ac;
};

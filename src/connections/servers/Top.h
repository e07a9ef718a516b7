#pragma once

#include <QObject>
#include "global/ObjectListModel.h"
#include <QString>
#include <QtQml/qqmlregistration.h>

class TopItem;

// One leaderboard: a fixed number of slots, refilled in place, and a name.
class Top : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Tops are made by the tops store.")
    Q_PROPERTY(int id READ id CONSTANT)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(ObjectListModel* acItems READ acItems CONSTANT)
public:
    // Slot k starts at place k + 1, or every slot at the largest place when placesUnset.
    Top(int id, int length, bool placesUnset = false, QObject* parent = nullptr);

    int id() const { return _id; }
    QString name() const { return _name; }
    void setName(const QString& name);
    ObjectListModel* acItems() const { return _acItems; }
    TopItem* getItemByPlace(double place) const;

signals:
    void nameChanged();

private:
    const int _id;
    QString _name;
    ObjectListModel* _acItems;
};

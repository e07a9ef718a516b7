#pragma once

#include <QJsonArray>
#include <QObject>
#include "global/ObjectListModel.h"
#include <QString>
#include <QtQml/qqmlregistration.h>

class TopItem;

// One leaderboard: a fixed number of slots, refilled in place, and a localised name.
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
    Q_INVOKABLE TopItem* getItemByPlace(double place) const;

    // The dictionary's name of the id, or the current tournament's own name for its top.
    void updateName();
    // Empties every slot; slot k is at place k + 1 again, unless the top's places are unset.
    void reset();
    // Item k fills slot k; the slots after the last item are emptied. A slot keeps its player's
    // record when the same player comes again.
    void set(const QJsonArray& items);
    // Each item fills the slot at its "place"; an item whose place no slot holds is ignored.
    void update(const QJsonArray& items);
    // Promo k of the promos service fills slot k.
    void updatePromos();

signals:
    void nameChanged();

private:
    TopItem* slot(int index) const;
    void resetFrom(int first);

    const int _id;
    const bool _placesUnset;
    QString _name;
    ObjectListModel* _acItems;
};

/*
 * Fills an achievement from a server record, sending each field through its own setter so that
 * construction, a later deserialize() and a QML write share one path to the change signals.
 */
#include "achiev/Achievement.h"

#include "global/JsonValues.h"
#include "global/Observable.h"

Achievement::Achievement(const QJsonObject& obj, QObject* parent) : QObject(parent)
{
    deserialize(obj);
}

// All four fields are written on each call, so a second record replaces the first entirely: a key
// it lacks clears the old value instead of keeping it.
void Achievement::deserialize(const QJsonObject& obj)
{
    setId(JsonValues::toInt(obj.value(QStringLiteral("id"))));
    setDescription(JsonValues::toText(obj.value(QStringLiteral("description"))));
    setIconURI(JsonValues::toText(obj.value(QStringLiteral("iconURI"))));
    setCount(JsonValues::toInt(obj.value(QStringLiteral("count"))));
}

void Achievement::setId(int id)
{
    setObservable(this, _id, id, &Achievement::idChanged);
}

void Achievement::setDescription(const QString& description)
{
    setObservable(this, _description, description, &Achievement::descriptionChanged);
}

void Achievement::setIconURI(const QString& uri)
{
    setObservable(this, _iconURI, uri, &Achievement::iconURIChanged);
}

void Achievement::setCount(int count)
{
    setObservable(this, _count, count, &Achievement::countChanged);
}

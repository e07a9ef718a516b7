/*
 * Hands QML writes the value already stored, so they change nothing.
 */
#include "locals/LocalsTexts.h"

LocalsTexts::LocalsTexts(QObject* parent) : QQmlPropertyMap(this, parent)
{
}

QVariant LocalsTexts::updateValue(const QString& key, const QVariant&)
{
    return value(key);
}

#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The compiled-in text of every dictionary key, in a fixed order.
class LocalsDefaults
{
public:
    static const QList<QPair<QString, QString>>& texts();
};

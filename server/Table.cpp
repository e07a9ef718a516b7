/*
 * Both the id and the listing are read from the creator's account on each call.
 */
#include "Table.h"

#include "Account.h"

Table::Table(Account& creator, quint64 serial)
    : _creator(creator)
    , _serial(serial)
{
}

qint64 Table::id() const
{
    return _creator.userId();
}

QJsonObject Table::toJson() const
{
    return _creator.record();
}

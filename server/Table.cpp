#include "Table.h"

#include "Account.h"

Table::Table(Account& creator)
    : _creator(creator)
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

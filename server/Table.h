#pragma once

#include <QJsonObject>

class Account;

// A table open in a hall, waiting for a second player. It is known by its creator's user id;
// its serial number tells it from a table the same player opened in the hall before.
class Table
{
public:
    Table(Account& creator, quint64 serial);

    qint64 id() const;
    quint64 serial() const { return _serial; }
    Account& creator() const { return _creator; }
    // The table as "setTables" lists it: its creator's record, whose id is the table's.
    QJsonObject toJson() const;

private:
    Account& _creator;
    const quint64 _serial;
};

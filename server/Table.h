#pragma once

#include <QJsonObject>

class Account;

// A table open in a hall, waiting for a second player. It is known by its creator's user id.
class Table
{
public:
    explicit Table(Account& creator);

    qint64 id() const;
    Account& creator() const { return _creator; }
    // The table as "setTables" lists it: its creator's record, whose id is the table's.
    QJsonObject toJson() const;

private:
    Account& _creator;
};

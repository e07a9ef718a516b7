#pragma once

#include "Table.h"

#include <QJsonObject>
#include <QList>
#include <memory>
#include <vector>

class Account;
class Session;

// A room of the lobby with a fixed stake: the players inside it and the tables open there,
// oldest first. Every player inside is told the list of open tables whenever it changes.
class Hall
{
public:
    // The stakes of its games come from the players' purse of purseId (0: their own chips).
    Hall(int id, qint64 bet, bool forVipOnly, int turnTimeoutMs, int purseId = 0);

    int id() const { return _id; }
    qint64 bet() const { return _bet; }
    bool forVipOnly() const { return _forVipOnly; }
    int turnTimeoutMs() const { return _turnTimeoutMs; }
    int purseId() const { return _purseId; }
    // The hall as "setHalls" lists it.
    QJsonObject toJson() const;

    void enter(Session& member);
    void leave(Session& member);

    Table* tableOf(qint64 creatorId) const;
    Table& open(Account& creator);
    void close(const Table& table);

    // Pushes "setTables" to one player inside, or to every one.
    void tellTables(Session& member) const;
    void tellTablesToAll() const;

private:
    QJsonObject tablesMessage() const;

    const int _id;
    const qint64 _bet;
    const bool _forVipOnly;
    const int _turnTimeoutMs;
    const int _purseId;
    QList<Session*> _members;
    std::vector<std::unique_ptr<Table>> _tables;
    quint64 _opened = 0;
};

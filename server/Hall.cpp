/*
 * Keeps the players and the open tables of one hall. It owns its tables but only points to its
 * members, so a session has to leave before it is destroyed. Opening or closing a table tells
 * nobody by itself: the caller follows it with tellTablesToAll.
 */
#include "Hall.h"

#include "Messages.h"
#include "Session.h"

#include <QJsonArray>
#include <algorithm>
#include <stdexcept>
#include <string>

Hall::Hall(int id, qint64 bet, bool forVipOnly, int turnTimeoutMs, int purseId)
    : _id(id)
    , _bet(bet)
    , _forVipOnly(forVipOnly)
    , _turnTimeoutMs(turnTimeoutMs)
    , _purseId(purseId)
{
}

QJsonObject Hall::toJson() const
{
    return {{"id", _id}, {"bet", _bet}, {"forVipOnly", _forVipOnly}, {"timer", _turnTimeoutMs}};
}

void Hall::enter(Session& member)
{
    // Entering twice must not list a member twice, or it would get each push twice and remain
    // after one leave.
    if (!_members.contains(&member))
        _members.append(&member);
}

void Hall::leave(Session& member)
{
    _members.removeOne(&member);
}

Table* Hall::tableOf(qint64 creatorId) const
{
    // A table goes by the user id of its creator; nullptr means that this player has none open
    // here.
    const auto found = std::find_if(_tables.begin(), _tables.end(),
                                    [creatorId](const std::unique_ptr<Table>& table) { return table->id() == creatorId; });
    return found == _tables.end() ? nullptr : found->get();
}

Table& Hall::open(Account& creator)
{
    // Each table is allocated on its own, so the returned reference survives growth of the vector,
    // until close.
    _tables.push_back(std::make_unique<Table>(creator, ++_opened));
    return *_tables.back();
}

void Hall::close(const Table& table)
{
    const auto found = std::find_if(_tables.begin(), _tables.end(),
                                    [&table](const std::unique_ptr<Table>& open) { return open.get() == &table; });
    if (found == _tables.end())
        throw std::logic_error("Hall.close, table not in the hall: " + std::to_string(table.id()));
    // This destroys the table, so the caller's reference is dead from here on.
    _tables.erase(found);
}

void Hall::tellTables(Session& member) const
{
    member.send(tablesMessage());
}

void Hall::tellTablesToAll() const
{
    const QJsonObject message = tablesMessage();
    for (Session* member : _members)
        member->send(message);
}

QJsonObject Hall::tablesMessage() const
{
    QJsonArray tables;
    for (const std::unique_ptr<Table>& table : _tables)
        tables.append(table->toJson());
    return Messages::push("setTables", tables);
}

/*
 * Picks the way an answer goes back; a destroyed session reads as null through its QPointer, so
 * the direct way is taken.
 */
#include "Connection.h"

#include "Messages.h"
#include "Session.h"

Connection::~Connection() = default;

void Connection::setSession(Session* session)
{
    _session = session;
}

void Connection::reply(const QJsonObject& message)
{
    if (_session)
        _session->send(message);
    else
        deliver(Messages::frame(message));
}

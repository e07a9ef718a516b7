/*
 * Builds the reply from the frames delivered directly, followed by those queued in the session.
 */
#include "PollConnection.h"

#include "Session.h"

void PollConnection::setSession(Session* session)
{
    Connection::setSession(session);
    if (session)
        session->polled();
}

QByteArray PollConnection::replyBody()
{
    QByteArray body = _direct;
    _direct.clear();
    if (session())
        body += session()->takeQueued();
    return body;
}

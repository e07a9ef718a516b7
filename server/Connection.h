#pragma once

#include "Session.h"

#include <QByteArray>
#include <QJsonObject>
#include <QPointer>

// One way into the server that requests arrive on: a socket, or one HTTP POST. It knows the
// session it has authenticated as, if any, and takes the answers that belong to no session yet.
class Connection
{
public:
    virtual ~Connection();

    Session* session() const { return _session; }
    virtual void setSession(Session* session);
    // To the session when there is one (so that its transport carries it), else straight back.
    void reply(const QJsonObject& message);
    virtual QString describe() const = 0;

protected:
    virtual void deliver(const QByteArray& frame) = 0;

private:
    QPointer<Session> _session;
};

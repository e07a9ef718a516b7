#pragma once

#include "Connection.h"

#include <QByteArray>
#include <QString>

// The connection of one HTTP POST to the polling endpoint. What it delivers, and the session's
// queue after the request, make up the reply body. The player it speaks for polls from now on.
class PollConnection : public Connection
{
public:
    explicit PollConnection(const QString& name) : _name(name) {}

    void setSession(Session* session) override;
    QByteArray replyBody();
    QString describe() const override { return _name; }

protected:
    void deliver(const QByteArray& frame) override { _direct += frame; }

private:
    QString _name;
    QByteArray _direct;
};

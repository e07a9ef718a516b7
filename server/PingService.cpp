#include "PingService.h"

#include "Messages.h"
#include "SessionRegistry.h"

#include <QJsonArray>

PingService::PingService(const SessionRegistry& sessions, int intervalMs, QObject* parent)
    : QObject(parent)
    , _sessions(sessions)
{
    connect(&_timer, &QTimer::timeout, this, &PingService::ping);
    _timer.start(intervalMs);
}

void PingService::ping()
{
    const QJsonObject message = Messages::push("ping", QJsonArray{});
    for (Session* session : _sessions.online())
        if (session->onSocket())
            session->send(message);
}

/*
 * A repeating timer hands the players on line to the sliced sender.
 */
#include "PingService.h"

#include "Messages.h"
#include "Session.h"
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
    // The frame is built once for all players and captured by value, so it outlives this call.
    const QByteArray frame = Messages::frame(Messages::push("ping", QJsonArray{}));
    _pings.start(_sessions.online(), [frame](Session& session) {
        if (session.onSocket())
            session.sendFrame(frame);
    });
}

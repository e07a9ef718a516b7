/*
 * Splits a mode text into a kind, an id and a delay, and answers a registration by it: at once in
 * the return value, or with "pending" and a signal sent later by a clock timer.
 */
#include "platform/LocalPushService.h"

#include "platform/Clock.h"

LocalPushService::LocalPushService(const QString& mode, QObject* parent) : PushService(parent)
{
    _mode = mode.section(QLatin1Char(':'), 0, 0);
    _id = mode.section(QLatin1Char(':'), 1);
    if (_mode == QLatin1String("later")) {
        // Split from the end, so the id may hold colons: "later:a:b:500" gives the id "a:b" and
        // 500 ms.
        _delayMs = _id.section(QLatin1Char(':'), -1).toInt();
        _id = _id.section(QLatin1Char(':'), 0, -2);
    }
}

bool LocalPushService::isAvailable() const
{
    return _mode == QLatin1String("now") || _mode == QLatin1String("later") || _mode == QLatin1String("error");
}

QString LocalPushService::registerSender(const QString&)
{
    if (_mode == QLatin1String("now"))
        return QStringLiteral("registrationID:") + _id;
    if (_mode == QLatin1String("later"))
        Timer::singleShot(_delayMs, this, [this] { emit registered(_id); });
    else if (_mode == QLatin1String("error"))
        Timer::singleShot(0, this, [this] { emit failed(QStringLiteral("SERVICE_NOT_AVAILABLE"), false); });
    return QStringLiteral("pending");
}

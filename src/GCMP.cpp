/*
 * Asks the push service for a device id and signals completed() once, whether the id comes in the
 * direct answer, comes through a later signal, or is refused.
 */
#include "GCMP.h"

#include "platform/PushService.h"

GCMP::GCMP(PushService* service, QObject* parent) : QObject(parent), _service(service)
{
}

void GCMP::registerSender(const QString& senderId)
{
    if (!_service || !_service->isAvailable()) {
        complete();
        return;
    }
    // Connected before the request below, so an answer signalled during that call is not lost.
    connect(_service, &PushService::registered, this, [this](const QString& id) {
        gcmDeviceID = id;
        complete();
    });
    connect(_service, &PushService::failed, this, [this] {
        if (gcmDeviceID.isEmpty())
            complete();
    });
    const QString answer = _service->registerSender(senderId);
    const QString marker = QStringLiteral("registrationID:");
    if (answer.contains(marker)) {
        gcmDeviceID = answer.mid(answer.indexOf(QLatin1Char(':')) + 1);
        complete();
    }
}

void GCMP::complete()
{
    if (_completed)
        return;
    _completed = true;
    disconnect(_service, nullptr, this, nullptr);
    emit completed();
}

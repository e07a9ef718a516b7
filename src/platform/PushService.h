#pragma once

#include <QObject>

// The device's push-notification registration. register answers at once with a text; the id may
// come in that text ("registrationID:<id>") or later through registered().
class PushService : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool isAvailable() const = 0;
    virtual QString registerSender(const QString& senderId) = 0;

signals:
    void registered(const QString& registrationId);
    void unregistered();
    void failed(const QString& message, bool recoverable);
};

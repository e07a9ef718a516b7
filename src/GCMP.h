#pragma once

#include <QObject>

class PushService;

// One push-notification registration. Reports completed() exactly once, with or without an id.
class GCMP : public QObject
{
    Q_OBJECT
public:
    static inline QString gcmDeviceID;

    explicit GCMP(PushService* service, QObject* parent = nullptr);
    void registerSender(const QString& senderId);

signals:
    void completed();

private:
    void complete();
    PushService* _service;
    bool _completed = false;
};

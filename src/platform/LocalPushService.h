#pragma once

#include "platform/PushService.h"

// The push service of a desktop: by default unavailable. A setting (or a test) makes it answer
// with an id at once ("now:ID"), later ("later:ID:MS"), with an error ("error"), or stay
// unavailable ("none").
class LocalPushService : public PushService
{
    Q_OBJECT
public:
    explicit LocalPushService(const QString& mode = QStringLiteral("none"), QObject* parent = nullptr);

    bool isAvailable() const override;
    QString registerSender(const QString& senderId) override;

private:
    QString _mode;
    QString _id;
    int _delayMs = 1000;
};

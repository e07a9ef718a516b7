#pragma once

#include "sockets/Call.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <memory>

// The event of one server message, typed by its method name. A push carries params; an answer
// carries the call it answers and either a result or an error {code, message}.
class SocketEvent
{
public:
    QString type;
    QJsonValue params;
    QJsonValue result;
    bool hasResult = false;
    QJsonObject error;
    std::shared_ptr<const Call> call;

    bool isAnswer() const { return bool(call); }
    bool hasError() const { return !error.isEmpty(); }
    int errorCode() const { return error.value(QStringLiteral("code")).toInt(); }
    QString errorMessage() const { return error.value(QStringLiteral("message")).toString(); }
    QJsonObject resultObject() const { return result.toObject(); }
};

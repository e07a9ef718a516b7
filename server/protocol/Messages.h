#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// The server's side of the message shapes: answers and pushes, and the 0x03 that ends each one.
class Messages
{
public:
    static constexpr char END = '\x03';

    static QJsonObject result(const QJsonValue& id, const QJsonValue& result);
    static QJsonObject error(const QJsonValue& id, int code, const QString& message);
    static QJsonObject push(const QString& method, const QJsonValue& params);
    // The message's compact JSON text followed by END.
    static QByteArray frame(const QJsonObject& message);
};

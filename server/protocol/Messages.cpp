/*
 * Builds the answers and pushes as JSON objects and turns them into bytes ready to send.
 */
#include "Messages.h"

#include <QJsonDocument>

QJsonObject Messages::result(const QJsonValue& id, const QJsonValue& result)
{
    return {{"id", id}, {"result", result}};
}

QJsonObject Messages::error(const QJsonValue& id, int code, const QString& message)
{
    QJsonObject answer{{"error", QJsonObject{{"code", code}, {"message", message}}}};
    // An error that belongs to no request goes out without an id.
    if (!id.isUndefined() && !id.isNull())
        answer.insert("id", id);
    return answer;
}

QJsonObject Messages::push(const QString& method, const QJsonValue& params)
{
    return {{"method", method}, {"params", params}};
}

QByteArray Messages::frame(const QJsonObject& message)
{
    // JSON text escapes control characters, so END cannot occur inside it.
    return QJsonDocument(message).toJson(QJsonDocument::Compact) + END;
}

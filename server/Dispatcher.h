#pragma once

#include <QHash>
#include <QJsonObject>
#include <QString>
#include <functional>

class Connection;

// Hands each request to the handler of its method. Methods without a handler get no answer.
class Dispatcher
{
public:
    using Handler = std::function<void(Connection& from, const QJsonObject& request)>;

    // A handler that takes a request or hands it on (returning false) to the method's handler.
    using FirstHandler = std::function<bool(Connection& from, const QJsonObject& request)>;

    void on(const QString& method, Handler handler);
    // Puts a handler in front of the method's present one.
    void onFirst(const QString& method, FirstHandler handler);
    void dispatch(Connection& from, const QJsonObject& request) const;

private:
    QHash<QString, Handler> _handlers;
};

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

    void on(const QString& method, Handler handler);
    void dispatch(Connection& from, const QJsonObject& request) const;

private:
    QHash<QString, Handler> _handlers;
};

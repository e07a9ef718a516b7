/*
 * Maps method names to handlers and runs the one a request names. A method has one entry, but
 * onFirst wraps the present entry in a new one, so handlers can be stacked.
 */
#include "Dispatcher.h"

#include "Connection.h"

#include <QDebug>
#include <stdexcept>

void Dispatcher::on(const QString& method, Handler handler)
{
    if (_handlers.contains(method))
        throw std::logic_error("Dispatcher.on, second handler for: " + method.toStdString());
    _handlers.insert(method, std::move(handler));
}

void Dispatcher::onFirst(const QString& method, FirstHandler handler)
{
    // Empty when the method has no handler yet, hence the test of next below. As on refuses a
    // method that has an entry, it must come before onFirst.
    const Handler next = _handlers.take(method);
    _handlers.insert(method, [handler = std::move(handler), next](Connection& from, const QJsonObject& request) {
        if (!handler(from, request) && next)
            next(from, request);
    });
}

void Dispatcher::dispatch(Connection& from, const QJsonObject& request) const
{
    const QString method = request.value("method").toString();
    const auto handler = _handlers.constFind(method);
    if (handler == _handlers.constEnd()) {
        qInfo().noquote() << from.describe() << "unanswered method" << method;
        return;
    }
    try {
        (*handler)(from, request);
    } catch (const std::exception& error) {
        // An exception ends here, so a failed request does not reach the caller.
        qWarning().noquote() << from.describe() << "failed" << method << ":" << error.what();
    }
}

#pragma once

#include "Connection.h"
#include "Dispatcher.h"
#include "Messages.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// Hands a method's requests to a member of the service with the session of the player who asks,
// the request's id and its params; a request of a connection that has not signed in is refused
// with `notSignedIn`.
template <class Service>
void handleSignedIn(Dispatcher& dispatcher, const QString& method, Service* service,
                    void (Service::*handler)(Session& player, const QJsonValue& id, const QJsonArray& params),
                    int notSignedIn)
{
    dispatcher.on(method, [service, handler, notSignedIn](Connection& from, const QJsonObject& request) {
        const QJsonValue id = request.value("id");
        if (Session* player = from.session())
            (service->*handler)(*player, id, request.value("params").toArray());
        else
            from.reply(Messages::error(id, notSignedIn, "Not signed in"));
    });
}

/*
 * Keeps the promos of the last push in a model that QML and the promos top read. Each push builds
 * a complete new list, puts it in the model and then discards the old promos.
 */
#include "connections/servers/SPromos.h"

#include "connections/servers/Promo.h"
#include "sockets/SSocketHTTP.h"
#include "sockets/ServerMethods.h"

#include <QJSEngine>

SPromos* SPromos::getInstance()
{
    static SPromos* instance = new SPromos();
    return instance;
}

SPromos* SPromos::create(QQmlEngine*, QJSEngine*)
{
    QJSEngine::setObjectOwnership(getInstance(), QJSEngine::CppOwnership);
    return getInstance();
}

SPromos::SPromos() : _ac(new ObjectListModel(this))
{
    SSocketHTTP::getInstance()->addListener(ServerMethods::setPromos, this, [this](const SocketEvent& e) { onSetPromos(e); },
                                            SSocketHTTP::HIGHEST_PRIORITY);
}

void SPromos::onSetPromos(const SocketEvent& event)
{
    const QList<QObject*> old = _ac->items();
    QList<QObject*> promos;
    for (const QJsonValue& element : event.params.toArray())
        promos.append(new Promo(element.toObject(), this));
    // The swap comes before the old promos are released, so the model does not point at objects
    // due for deletion.
    _ac->setItems(promos);
    for (QObject* promo : old)
        promo->deleteLater();
}

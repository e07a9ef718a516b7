/*
 * Listens for two gift pushes and opens a pop-up for each, unless the event has an error, a game
 * is on or the notification is turned down. Both listeners run through onGift() and differ only in
 * the pop-up class and the GiftPush reader they hand it.
 */
#include "components/shop/SGifts.h"

#include "components/CC.h"
#include "components/popups/SPopUps.h"
#include "components/shop/GiftPopUp.h"
#include "components/shop/GiftPush.h"
#include "global/JsonValues.h"
#include "global/SGlobal.h"
#include "notifications/SNotifications.h"
#include "sockets/SSocketHTTP.h"
#include "sockets/ServerMethods.h"

#include <QJSEngine>

SGifts* SGifts::getInstance()
{
    static SGifts* instance = new SGifts();
    return instance;
}

SGifts* SGifts::create(QQmlEngine*, QJSEngine*)
{
    // Without this the QML engine could take the static instance for its own and delete it while
    // C++ still uses it.
    QJSEngine::setObjectOwnership(getInstance(), QJSEngine::CppOwnership);
    return getInstance();
}

SGifts::SGifts()
{
    SSocketHTTP* socket = SSocketHTTP::getInstance();
    socket->addListener(ServerMethods::giftReceived, this,
                        [this](const SocketEvent& e) { onGift(e, CC::GroupGiftReceived, &GiftPush::received); },
                        SSocketHTTP::HIGHEST_PRIORITY);
    socket->addListener(ServerMethods::giftPresented, this,
                        [this](const SocketEvent& e) { onGift(e, CC::GroupGiftPurchased, &GiftPush::presented); },
                        SSocketHTTP::HIGHEST_PRIORITY);
}

void SGifts::onGift(const SocketEvent& event, const CCSlot& popUpClass, GiftPush (*read)(const QJsonArray&, QObject*))
{
    if (event.hasError() || SGlobal::getInstance()->state() == SGlobal::GAME)
        return;
    const QJsonArray params = event.params.toArray();
    // The first parameter is the notification id. It is checked before the pop-up is created, so a
    // refused notification builds nothing.
    if (!SNotifications::getInstance()->show(JsonValues::toInt(params.at(0))))
        return;
    // The cast gives null when the slot creates nothing or something other than a GiftPopUp, and
    // the push is then dropped.
    auto* popUp = qobject_cast<GiftPopUp*>(popUpClass.create());
    if (!popUp)
        return;
    // The other player outlives the pop-up: the shop it leads to may aim a gift at it.
    popUp->fill(read(params, this));
    SPopUps::getInstance()->push(popUp);
}

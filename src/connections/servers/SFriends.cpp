/*
 * Keeps friends in the slot model owned by the friends top, so both show the same objects.
 * "setFriends" resets the slots and then fills or adds one per friend; "updateFriends" changes
 * only friends already there. Both match by user id and end by sorting on place. The friends top
 * must exist first, since the constructor takes its model.
 */
#include "connections/servers/SFriends.h"

#include "connections/servers/STops.h"
#include "connections/servers/Top.h"
#include "connections/servers/TopItem.h"
#include "global/JsonValues.h"
#include "sockets/SSocketHTTP.h"
#include "sockets/ServerMethods.h"

#include <QJSEngine>
#include <algorithm>
#include <stdexcept>

SFriends* SFriends::getInstance()
{
    static SFriends* instance = new SFriends();
    return instance;
}

SFriends* SFriends::create(QQmlEngine*, QJSEngine*)
{
    QJSEngine::setObjectOwnership(getInstance(), QJSEngine::CppOwnership);
    return getInstance();
}

namespace {
ObjectListModel* friendsSlots()
{
    // Asking for STops builds it if needed, and its constructor creates the friends top, so a null
    // here means that order was broken.
    Top* top = STops::getInstance()->getTop(STops::FRIENDS_TOP_ID);
    if (!top)
        throw std::logic_error("SFriends.SFriends; !top");
    return top->acItems();
}
}

SFriends::SFriends() : _acItems(friendsSlots())
{
    SSocketHTTP* socket = SSocketHTTP::getInstance();
    socket->addListener(ServerMethods::setFriends, this, [this](const SocketEvent& e) { set(e.params.toArray()); });
    socket->addListener(ServerMethods::updateFriends, this, [this](const SocketEvent& e) { update(e.params.toArray()); });
}

TopItem* SFriends::getItem(double uid) const
{
    for (QObject* item : _acItems->items()) {
        auto* slot = static_cast<TopItem*>(item);
        // A slot may have no user, so the pointer is tested before the id is compared.
        if (slot->userInfo() && slot->userInfo()->uid() == uid)
            return slot;
    }
    return nullptr;
}

void SFriends::reset()
{
    for (QObject* item : _acItems->items())
        static_cast<TopItem*>(item)->reset();
}

TopItem* SFriends::add(const QJsonObject& item)
{
    // The parent is the model's own parent, the friends top, so an added slot is destroyed with
    // that top like the slots it made itself.
    auto* slot = new TopItem(TopItem::EMPTY_PLACE, _acItems->parent());
    slot->deserialize(item);
    _acItems->append(slot);
    if (_acItems->count() > LENGTH) {
        // The sort comes first so that the slot removed is the one with the highest place, not
        // simply the newest: a 31st friend at place 3 pushes out the last of the others.
        sortByPlace();
        QObject* last = _acItems->get(_acItems->count() - 1);
        _acItems->removeAt(_acItems->count() - 1);
        // Deferred, because the slot dropped may be the new one, whose pointer is returned below.
        last->deleteLater();
    }
    return slot;
}

void SFriends::set(const QJsonArray& items)
{
    reset();
    for (const QJsonValue& value : items) {
        const QJsonObject item = value.toObject();
        if (TopItem* known = getItem(JsonValues::toNumber(item.value(QStringLiteral("id")))))
            known->deserialize(item);
        else
            add(item);
    }
    sortByPlace();
}

void SFriends::update(const QJsonArray& items)
{
    for (const QJsonValue& value : items) {
        const QJsonObject item = value.toObject();
        // An id without a slot is skipped, unlike in set, which adds it.
        if (TopItem* known = getItem(JsonValues::toNumber(item.value(QStringLiteral("id")))))
            known->deserialize(item);
    }
    sortByPlace();
}

void SFriends::sortByPlace()
{
    QList<QObject*> ordered = _acItems->items();
    // Slots with equal places keep their present order, so they do not jump about on each update.
    std::stable_sort(ordered.begin(), ordered.end(), [](const QObject* a, const QObject* b) {
        return static_cast<const TopItem*>(a)->place() < static_cast<const TopItem*>(b)->place();
    });
    // The model is refilled only if the order really changed, which spares its views a needless
    // reload.
    if (ordered != _acItems->items())
        _acItems->setItems(ordered);
}

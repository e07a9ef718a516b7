/*
 * Turns one JSON object of the server into a gift. The constructor goes through deserialize(), so
 * a new gift and a refilled one are read by the same rules.
 */
#include "connections/servers/Gift.h"

#include "global/JsonValues.h"
#include "global/ObservableNumber.h"

#include <QJsonObject>
#include <stdexcept>

Gift::Gift(const QJsonValue& obj, QObject* parent)
    : QObject(parent)
{
    deserialize(obj);
}

void Gift::deserialize(const QJsonValue& obj)
{
    // Thrown before any field is touched: a refilled gift keeps its old values, and from the
    // constructor no Gift comes into being.
    if (!obj.isObject())
        throw std::invalid_argument("Gift.deserialize; !obj");
    const QJsonObject o = obj.toObject();
    setObservable(this, _description, JsonValues::toText(o.value(QStringLiteral("description"))), &Gift::descriptionChanged);
    setObservable(this, _iconURI, JsonValues::toText(o.value(QStringLiteral("iconURI"))), &Gift::iconURIChanged);
    // GroupUserInfo takes 0 here to mean a gift without a sender.
    setObservableNumber(this, _fromUserId, JsonValues::toNumber(o.value(QStringLiteral("fromUserId"))), &Gift::fromUserIdChanged);
    setObservable(this, _name, JsonValues::toText(o.value(QStringLiteral("name"))), &Gift::nameChanged);
    setObservable(this, _avatarUrl, JsonValues::toText(o.value(QStringLiteral("avatarUrl"))), &Gift::avatarUrlChanged);
    setObservable(this, _disabled, JsonValues::toBool(o.value(QStringLiteral("disabled"))), &Gift::disabledChanged);
}

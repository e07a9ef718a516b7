/*
 * Reads two kinds of gift push, which carry the same fields at different places in their arrays,
 * through one shared reader.
 */
#include "components/shop/GiftPush.h"

#include "global/JsonValues.h"
#include "locals/SLocals.h"
#include "userinfo/UserInfoGorm.h"

namespace {
// Positions in the push array, filled by the callers in this order: {7, 8, 2, 3, 4} puts the
// description at 7, the picture at 8 and the player's uid at 2.
struct Places
{
    int description, icon, uid, name, photo;
};

GiftPush read(const QJsonArray& params, const Places& at, QObject* parent)
{
    GiftPush push;
    // The id comes first in both kinds, so it has no entry in Places.
    push.notificationId = JsonValues::toInt(params.at(0));
    auto* player = new UserInfoGorm(JsonValues::toNumber(params.at(at.uid)), JsonValues::toText(params.at(at.name)),
                                    JsonValues::toText(params.at(at.photo)), QString());
    player->setParent(parent);
    push.userInfo = player;
    push.productDescription = SLocals::getInstance()->getFromJSON(JsonValues::toText(params.at(at.description))).toString();
    push.iconURI = JsonValues::toText(params.at(at.icon));
    return push;
}
}

GiftPush GiftPush::received(const QJsonArray& params, QObject* parent)
{
    return read(params, {7, 8, 2, 3, 4}, parent);
}

GiftPush GiftPush::presented(const QJsonArray& params, QObject* parent)
{
    return read(params, {5, 6, 7, 8, 9}, parent);
}

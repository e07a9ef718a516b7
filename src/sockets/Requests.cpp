#include "sockets/Requests.h"

#include "sockets/SSocketHTTP.h"
#include "sockets/ServerMethods.h"

#include <QJsonArray>

namespace Requests {
namespace {
bool send(const QString& method, const QJsonArray& params)
{
    return SSocketHTTP::getInstance()->call(method, params);
}
}

bool buy(int productId)
{
    return send(ServerMethods::buy, {productId});
}

bool androidBuy(const QString& data, const QString& signature)
{
    return send(ServerMethods::androidBuy, {data, signature});
}

bool makeGift(int productId, double recipientUid)
{
    return send(ServerMethods::makeGift, {productId, recipientUid});
}

bool makeFreeGift(int productId, double recipientUid)
{
    return send(ServerMethods::makeFreeGift, {productId, recipientUid});
}
}

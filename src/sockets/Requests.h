#pragma once

#include <QString>

// One function per request the client sends; each returns whether the request went out (the
// connection drops requests while it is down).
namespace Requests {
// Shop, purchases and gifts
bool buy(int productId);
bool androidBuy(const QString& data, const QString& signature);
bool makeGift(int productId, double recipientUid);
bool makeFreeGift(int productId, double recipientUid);
}

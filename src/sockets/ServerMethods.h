#pragma once

#include <QString>

// Every method name the client sends or listens to, as the server spells it. Requests are sent
// through the functions of Requests.h; listeners are registered on these names.
namespace ServerMethods {
// Connection and authentication
inline const QString auth = QStringLiteral("auth");

// Shop, purchases and gifts
inline const QString setProducts = QStringLiteral("setProducts");
inline const QString buy = QStringLiteral("buy");
inline const QString androidBuy = QStringLiteral("androidBuy");
inline const QString chipsPurchased = QStringLiteral("chipsPurchased");
inline const QString vipPurchased = QStringLiteral("vipPurchased");
inline const QString makeGift = QStringLiteral("makeGift");
inline const QString makeFreeGift = QStringLiteral("makeFreeGift");
inline const QString giftReceived = QStringLiteral("giftReceived");
inline const QString giftPresented = QStringLiteral("giftPresented");
}

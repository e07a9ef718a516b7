/*
 * Builds the product list of the screen tests and puts the gift pictures it refers to on the fake
 * server. Every product goes through one helper, so all entries have the same keys, and its
 * description holds both languages as JSON text inside a string. Gift addresses start with the
 * fake server's own HTTP base, so they lead to a picture only after serveGiftPictures() has
 * succeeded on that same server.
 */
#include "ScreenCatalogue.h"

#include "FakeServer.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
const QString GIFTS = QStringLiteral("/tidewarden/images/gifts/");
// The gift rows of screenCatalogue() use these same names; a gift added there but not here gets an
// address whose picture is never registered.
const QStringList GIFT_NAMES{QStringLiteral("shell"), QStringLiteral("anchor"), QStringLiteral("compass"), QStringLiteral("chest")};

QJsonObject entry(int id, int type, int currency, double price, int count, const QString& description,
                  const QString& icon = {})
{
    // Products without a picture still carry the "iconURI" key.
    return {{"id", id}, {"type", type}, {"currency", currency}, {"price", price}, {"count", count},
            {"description", description}, {"iconURI", icon}};
}
}

QString serverText(const QString& english, const QString& russian)
{
    // The result is a string, not an object: {"en_US":"Shell","ru_RU":"Ракушка"} is escaped again
    // when the entry holding it is serialised.
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{"en_US", english}, {"ru_RU", russian}}).toJson(QJsonDocument::Compact));
}

bool serveGiftPictures(FakeServer& server)
{
    for (const QString& name : GIFT_NAMES) {
        if (!server.serveContentFile(GIFTS + name + QStringLiteral(".png"))
            || !server.serveContentFile(GIFTS + name + QStringLiteral("_200.png")))
            return false;
    }
    return true;
}

QString giftPicture(const FakeServer& server, const QString& name)
{
    const QString picture = server.httpBase() + GIFTS + name;
    // Two full addresses in one string, split by '?': for "shell", first the one ending in
    // shell.png, then the one ending in shell_200.png.
    return picture + QStringLiteral(".png?") + picture + QStringLiteral("_200.png");
}

QJsonArray screenCatalogue(const FakeServer& server)
{
    // The amount shown is passed apart from the count, so the two must be kept in step by hand:
    // 10000 goes with "10 000".
    const auto chips = [](int id, double price, int count, const QString& amount) {
        return entry(id, 1, 2, price, count, serverText(amount + QStringLiteral(" chips"), amount + QStringLiteral(" фишек")));
    };
    const auto gift = [&server](int id, double price, const QString& name, const QString& english, const QString& russian) {
        return entry(id, 3, 1, price, 1, serverText(english, russian), giftPicture(server, name));
    };
    return {chips(1, 1990, 10000, QStringLiteral("10 000")), chips(2, 3990, 25000, QStringLiteral("25 000")),
            chips(3, 7990, 55000, QStringLiteral("55 000")), chips(4, 19990, 150000, QStringLiteral("150 000")),
            chips(5, 49990, 400000, QStringLiteral("400 000")), chips(6, 99990, 900000, QStringLiteral("900 000")),
            entry(11, 2, 1, 5000, 1, serverText(QStringLiteral("VIP for 1 day"), QStringLiteral("VIP на 1 день"))),
            entry(12, 2, 2, 2990, 7, serverText(QStringLiteral("VIP for 7 days"), QStringLiteral("VIP на 7 дней"))),
            entry(13, 2, 2, 6990, 30, serverText(QStringLiteral("VIP for 30 days"), QStringLiteral("VIP на 30 дней"))),
            gift(21, 100, QStringLiteral("shell"), QStringLiteral("Shell"), QStringLiteral("Ракушка")),
            gift(22, 300, QStringLiteral("anchor"), QStringLiteral("Anchor"), QStringLiteral("Якорь")),
            gift(23, 500, QStringLiteral("compass"), QStringLiteral("Compass"), QStringLiteral("Компас")),
            gift(24, 1000, QStringLiteral("chest"), QStringLiteral("Treasure chest"), QStringLiteral("Сундук с сокровищами"))};
}

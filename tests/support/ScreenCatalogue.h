#pragma once

#include <QJsonArray>
#include <QString>

class FakeServer;

// A text of the server in both locales of the screenshots, as the server writes it.
QString serverText(const QString& english, const QString& russian);

// The product catalogue of the screen tests, as the server lists it in "setProducts": six packs of
// chips, three VIP terms and four gifts, whose pictures the fake server serves (each gift's
// picture and its 200-pixel one under /tidewarden/images/gifts/). False when a picture cannot be
// served.
bool serveGiftPictures(FakeServer& server);
QJsonArray screenCatalogue(const FakeServer& server);
// The picture address of a gift of the catalogue ("shell", "anchor", "compass", "chest").
QString giftPicture(const FakeServer& server, const QString& name);

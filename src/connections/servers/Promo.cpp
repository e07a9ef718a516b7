/*
 * Reads a promo's three texts from JSON and lets each be replaced later through its setter. The
 * constructor initialises the fields directly, so no change signal fires until a setter is used.
 */
#include "connections/servers/Promo.h"

#include "global/JsonValues.h"
#include "global/Observable.h"

Promo::Promo(const QJsonObject& o, QObject* parent)
    : QObject(parent),
      _caption(JsonValues::toText(o.value(QStringLiteral("caption")))),
      _iconUri(JsonValues::toText(o.value(QStringLiteral("iconUri")))),
      _url(JsonValues::toText(o.value(QStringLiteral("url"))))
{
}

void Promo::setCaption(const QString& caption)
{
    setObservable(this, _caption, caption, &Promo::captionChanged);
}

void Promo::setIconUri(const QString& uri)
{
    setObservable(this, _iconUri, uri, &Promo::iconUriChanged);
}

void Promo::setUrl(const QString& url)
{
    setObservable(this, _url, url, &Promo::urlChanged);
}

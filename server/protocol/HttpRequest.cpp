/*
 * Decides whether the connection stays open after this request, reading the Connection header as a
 * comma-separated list whose entries match in any letter case.
 */
#include "HttpRequest.h"

namespace {

bool hasConnectionToken(const QByteArray& header, const QByteArray& token)
{
    for (const QByteArray& part : header.split(','))
        if (part.trimmed().toLower() == token)
            return true;
    return false;
}

}

bool HttpRequest::keepAlive() const
{
    const QByteArray connection = headers.value("connection");
    if (version == "HTTP/1.0")
        return hasConnectionToken(connection, "keep-alive");
    return !hasConnectionToken(connection, "close");
}

#pragma once

#include <QByteArray>

// The bytes of one HTTP/1.1 response with a Content-Length body.
class HttpResponse
{
public:
    static QByteArray build(int status, const QByteArray& contentType, const QByteArray& body, bool keepAlive);
    static QByteArray reasonPhrase(int status);
};

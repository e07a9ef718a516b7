/*
 * Puts a whole response into one byte array: status line, headers, blank line and body.
 */
#include "HttpResponse.h"

QByteArray HttpResponse::build(int status, const QByteArray& contentType, const QByteArray& body, bool keepAlive)
{
    QByteArray bytes = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    bytes += "Content-Type: " + contentType + "\r\n";
    // Counted in bytes, as the client uses it to find where the next response begins on a kept
    // connection.
    bytes += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    bytes += "Cache-Control: no-cache\r\n";
    bytes += keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
    bytes += "\r\n";
    bytes += body;
    return bytes;
}

QByteArray HttpResponse::reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    // A status not listed still gets a complete line: 418 gives "HTTP/1.1 418 Status".
    default: return "Status";
    }
}

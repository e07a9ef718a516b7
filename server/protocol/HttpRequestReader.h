#pragma once

#include "HttpRequest.h"

#include <QByteArray>
#include <optional>

// Assembles HTTP/1.x requests from the bytes of one connection: request line, headers and a
// body of Content-Length bytes. Requests may arrive split or several in one piece.
class HttpRequestReader
{
public:
    static constexpr qsizetype MAX_HEAD_BYTES = 64 * 1024;
    static constexpr qsizetype MAX_BODY_BYTES = 4 * 1024 * 1024;

    void append(const QByteArray& bytes);
    // The next complete request, if the buffer holds one.
    std::optional<HttpRequest> next();
    // The stream is not HTTP this reader understands; nothing more will be read from it.
    bool failed() const { return _failed; }

private:
    std::optional<HttpRequest> parseHead(const QByteArray& head);
    bool parseRequestLine(const QByteArray& line, HttpRequest& request);
    bool parseHeaderLine(const QByteArray& line, HttpRequest& request);
    std::optional<qsizetype> bodyLength(const HttpRequest& request);
    std::optional<HttpRequest> fail();

    QByteArray _buffer;
    bool _failed = false;
};

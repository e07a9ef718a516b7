/*
 * Collects the bytes of a connection and cuts complete requests off the front, one for each call
 * of next(). A request leaves the buffer only when its whole body is there; until then each call
 * parses the head again. Malformed input or a size over the limits sets a lasting failure that
 * drops the buffer and later bytes, so an empty result means either "not yet" or "failed", which
 * failed() tells apart.
 */
#include "HttpRequestReader.h"

#include <QUrl>

void HttpRequestReader::append(const QByteArray& bytes)
{
    if (!_failed)
        _buffer.append(bytes);
}

std::optional<HttpRequest> HttpRequestReader::next()
{
    if (_failed)
        return std::nullopt;
    const qsizetype headEnd = _buffer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return _buffer.size() > MAX_HEAD_BYTES ? fail() : std::nullopt;
    std::optional<HttpRequest> request = parseHead(_buffer.left(headEnd));
    if (!request)
        return fail();
    const std::optional<qsizetype> length = bodyLength(*request);
    if (!length)
        return fail();
    const qsizetype bodyStart = headEnd + 4;
    if (_buffer.size() - bodyStart < *length)
        return std::nullopt;
    request->body = _buffer.mid(bodyStart, *length);
    _buffer.remove(0, bodyStart + *length);
    return request;
}

std::optional<HttpRequest> HttpRequestReader::parseHead(const QByteArray& head)
{
    const QList<QByteArray> lines = head.split('\n');
    HttpRequest request;
    if (!parseRequestLine(lines.first().chopped(lines.first().endsWith('\r') ? 1 : 0), request))
        return std::nullopt;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (line.endsWith('\r'))
            line.chop(1);
        if (!parseHeaderLine(line, request))
            return std::nullopt;
    }
    return request;
}

bool HttpRequestReader::parseRequestLine(const QByteArray& line, HttpRequest& request)
{
    const QList<QByteArray> parts = line.split(' ');
    if (parts.size() != 3 || parts[0].isEmpty() || parts[1].isEmpty() || !parts[2].startsWith("HTTP/1."))
        return false;
    request.method = parts[0];
    request.target = parts[1];
    request.version = parts[2];
    // The query is cut off before decoding, so an encoded %3F stays part of the path.
    const qsizetype queryStart = request.target.indexOf('?');
    const QByteArray rawPath = queryStart < 0 ? request.target : request.target.left(queryStart);
    request.path = QUrl::fromPercentEncoding(rawPath);
    if (queryStart >= 0)
        request.query = QUrlQuery(QString::fromLatin1(request.target.mid(queryStart + 1)));
    return true;
}

bool HttpRequestReader::parseHeaderLine(const QByteArray& line, HttpRequest& request)
{
    // A colon at 0 means an empty name, and -1 a line without one; both refuse the request.
    const qsizetype colon = line.indexOf(':');
    if (colon <= 0)
        return false;
    const QByteArray name = line.left(colon).trimmed().toLower();
    const QByteArray value = line.mid(colon + 1).trimmed();
    // Repeated headers are joined: two Content-Length lines of 5 become "5, 5", which bodyLength
    // cannot read as a number and refuses.
    if (request.headers.contains(name))
        request.headers[name] += ", " + value;
    else
        request.headers.insert(name, value);
    return true;
}

// 0 means no body, nullopt a request to refuse, such as one with a chunked body.
std::optional<qsizetype> HttpRequestReader::bodyLength(const HttpRequest& request)
{
    const QByteArray encoding = request.headers.value("transfer-encoding").toLower();
    if (!encoding.isEmpty() && encoding != "identity")
        return std::nullopt;
    if (!request.headers.contains("content-length"))
        return 0;
    bool ok = false;
    const qlonglong length = request.headers.value("content-length").toLongLong(&ok);
    if (!ok || length < 0 || length > MAX_BODY_BYTES)
        return std::nullopt;
    return qsizetype(length);
}

// Returns the empty result so that next() can fail and return in one step.
std::optional<HttpRequest> HttpRequestReader::fail()
{
    _failed = true;
    _buffer.clear();
    return std::nullopt;
}

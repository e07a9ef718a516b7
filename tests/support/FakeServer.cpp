/*
 * Plays the game server for tests over a TCP socket and over HTTP polling, on two local ports.
 * Incoming JSON from either way ends in receive(), which records it, runs the handler set for its
 * method and sends the result. Outgoing messages all pass through send(), which writes to the TCP
 * client or, in HTTP mode or without a client, queues them for the next poll reply. Other HTTP
 * requests get the prepared static replies. Everything runs on the event loop, so the wait
 * functions keep it turning while they check their condition.
 */
#include "FakeServer.h"
#include "TimeScale.h"

#include "HttpResponse.h"
#include "Messages.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QTest>
#include <stdexcept>

FakeServer::FakeServer(QObject* parent)
    : QObject(parent)
{
    connect(&_tcpServer, &QTcpServer::newConnection, this, &FakeServer::acceptTcp);
    connect(&_httpServer, &QTcpServer::newConnection, this, &FakeServer::acceptHttp);
    listenTcp();
    listenHttp();
}

FakeServer::~FakeServer()
{
    // The sockets may close while the members are being destroyed, and their "disconnected"
    // handlers would then touch maps that are going away. Cutting the connections first prevents
    // that.
    for (QTcpSocket* socket : _scanners.keys())
        socket->disconnect(this);
    for (QTcpSocket* socket : _httpConnections.keys())
        socket->disconnect(this);
}

QString FakeServer::httpBase() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(_httpPort);
}

void FakeServer::listenTcp()
{
    if (!_tcpServer.listen(QHostAddress::LocalHost, _tcpPort))
        throw std::logic_error("FakeServer.listenTcp, cannot listen: " + _tcpServer.errorString().toStdString());
    // Keeps the port actually in use, so that resumeListening() opens the same one and the client
    // finds the server where it was.
    _tcpPort = _tcpServer.serverPort();
}

void FakeServer::listenHttp()
{
    if (!_httpServer.listen(QHostAddress::LocalHost, _httpPort))
        throw std::logic_error("FakeServer.listenHttp, cannot listen: " + _httpServer.errorString().toStdString());
    _httpPort = _httpServer.serverPort();
}

void FakeServer::stopListening()
{
    // Stops new connections only; a client already connected stays so until disconnectClient().
    _tcpServer.close();
}

void FakeServer::resumeListening()
{
    if (!_tcpServer.isListening())
        listenTcp();
}

void FakeServer::stopHttpListening()
{
    _httpServer.close();
}

void FakeServer::resumeHttpListening()
{
    if (!_httpServer.isListening())
        listenHttp();
}

// ---- TCP

void FakeServer::acceptTcp()
{
    while (QTcpSocket* socket = _tcpServer.nextPendingConnection()) {
        // Grows with each connection accepted and does not fall when one closes, so a test can see
        // reconnects.
        ++_connectionCount;
        _scanners.insert(socket, JsonObjectScanner());
        // The newest connection becomes the one that is written to. Older ones are still read
        // until they close.
        _client = socket;
        _httpMode = false;
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readTcp(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            _scanners.remove(socket);
            socket->deleteLater();
        });
        emit clientConnected();
    }
}

void FakeServer::readTcp(QTcpSocket* socket)
{
    const QByteArray bytes = socket->readAll();
    _receivedBytes += bytes;
    auto scanner = _scanners.find(socket);
    // Bytes of a socket whose scanner is gone are kept in the raw record but not parsed.
    if (scanner == _scanners.end())
        return;
    // Data from the current client brings the server back from polling to TCP, so answers to it go
    // out on the socket.
    if (socket == _client)
        _httpMode = false;
    // One read may hold part of a message or several of them; each socket has its own scanner, so
    // pieces of different connections do not mix.
    for (const QByteArray& text : scanner->append(bytes))
        receive(text);
}

bool FakeServer::hasClient() const
{
    return _client && _client->state() == QAbstractSocket::ConnectedState;
}

bool FakeServer::waitForClient(int timeoutMs)
{
    return QTest::qWaitFor([this] { return hasClient(); }, TimeScale::ms(timeoutMs));
}

void FakeServer::disconnectClient()
{
    if (!_client)
        return;
    QTcpSocket* socket = _client;
    // Forgotten before it is closed, so hasClient() is false at once and messages sent from here
    // on are queued, even while the socket is still closing.
    _client = nullptr;
    socket->disconnectFromHost();
}

void FakeServer::sendRaw(const QByteArray& bytes)
{
    if (!hasClient())
        throw std::logic_error("FakeServer.sendRaw, no TCP client");
    _client->write(bytes);
    // Hands the bytes to the system now instead of at the next turn of the event loop.
    _client->flush();
}

// ---- Outgoing messages

void FakeServer::send(const QByteArray& jsonText)
{
    // Queued messages wait for a poll; a TCP client that connects later does not receive them. The
    // end mark is added here for TCP and in takeQueue() for HTTP, so the queue holds bare JSON.
    if (!_httpMode && hasClient())
        sendRaw(jsonText + Messages::END);
    else
        _queue.append(jsonText);
}

void FakeServer::sendJson(const QJsonObject& message)
{
    send(QJsonDocument(message).toJson(QJsonDocument::Compact));
}

void FakeServer::push(const QString& method, const QJsonValue& params)
{
    sendJson(Messages::push(method, params));
}

void FakeServer::answer(int id, const QJsonValue& result)
{
    sendJson(Messages::result(id, result));
}

void FakeServer::answerError(int id, int code, const QString& message)
{
    sendJson(Messages::error(id, code, message));
}

// Joins all waiting messages into one body, each with its end mark, and empties the queue, so a
// message is delivered in one reply only. With nothing waiting the body is empty.
QByteArray FakeServer::takeQueue()
{
    QByteArray body;
    for (const QByteArray& text : std::as_const(_queue))
        body += text + Messages::END;
    _queue.clear();
    return body;
}

// ---- Incoming requests

void FakeServer::receive(const QByteArray& jsonText)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(jsonText, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qWarning("FakeServer: not a JSON object: %s", jsonText.constData());
        return;
    }
    const QJsonObject request = document.object();
    // Recorded before the handler runs, so a handler that looks at the received messages finds its
    // own request among them.
    _receivedMessages.append(request);
    const auto handler = _handlers.constFind(request.value("method").toString());
    if (handler != _handlers.constEnd()) {
        const QJsonValue result = (*handler)(request);
        // A handler that returns an undefined value sends no answer; the test can then give it
        // later with answer() or answerError(). A JSON null is a value and is sent.
        if (!result.isUndefined())
            answer(request.value("id").toInt(), result);
    }
    // Comes after the automatic answer has been sent or queued.
    emit messageReceived(request);
}

void FakeServer::onRequest(const QString& method, RequestHandler handler)
{
    // A second handler for the same method replaces the first.
    _handlers.insert(method, std::move(handler));
}

QList<QJsonObject> FakeServer::receivedMessages(const QString& method) const
{
    QList<QJsonObject> found;
    for (const QJsonObject& message : _receivedMessages)
        if (message.value("method").toString() == method)
            found.append(message);
    return found;
}

bool FakeServer::waitForMessages(int count, int timeoutMs)
{
    // Counts everything in the record, not just what arrives during the wait. To wait for one more
    // message, pass the present size plus one.
    return QTest::qWaitFor([this, count] { return _receivedMessages.size() >= count; }, TimeScale::ms(timeoutMs));
}

bool FakeServer::waitForMethod(const QString& method, int timeoutMs)
{
    // Returns at once if such a message came earlier.
    return QTest::qWaitFor([this, &method] { return !receivedMessages(method).isEmpty(); }, TimeScale::ms(timeoutMs));
}

// ---- HTTP

void FakeServer::acceptHttp()
{
    while (QTcpSocket* socket = _httpServer.nextPendingConnection()) {
        _httpConnections.insert(socket, HttpConnection());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readHttp(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            _httpConnections.remove(socket);
            socket->deleteLater();
        });
    }
}

void FakeServer::readHttp(QTcpSocket* socket)
{
    auto connection = _httpConnections.find(socket);
    if (connection == _httpConnections.end())
        return;
    connection->reader.append(socket->readAll());
    // Requests are answered one at a time. While a poll is held the connection is busy, and later
    // bytes stay in the reader until releaseHeldPoll() calls this again.
    while (!connection->busy) {
        const std::optional<HttpRequest> request = connection->reader.next();
        // After a malformed request the start of the next one cannot be found, so the connection
        // is closed with the reply.
        if (connection->reader.failed()) {
            reply(socket, 400, "text/plain", "Bad Request", false);
            return;
        }
        if (!request)
            return;
        handleHttp(socket, *request);
        // Handling a request can close the socket and remove its entry, or alter the map, so the
        // iterator is looked up again before it is used.
        connection = _httpConnections.find(socket);
        if (connection == _httpConnections.end() || socket->state() != QAbstractSocket::ConnectedState)
            return;
    }
}

void FakeServer::handleHttp(QTcpSocket* socket, const HttpRequest& request)
{
    // Every request is recorded, including those answered with an error or a fault.
    _httpRequests.append(request);
    if (request.path == _pollPath && request.method == "POST")
        handlePoll(socket, request);
    else
        replyStatic(socket, request);
}

// Takes the message in the body first and then replies with the queue. As HTTP mode is already on,
// the answer of a handler is queued and leaves in the reply to the same poll.
void FakeServer::handlePoll(QTcpSocket* socket, const HttpRequest& request)
{
    _httpMode = true;
    if (!request.body.trimmed().isEmpty())
        receive(request.body);
    // The fault is played after the request has been received, and the queue is not taken, so an
    // answer made for this poll waits for the next good one.
    if (_pollFault != PollFault::None) {
        replyFaulty(socket, request);
        return;
    }
    if (_holdPolls) {
        // Marks the connection busy so that readHttp() does not start on a following request
        // before this one is answered.
        _httpConnections[socket].busy = true;
        _heldPolls.append({socket, request.keepAlive()});
        return;
    }
    reply(socket, 200, "text/plain; charset=utf-8", takeQueue(), request.keepAlive());
}

bool FakeServer::waitForHeldPolls(int count, int timeoutMs)
{
    return QTest::qWaitFor([this, count] { return _heldPolls.size() >= count; }, TimeScale::ms(timeoutMs));
}

void FakeServer::releaseHeldPoll(int index)
{
    if (index < 0 || index >= _heldPolls.size())
        throw std::logic_error("FakeServer.releaseHeldPoll, wrong index: " + std::to_string(index));
    // Taking one out moves the later ones down: after releasing 0 of three, the former 1 is the
    // new 0.
    const HeldPoll held = _heldPolls.takeAt(index);
    // If the client has closed the connection meanwhile, the queue stays untouched for another
    // poll.
    if (!held.socket)
        return;
    QTcpSocket* socket = held.socket;
    reply(socket, 200, "text/plain; charset=utf-8", takeQueue(), held.keepAlive);
    // A reply without keep-alive closes the socket, which may already have removed the entry.
    auto connection = _httpConnections.find(socket);
    if (connection == _httpConnections.end())
        return;
    connection->busy = false;
    // Goes on with requests that arrived while the poll was held; their bytes are already in the
    // reader, so no further signal would announce them.
    readHttp(socket);
}

void FakeServer::replyStatic(QTcpSocket* socket, const HttpRequest& request)
{
    auto found = _static.find(request.path);
    if (found == _static.end() || request.method != "GET") {
        reply(socket, 404, "text/plain", "Not Found", request.keepAlive());
        return;
    }
    // Steps through the replies and then stays on the last: with two replies, requests one, two
    // and three get the first, the second and the second. The list is never empty, since serve()
    // stores one reply and serveSequence() refuses none.
    const int index = std::min(found->served, int(found->replies.size()) - 1);
    ++found->served;
    const QPair<int, QByteArray>& chosen = found->replies.at(index);
    reply(socket, chosen.first, found->contentType, chosen.second, request.keepAlive());
}

void FakeServer::replyFaulty(QTcpSocket* socket, const HttpRequest& request)
{
    switch (_pollFault) {
    case PollFault::None:
        return;
    case PollFault::Status500:
        reply(socket, 500, "text/plain", "Internal Server Error", request.keepAlive());
        return;
    case PollFault::Hang:
        // No reply is written and the poll is not put among the held ones, so the client is left
        // waiting on an open connection.
        _httpConnections[socket].busy = true;
        return;
    case PollFault::NotProtocol:
        // The status says success but the body is a web page, as a gateway might send, so the
        // client can notice the trouble only from the content.
        reply(socket, 200, "text/html", "<html><body><h1>502 Bad Gateway</h1></body></html>", request.keepAlive());
        return;
    case PollFault::RedirectLoop:
        // Redirects to the very target that was asked for, so a client that follows it comes back
        // here each time.
        socket->write("HTTP/1.1 302 Found\r\nLocation: " + request.target + "\r\nContent-Length: 0\r\n\r\n");
        return;
    case PollFault::HugeContentLength:
        // Announces 2^40 bytes, sends one short message and closes, so the body ends long before
        // the promised length.
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 1099511627776\r\n\r\n"
                      "{\"method\":\"ping\",\"params\":[]}\x03");
        socket->flush();
        socket->disconnectFromHost();
        return;
    }
}

void FakeServer::reply(QTcpSocket* socket, int status, const QByteArray& contentType, const QByteArray& body,
                       bool keepAlive)
{
    socket->write(HttpResponse::build(status, contentType, body, keepAlive));
    socket->flush();
    // disconnectFromHost() closes only after the pending bytes are written, so the reply is not
    // cut off.
    if (!keepAlive)
        socket->disconnectFromHost();
}

void FakeServer::serve(const QString& path, const QByteArray& body, int status, const QByteArray& contentType)
{
    // Replaces whatever was set for the path and starts its count of served replies again at 0.
    _static.insert(path, StaticReply{{{status, body}}, contentType, 0});
}

bool FakeServer::serveContentFile(const QString& path)
{
    // The path has to begin with a slash, since it is joined directly to the folder. If the file
    // is not found, opening fails and nothing is served.
    QFile file(QFINDTESTDATA(QStringLiteral("../../content") + path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    serve(path, file.readAll());
    return true;
}

bool FakeServer::serveContentLocales()
{
    bool complete = true;
    for (const char* path : {"/tidewarden/assets/locale/locals.xml", "/tidewarden/assets/locale/en_US.xml",
                             "/tidewarden/assets/locale/ru_RU.xml"})
        complete = serveContentFile(QString::fromLatin1(path)) && complete;
    return complete;
}

void FakeServer::serveSequence(const QString& path, QList<QPair<int, QByteArray>> replies)
{
    // An empty list is refused here because replyStatic() needs a last reply to repeat.
    if (replies.isEmpty())
        throw std::logic_error("FakeServer.serveSequence, no replies for: " + path.toStdString());
    _static.insert(path, StaticReply{std::move(replies), "text/xml; charset=utf-8", 0});
}

QList<HttpRequest> FakeServer::httpRequestsTo(const QString& path) const
{
    QList<HttpRequest> found;
    for (const HttpRequest& request : _httpRequests)
        if (request.path == path)
            found.append(request);
    return found;
}

bool FakeServer::waitForHttpRequests(int count, int timeoutMs)
{
    // Counts all HTTP requests so far, polls and static files alike; use httpRequestsTo() to look
    // at a single path.
    return QTest::qWaitFor([this, count] { return _httpRequests.size() >= count; }, TimeScale::ms(timeoutMs));
}

#include "Session.h"

#include "Messages.h"
#include "SessionLink.h"

#include <utility>

Session::Session(Account& account, int pollTimeoutMs, QObject* parent)
    : QObject(parent)
    , _account(account)
{
    _pollExpiry.setSingleShot(true);
    _pollExpiry.setInterval(pollTimeoutMs);
    connect(&_pollExpiry, &QTimer::timeout, this, &Session::expire);
}

void Session::send(const QJsonObject& message)
{
    sendFrame(Messages::frame(message));
}

void Session::sendFrame(const QByteArray& frame)
{
    if (_link) {
        _link->write(frame);
        return;
    }
    if (!_polling)
        return;
    // A player who polls slowly must not make the server grow without bound.
    if (_queued.size() >= MAX_QUEUED)
        _queued.removeFirst();
    _queued.append(frame);
}

void Session::attach(SessionLink* link)
{
    const bool wasOnline = online();
    stopPolling();
    SessionLink* previous = std::exchange(_link, link);
    if (previous != link) {
        _toldOnline = UNTOLD;
        if (previous)
            previous->takenOver();
    }
    if (!wasOnline && online())
        emit wentOnline();
}

void Session::detach(SessionLink* link)
{
    if (!link || _link != link)
        return;
    _link = nullptr;
    _toldOnline = UNTOLD;
    emit wentOffline();
}

void Session::polled()
{
    const bool wasOnline = online();
    if (SessionLink* previous = std::exchange(_link, nullptr)) {
        _toldOnline = UNTOLD;
        previous->takenOver();
    }
    _polling = true;
    _pollExpiry.start();
    if (!wasOnline)
        emit wentOnline();
}

QByteArray Session::takeQueued()
{
    QByteArray body = _queued.join();
    _queued.clear();
    return body;
}

void Session::stopPolling()
{
    _polling = false;
    _pollExpiry.stop();
    _queued.clear();
}

void Session::expire()
{
    stopPolling();
    _toldOnline = UNTOLD;
    emit wentOffline();
}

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
    const QByteArray frame = Messages::frame(message);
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
    stopPolling();
    SessionLink* previous = std::exchange(_link, link);
    if (previous != link) {
        _toldOnline = UNTOLD;
        if (previous)
            previous->takenOver();
    }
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
    if (SessionLink* previous = std::exchange(_link, nullptr)) {
        _toldOnline = UNTOLD;
        previous->takenOver();
    }
    _polling = true;
    _pollExpiry.start();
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

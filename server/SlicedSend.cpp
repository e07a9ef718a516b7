/*
 * Walks a list of players in slices, with a zero-interval timer between them: 1200 players go out
 * as 500, 500 and 200.
 */
#include "SlicedSend.h"

#include <QDebug>
#include <exception>
#include <utility>

SlicedSend::SlicedSend(QObject* parent)
    : QObject(parent)
{
    _nextTurn.setSingleShot(true);
    _nextTurn.setInterval(0);
    connect(&_nextTurn, &QTimer::timeout, this, &SlicedSend::sendSlice);
}

void SlicedSend::start(QList<Session*> players, std::function<void(Session&)> send)
{
    _players = std::move(players);
    _next = 0;
    _send = std::move(send);
    sendSlice();
}

void SlicedSend::sendSlice()
{
    const qsizetype end = std::min(_players.size(), _next + SLICE);
    try {
        for (; _next < end; ++_next)
            _send(*_players[_next]);
    } catch (const std::exception& error) {
        qCritical() << "SlicedSend: a send failed:" << error.what();
        // Steps past the player whose send threw, so it is not tried again; the rest of the slice
        // goes out in a later turn.
        ++_next;
    }
    if (running()) {
        _nextTurn.start();
        return;
    }
    _players.clear();
    emit finished();
}

#pragma once

#include <QList>
#include <QObject>
#include <QTimer>
#include <functional>

class Session;

// Sends one message to many players a slice at a time: the first slice at once, each next one
// in a later turn of the event loop, so that a push to everyone on line never holds up the
// requests arriving meanwhile for as long as writing to every socket takes.
class SlicedSend : public QObject
{
    Q_OBJECT
public:
    static constexpr qsizetype SLICE = 500;

    explicit SlicedSend(QObject* parent = nullptr);

    // Calls `send` for each of `players`, in order; a send still under way is dropped for this one.
    void start(QList<Session*> players, std::function<void(Session&)> send);
    bool running() const { return _next < _players.size(); }

signals:
    void finished();

private:
    void sendSlice();

    QList<Session*> _players;
    qsizetype _next = 0;
    std::function<void(Session&)> _send;
    QTimer _nextTurn;
};

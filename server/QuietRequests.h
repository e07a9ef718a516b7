#pragma once

#include <QJsonObject>
#include <QString>

class Connection;
class Dispatcher;

// Requests the client sends for the record that this server takes without an answer: the
// player's social details, subscription and friends, and
// the client's log lines, which go to the server's log.
class QuietRequests
{
public:
    // A log line longer than this is cut, so that a client cannot flood the server's log.
    static constexpr qsizetype MAX_LOG_TEXT = 2000;

    explicit QuietRequests(Dispatcher& dispatcher);

private:
    static void log(Connection& from, const QJsonObject& request);
    static QString printable(const QString& text);
};

#pragma once

#include <QObject>
#include <QStringList>

// The lines the client logs at the error level once listen() has been called: what its handlers
// caught instead of letting an exception through.
class ErrorLines : public QObject
{
public:
    void listen();
    QStringList lines() const { return _lines; }
    void clear() { _lines.clear(); }

private:
    QStringList _lines;
};

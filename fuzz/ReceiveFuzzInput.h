#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// How one fuzz input reads. Its first byte chooses:
// - even: the rest is a stream of bytes from the socket, arriving in pieces of (byte / 2 + 1)
//   bytes, and ended by the message end, so that no partial message outlives the input;
// - odd: one message built from the rest, "<kind><method>\n<JSON value>": kind 'p' a push with the
//   value as its params, 'r' the answer of a request of that method with the value as its result,
//   'e' its error answer. A method without listeners is replaced by one that has them, chosen by
//   the name, so mutated names still reach the listeners. A value that is not JSON goes as text.
// The second byte (both forms) is how far the clock runs afterwards, in steps of 25 ms.
struct ReceiveFuzzInput
{
    enum Kind { Push, Result, Error };

    QList<QByteArray> arrivals;
    bool typed = false;
    Kind kind = Push;
    QString method;
    QByteArray value;
    int clockMs = 0;

    static ReceiveFuzzInput read(const QByteArray& bytes, const QStringList& listenedMethods);
};

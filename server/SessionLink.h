#pragma once

#include <QByteArray>

// A live transport that a session writes its messages to at once (an open socket).
class SessionLink
{
public:
    virtual ~SessionLink() = default;
    virtual void write(const QByteArray& frame) = 0;
    // The player signed in on another transport: this one no longer speaks for it.
    virtual void takenOver() = 0;
};

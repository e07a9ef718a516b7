#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The social login state. Callers compare by order: below INITIALIZING the social layer has not
// been started, from LOGGED up the player is logged in.
class SocState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The social layer holds its state.")
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
public:
    enum State {
        ERROR = -1,
        WAIT = 0,
        INITIALIZING = 1,
        INITIALIZED = 2,
        LOGGININ = 3,
        LOGGED = 4,
        UPDATING_USER_INFO = 5,
        UPDATED_USER_INFO = 6
    };
    Q_ENUM(State)

    using QObject::QObject;

    State state() const { return _state; }
    void setState(State state);

signals:
    void stateChanged();

private:
    State _state = WAIT;
};

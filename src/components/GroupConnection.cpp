#include "components/GroupConnection.h"

#include "global/Observable.h"
#include "platform/Clock.h"
#include "sockets/SSocketHTTP.h"
#include "sockets/ServerMethods.h"

GroupConnection::GroupConnection(QObject* parent)
    : ScreenGroup(parent), _dots(new Timer(this)), _unlock(new Timer(this))
{
    _dots->setInterval(DOTS_MS);
    connect(_dots, &Timer::timeout, this, &GroupConnection::onDotsTick);
    _unlock->setSingleShot(true);
    _unlock->setInterval(UNLOCK_MS);
    connect(_unlock, &Timer::timeout, this, &GroupConnection::unlock);
    SSocketHTTP* socket = SSocketHTTP::getInstance();
    socket->addListener(ServerMethods::auth, this, [this](const SocketEvent&) { unlock(); });
    connect(socket, &SSocketHTTP::closed, this, &GroupConnection::unlock);
    shown();
}

void GroupConnection::shown()
{
    _tick = 0;
    _dots->start();
}

void GroupConnection::hidden()
{
    _dots->stop();
}

void GroupConnection::onDotsTick()
{
    setObservable(this, _labelDots, QString(_tick, QLatin1Char('.')), &GroupConnection::labelDotsChanged);
    _tick = (_tick + 1) % DOTS_TICKS;
}

void GroupConnection::tap()
{
    if (!_enabled)
        return;
    _unlock->stop();
    setEnabled(false);
    _unlock->start();
    SSocketHTTP::getInstance()->reconnect();
}

void GroupConnection::unlock()
{
    _unlock->stop();
    setEnabled(true);
}

void GroupConnection::setEnabled(bool enabled)
{
    setObservable(this, _enabled, enabled, &GroupConnection::enabledChanged);
}

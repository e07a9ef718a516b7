#include "SessionRegistry.h"

#include "Account.h"
#include "Messages.h"

#include <QJsonArray>
#include <utility>

SessionRegistry::SessionRegistry(int pollTimeoutMs, int onlinePushMs, QObject* parent)
    : QObject(parent)
    , _pollTimeoutMs(pollTimeoutMs)
    , _onlinePushMs(onlinePushMs)
{
    _pushHold.setSingleShot(true);
    _pushHold.setInterval(onlinePushMs);
    connect(&_pushHold, &QTimer::timeout, this, &SessionRegistry::pushWaitingCount);
    connect(&_push, &SlicedSend::finished, this, &SessionRegistry::pushWaitingCount);
}

Session& SessionRegistry::sessionOf(Account& account)
{
    if (Session* known = _byUserId.value(account.userId()))
        return *known;
    auto* session = new Session(account, _pollTimeoutMs, this);
    connect(session, &Session::wentOnline, this, [this] { ++_onlineCount; });
    connect(session, &Session::wentOffline, this, [this] { --_onlineCount; });
    connect(session, &Session::wentOffline, this, &SessionRegistry::announceOnline);
    connect(session, &Session::wentOffline, this, [this, session] { emit playerWentOffline(session); });
    _byUserId.insert(account.userId(), session);
    return *session;
}

Session* SessionRegistry::sessionById(qint64 userId) const
{
    return _byUserId.value(userId);
}

QList<Session*> SessionRegistry::online() const
{
    QList<Session*> sessions;
    for (Session* session : _byUserId)
        if (session->online())
            sessions.append(session);
    return sessions;
}

int SessionRegistry::onlineCount() const
{
    return _onlineCount;
}

void SessionRegistry::tellOnline(Session& session)
{
    const int count = onlineCount();
    session.setToldOnline(count);
    session.send(Messages::push("setOnlineUsers", QJsonArray{count}));
}

void SessionRegistry::announceOnline()
{
    if (_pushHold.isActive() || _push.running()) {
        _pushWaiting = true;
        return;
    }
    pushOnline();
}

void SessionRegistry::pushWaitingCount()
{
    if (_pushWaiting && !_pushHold.isActive() && !_push.running())
        pushOnline();
}

void SessionRegistry::pushOnline()
{
    _pushWaiting = false;
    const int count = onlineCount();
    QList<Session*> untold;
    for (Session* session : std::as_const(_byUserId))
        if (session->online() && session->toldOnline() != count)
            untold.append(session);
    if (untold.isEmpty())
        return;
    if (_onlinePushMs > 0)
        _pushHold.start();
    _push.start(std::move(untold), [this](Session& session) { tellIfChanged(session); });
}

void SessionRegistry::tellIfChanged(Session& session)
{
    const int count = onlineCount();
    if (!session.online() || session.toldOnline() == count)
        return;
    if (_countFramed != count) {
        _countFrame = Messages::frame(Messages::push("setOnlineUsers", QJsonArray{count}));
        _countFramed = count;
    }
    session.setToldOnline(count);
    session.sendFrame(_countFrame);
}

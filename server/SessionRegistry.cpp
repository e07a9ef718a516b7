#include "SessionRegistry.h"

#include "Account.h"
#include "Messages.h"

#include <QJsonArray>

SessionRegistry::SessionRegistry(int pollTimeoutMs, QObject* parent)
    : QObject(parent)
    , _pollTimeoutMs(pollTimeoutMs)
{
}

Session& SessionRegistry::sessionOf(Account& account)
{
    if (Session* known = _byUserId.value(account.userId()))
        return *known;
    auto* session = new Session(account, _pollTimeoutMs, this);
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

void SessionRegistry::announceOnline()
{
    const QList<Session*> sessions = online();
    const int count = int(sessions.size());
    for (Session* session : sessions) {
        if (session->toldOnline() == count)
            continue;
        session->setToldOnline(count);
        session->send(Messages::push("setOnlineUsers", QJsonArray{count}));
    }
}

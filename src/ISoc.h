#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>

// The social-network layer as the rest of the client sees it.
class ISoc : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int state READ state NOTIFY stateChanged)
public:
    using QObject::QObject;

    virtual int state() const = 0;
    virtual void init(const QVariantMap& parameters) = 0;
    virtual void login() = 0;
    virtual void updateFriends() = 0;
    virtual QString name() const = 0;
    virtual QString key() const = 0;
    virtual QString sessionKey() const = 0;
    virtual QString uidReferrer() const = 0;
    virtual QStringList arAppUsersFriends() const = 0;
    virtual bool toURL(const QString& url, const QString& window = QStringLiteral("_blank")) = 0;

signals:
    void stateChanged();
    // One of the SocEvent types.
    void socEvent(const QString& type);
    // A login that was asked for ended without one: the network is unsupported, or the player
    // cancelled, or it failed.
    void loginAbandoned();
};

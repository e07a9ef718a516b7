#pragma once

#include "ISoc.h"

// The social layer of a device without the social network's extension: never started, so the
// player plays as a guest. Opening an address still works.
class SocUnavailable : public ISoc
{
    Q_OBJECT
public:
    static SocUnavailable* getInstance();

    int state() const override;
    void init(const QVariantMap&) override { abandonLogin(); }
    void login() override { abandonLogin(); }
    void updateFriends() override {}
    QString name() const override { return QStringLiteral("FB"); }
    QString key() const override { return {}; }
    QString sessionKey() const override { return {}; }
    QString uidReferrer() const override { return {}; }
    QStringList arAppUsersFriends() const override { return {}; }
    bool toURL(const QString& url, const QString& window) override;

private:
    SocUnavailable() = default;
    void abandonLogin();
};

/*
 * Loads the social script once, at construction, into two maps keyed by social id, which the later
 * lookups read without touching the file again. The scripted player enters both maps, a friend the
 * name map alone, and each friend with an id also goes to the AccountStore.
 */
#include "SocialDirectory.h"

#include "AccountStore.h"

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

SocialDirectory::SocialDirectory(AccountStore& accounts, const QString& scriptFile)
{
    if (!scriptFile.isEmpty())
        read(scriptFile, accounts);
}

void SocialDirectory::read(const QString& scriptFile, AccountStore& accounts)
{
    QFile file(scriptFile);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "social script not readable:" << scriptFile;
        return;
    }
    const QJsonObject script = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonObject profile = script.value("profile").toObject();
    const QString playerId = profile.value("id").toString();
    const QString token = script.value("token").toString();
    // Without both parts nobody can sign in through admits(), but the friends below are still
    // read.
    if (!playerId.isEmpty() && !token.isEmpty()) {
        _tokens.insert(playerId, token);
        _names.insert(playerId, profile.value("name").toString());
    }
    for (const QJsonValue& value : script.value("appFriends").toArray()) {
        const QJsonObject friendEntry = value.toObject();
        const QString id = friendEntry.value("id").toString();
        if (id.isEmpty())
            continue;
        _names.insert(id, friendEntry.value("name").toString());
        accounts.forSocial(id, friendEntry.value("name").toString(), qint64(friendEntry.value("money").toDouble()));
    }
}

bool SocialDirectory::admits(const QString& socialId, const QString& key) const
{
    // An unknown id yields an empty token; without the isEmpty() test an empty key would match it.
    const QString token = _tokens.value(socialId);
    return !token.isEmpty() && key == token;
}

#pragma once

#include <QHash>
#include <QString>

class AccountStore;

// What this server knows of the social network, read from a script of the client's social
// stand-in: the scripted player with the access token that proves its login, and that player's
// friends who play the game, who become players of this server with their names and chips.
class SocialDirectory
{
public:
    static constexpr auto NETWORK = "FB";

    SocialDirectory(AccountStore& accounts, const QString& scriptFile);

    // Without a script the server knows no social network and signs social players in by their
    // device, or as guests.
    bool knowsTheNetwork() const { return !_tokens.isEmpty(); }
    // Whether this key proves the login of that social id.
    bool admits(const QString& socialId, const QString& key) const;
    QString nameOf(const QString& socialId) const { return _names.value(socialId); }

private:
    void read(const QString& scriptFile, AccountStore& accounts);

    QHash<QString, QString> _tokens;
    QHash<QString, QString> _names;
};

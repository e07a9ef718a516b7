#pragma once

#include <QSettings>
#include <QVariant>

// The persistent key-value store "gormnew": the sound switches, the chosen locale and whether the
// player has logged in with the social network. Writes take effect at once; flush() forces them to disk.
class LocalStore
{
public:
    static LocalStore* getInstance();

    QVariant value(const QString& key) const;
    bool flag(const QString& key) const { return value(key).toBool(); }
    void setValue(const QString& key, const QVariant& value);
    void flush();
    void clearForTests();

private:
    LocalStore();
    QSettings _settings;
};

/*
 * Wraps one QSettings over an INI file in the platform's configuration folder. The store is built
 * on the first getInstance call and owned by it, so callers must not delete the pointer.
 */
#include "global/LocalStore.h"

#include <QStandardPaths>

LocalStore* LocalStore::getInstance()
{
    static LocalStore store;
    return &store;
}

LocalStore::LocalStore()
    : _settings(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/gormnew.ini"),
                QSettings::IniFormat)
{
}

QVariant LocalStore::value(const QString& key) const
{
    // A key that was never written gives an invalid QVariant, which flag reads as false.
    return _settings.value(key);
}

void LocalStore::setValue(const QString& key, const QVariant& value)
{
    _settings.setValue(key, value);
}

void LocalStore::flush()
{
    _settings.sync();
}

void LocalStore::clearForTests()
{
    _settings.clear();
    _settings.sync();
}

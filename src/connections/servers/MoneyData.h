#pragma once

#include <QJsonObject>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// One purse of the player: the main one, or a tournament's under the tournament's id.
class MoneyData : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Purses are made by the account service.")
    Q_PROPERTY(int id READ id NOTIFY idChanged)
    Q_PROPERTY(double num READ num NOTIFY numChanged)
    Q_PROPERTY(int entryCount READ entryCount NOTIFY entryCountChanged)
public:
    explicit MoneyData(const QJsonObject& o = {}, QObject* parent = nullptr);

    // Refills the purse from the server's {"id", "money", "entry_count"}.
    void deserialize(const QJsonObject& o);

    int id() const { return _id; }
    double num() const { return _num; }
    int entryCount() const { return _entryCount; }

signals:
    void idChanged();
    void numChanged();
    void entryCountChanged();

private:
    int _id = 0;
    double _num = 0;
    int _entryCount = 0;
};

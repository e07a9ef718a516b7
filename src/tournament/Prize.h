#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One prize of a tournament description: its money, cut to a whole number, and its note.
class Prize : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int money READ money NOTIFY moneyChanged)
    Q_PROPERTY(QString note READ note NOTIFY noteChanged)
public:
    explicit Prize(const QJsonObject& record, QObject* parent = nullptr);

    int money() const { return _money; }
    QString note() const { return _note; }

signals:
    void moneyChanged();
    void noteChanged();

private:
    void deserialize(const QJsonObject& record);

    int _money = 0;
    QString _note;
};
